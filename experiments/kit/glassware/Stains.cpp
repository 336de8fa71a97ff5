/*
 * Runs the filter paper, the stain on it and the solid that grows or shrinks. FilterPaper sends a
 * colour change either to the ColorChanger on its main mesh or to the stain's sprite, whose alpha
 * rises in Update. Its beaker trip is a routine of moves spaced by fixed waits, so each wait has
 * to be long enough for the move before it. Precipitate eases a child's scale in Update until a
 * timed call stops it and completes the task.
 */
#include "experiments/kit/glassware/Stains.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/glassware/Glassware.h"
#include "experiments/kit/glassware/Indicators.h"
#include "experiments/kit/taskbench/MoveInCurvePath.h"

namespace kit {

// ---- the stain's fade ---------------------------------------------------------------------------

void ChangeSpriteAlphaGradually::Find() {
    if (!spritRendComp) spritRendComp = engine::Ref<engine::SpriteRenderer>(gameObject()->GetComponent<engine::SpriteRenderer>());
}

// Copies the colour, changes the alpha and puts it back, so the sprite keeps its own red, green
// and blue.
void ChangeSpriteAlphaGradually::Write(float a) {
    if (!spritRendComp) return;
    engine::Color c = spritRendComp->color;
    c.a = a;
    spritRendComp->color = c;
}

// Starts again from 0 even if a fade is under way. The sprite itself is first written in the next
// Update.
void ChangeSpriteAlphaGradually::ChangeAlphaGradually() {
    Find();
    alphaValue = 0;
    isChanging = true;
}

void ChangeSpriteAlphaGradually::Update() {
    if (!isChanging) return;
    // Tested before the step, so the value that crosses 1 is still written and the following frame
    // ends the fade.
    if (alphaValue >= 1) {
        isChanging = false;
        return;
    }
    // Half a unit a second, so a full fade takes 2 s: frames of 0.02 s add 0.01 each.
    alphaValue += engine::Time::deltaTime * 0.5f;
    Write(alphaValue);
}

void ChangeSpriteAlphaGradually::ChangeAlphaToZero() {
    Find();
    // Stops a running fade first; otherwise the next Update would raise the alpha again.
    isChanging = false;
    alphaValue = 0;
    Write(0);
}

// ---- FilterPaper --------------------------------------------------------------------------------

void FilterPaper::Start() {
    BaseStart();
    animatorComp = engine::Ref<engine::Animator>(gameObject()->GetComponent<engine::Animator>());
    moveInCurvePath = engine::Ref<MoveInCurvePath>(gameObject()->GetComponent<MoveInCurvePath>());
    ChangeColorInTime(firstColor, true, 0.1f);
}

// With toMainMesh false the stain fades in at its own pace: `c` and `seconds` are not used, and
// this branch does not complete the task.
void FilterPaper::ChangeColorInTime(engine::Color c, bool toMainMesh, float seconds) {
    if (!toMainMesh) {
        if (color_irregularCircle)
            if (auto* fade = color_irregularCircle->GetComponent<ChangeSpriteAlphaGradually>()) fade->ChangeAlphaGradually();
        return;
    }
    if (!mainBiggerMesh) return ReportMissing("the filter paper's mesh", this);
    // The changer is looked up on the mesh's object, not on the paper's own as LitmusPaper does.
    auto* changer = mainBiggerMesh->gameObject()->GetComponent<ColorChanger>();
    if (!changer) return ReportMissing("a ColorChanger on the filter paper's mesh", this);
    changer->ChangeMeshColor(mainBiggerMesh->material(), c, seconds, [this] { MakeTaskCompletedTrue(); });
}

void FilterPaper::ChangeSmallMeshesThirdColor() {
    for (auto& m : secondarySmallMesh)
        if (m) Show(m->gameObject(), true);
    ChangeColorInTime(thirdColor, false, 0.1f);
}

void FilterPaper::DeactivateSmallMeshes() {
    for (auto& m : secondarySmallMesh)
        if (m) Show(m->gameObject(), false);
}

void FilterPaper::TogglePowder(bool on) {
    if (!powder) return;
    // Hidden before the grey is written: hiding can cut a running ColorChanger short at its target
    // colour, and the grey must come after that to stay. The powder is then grey, 214/255 in each
    // channel, when next shown.
    Show(powder, on);
    if (!on)
        if (auto* r = powder->GetComponent<engine::MeshRenderer>())
            r->material()->set_color(HtmlColour("#D6D6D6", {1, 1, 1, 1}));
}

void FilterPaper::ChangePowderColor() {
    if (!powder) return;
    auto* r = powder->GetComponent<engine::MeshRenderer>();
    auto* changer = powder->GetComponent<ColorChanger>();
    if (!r || !changer) return ReportMissing("the powder's mesh and ColorChanger", this);
    // Lowered here and raised by the callback, so the task waits out the 2 s change.
    HasTaskBeenCompleted = false;
    changer->ChangeMeshColor(r->material(), HtmlColour("#50D9FF", {0, 0, 1, 1}), 2, [this] { MakeTaskCompletedTrue(); });
    engine::Log::Info("Change powder color");
}

// The animator's clip does the carrying. ResetObjectToInitial switches the animator off again.
void FilterPaper::MoveToConicalFlask() {
    if (animatorComp) animatorComp->set_enabled(true);
}

void FilterPaper::PerformMovementLoopFor_First_Beaker() {
    // Set before the routine starts, because the routine reads it to find where to go.
    targetBeaker = firstBeaker;
    moveToFirstBeakerDipGoUpThenToStandThenComeBacks_Coroutine = StartCoroutine(MoveAndComeBackLoop_Enum());
}

void FilterPaper::PerformMovementLoopFor_Second_Beaker() {
    if (animatorComp) animatorComp->set_enabled(true);
}

// The waits add up to 18 s (3, 2, 2, 3, 1, 5, 2) before the flag goes up. Nothing here checks that
// a move has ended, so a slower move needs a longer wait after it.
engine::Routine FilterPaper::MoveAndComeBackLoop_Enum() {
    co_await engine::WaitForEndOfFrame{};
    // Read once, so every height below is measured from the same point even if the beaker moves.
    // Without a beaker the paper works around its own starting position.
    const engine::Vector3 beaker = targetBeaker ? targetBeaker->transform()->position() : startingPos;
    HasTaskBeenCompleted = false;
    // Arrives 0.5 above the beaker, dips to 0.1 above it and rises again: for a beaker at y = 1,
    // that is 1.5, 1.1, 1.5.
    ArcTo(this, moveInCurvePath, beaker + engine::Vector3{0, 0.5f, 0}, false);
    co_await engine::WaitForSeconds(3);
    if (moveInCurvePath)
        moveInCurvePath->MoveToTargetPosition(transform()->position(), beaker + engine::Vector3{0, 0.1f, 0}, {}, true);
    co_await engine::WaitForSeconds(2);
    if (moveInCurvePath)
        moveInCurvePath->MoveToTargetPosition(transform()->position(), beaker + engine::Vector3{0, 0.5f, 0}, {}, true);
    ChangeToSecondColor();
    co_await engine::WaitForSeconds(2);
    ArcTo(this, moveInCurvePath, testTubeTopPosAtStand ? testTubeTopPosAtStand->transform()->position() : startingPos,
          false);
    co_await engine::WaitForSeconds(3);
    TurnTo(this, moveInCurvePath, testTubeTopPosAtStand ? testTubeTopPosAtStand->transform()->rotation() : startingRotation,
           true);
    co_await engine::WaitForSeconds(1);
    // The stain's 2 s fade fits inside the 5 s wait that follows, so it is fully in before the
    // paper turns back.
    ChangeSmallMeshesThirdColor();
    co_await engine::WaitForSeconds(5);
    TurnTo(this, moveInCurvePath, startingRotation, true);
    co_await engine::WaitForSeconds(2);
    // The flag is set as the paper sets off home.
    ArcTo(this, moveInCurvePath, startingPos, false);
    HasTaskBeenCompleted = true;
    moveToFirstBeakerDipGoUpThenToStandThenComeBacks_Coroutine = {};
}

void FilterPaper::ResetObjectToInitial() {
    // Switched off before the base reset, so the animator does not go on driving the paper while
    // it is put back.
    if (animatorComp) animatorComp->set_enabled(false);
    BaseReset();
    RewindStates(animatorComp.get(), {"FilterPaper1", "FilterPaper2", "FilterPaperWater"});
    ChangeColorInTime(firstColor, true, 0.1f);
    DeactivateSmallMeshes();
    if (color_irregularCircle)
        if (auto* fade = color_irregularCircle->GetComponent<ChangeSpriteAlphaGradually>()) fade->ChangeAlphaToZero();
}

// ---- Precipitate --------------------------------------------------------------------------------

void Precipitate::Start() {
    BaseStart();
    // Kept as the place DisAppearIt returns the solid to.
    firstFramePos = transform()->position();
}

// Sets the scale at once, with no easing and no change to the task flag. It does not stop an eased
// change, so clear changeScale first, as the reset does.
void Precipitate::DirectAppearDisapper(bool appear) {
    if (childMesh) childMesh->transform()->localScale = appear ? targetScale : childMeshStartingScale;
}

void Precipitate::Begin(bool grow) {
    changeScale = true;
    isIncrement = grow;
    // One end per change, so a new change is not cut short by the end of the one before it.
    CancelInvoke("MakeChangeScaleFalse");
    Invoke("MakeChangeScaleFalse", kChangeFor);
}

void Precipitate::AppearIt() { Begin(true); }

void Precipitate::DisAppearIt() {
    Begin(false);
    // The position jumps back at once, while the child mesh goes on shrinking there.
    transform()->SetPosition(firstFramePos);
}

// Each frame covers a share of the distance left, equal to the frame time. From 0 towards 1 at
// 0.02 s a frame, the scale goes 0.02, 0.0396 and so on, and is about 0.64 after a second. It
// slows as it nears the target, so the timed call, not arrival, ends the change.
void Precipitate::Update() {
    if (!changeScale || !childMesh) return;
    const engine::Vector3 target = isIncrement ? targetScale : childMeshStartingScale;
    // Held to 1 so that a frame longer than a second lands on the target instead of passing it.
    const float k = std::clamp(engine::Time::deltaTime, 0.f, 1.f);
    engine::Transform* t = childMesh->transform();
    t->localScale = t->localScale + (target - t->localScale) * k;
}

void Precipitate::MakeChangeScaleFalse() {
    changeScale = false;
    MakeTaskCompletedTrue();
}

// Lowers the flag, starts the shrinking after 5 s and raises the flag 2 s later.
engine::Routine Precipitate::MoveToSecondBeakerThenDisappear_Enum() {
    co_await engine::WaitForEndOfFrame{};
    HasTaskBeenCompleted = false;
    co_await engine::WaitForSeconds(5);
    DisAppearIt();
    co_await engine::WaitForSeconds(2);
    HasTaskBeenCompleted = true;
    moveToSecondBeakerThenDisappear_Coroutine = {};
}

void Precipitate::ResetObjectToInitial() {
    changeScale = false;
    // Without the cancel, the pending call would still complete the task after the reset.
    CancelInvoke("MakeChangeScaleFalse");
    DirectAppearDisapper(false);
}

}  // namespace kit
