/*
 * Drives the bench tools that carry, stir or change look. The timed routines clear
 * HasTaskBeenCompleted, start a move or an animation, wait a fixed number of seconds and then set
 * the flag, so the task's progress depends on those waits and not on the motion itself. Tools with
 * an animator switch it on to act and off on reset. Solids and liquids never travel between
 * objects: they are shown, hidden, scaled or given another material at the right moment.
 */
#include "experiments/kit/glassware/Transfers.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/glassware/Glassware.h"
#include "experiments/kit/glassware/Indicators.h"
#include "experiments/kit/glassware/Stains.h"
#include "experiments/kit/taskbench/MoveInCurvePath.h"

namespace kit {

namespace {
// The fallback keeps a routine going when a scene point is not assigned: the rod then heads for
// its starting position.
engine::Vector3 PositionOf(const engine::Ref<engine::GameObject>& go, engine::Vector3 otherwise) {
    return go ? go->transform()->position() : otherwise;
}
}  // namespace

// ---- StirringRod --------------------------------------------------------------------------------

void StirringRod::Start() {
    BaseStart();
    moveInCurvePath = engine::Ref<MoveInCurvePath>(gameObject()->GetComponent<MoveInCurvePath>());
    anim = engine::Ref<engine::Animator>(gameObject()->GetComponent<engine::Animator>());
}

void StirringRod::MoveToTransformPos(engine::GameObject* beaker) {
    if (!beaker) return ReportMissing("the point the stirring rod was asked to go to", this);
    ArcTo(this, moveInCurvePath, beaker->transform()->position(), true);
}

void StirringRod::RotateToTestTube() {
    // Without a first beaker this is the same turn as RotateToStraight.
    TurnTo(this, moveInCurvePath, firstBeaker ? firstBeaker->transform()->rotation() : startingRotation, true);
}
void StirringRod::RotateToStraight() { TurnTo(this, moveInCurvePath, startingRotation, true); }
void StirringRod::MoveBackToOriginalPos() { ArcTo(this, moveInCurvePath, startingPos, true); }

void StirringRod::ResetToIntitialPosAndRotation() {
    transform()->SetPosition(startingPos);
    transform()->SetRotation(startingRotation);
}

void StirringRod::StartPath(int n) {
    // The routine reads beakerNum only after its end-of-frame wait, so the number travels in the
    // member and must be stored before the routine starts.
    beakerNum = n;
    moveToFirstBeakerDipGoUpThenToStandThenComeBacks_Coroutine = StartCoroutine(DoMovementUsingAnimation_Enum());
}

void StirringRod::Flat(engine::Vector3 to) {
    // Looks the component up again when the field is empty, so a move also works before Start has
    // filled it.
    if (!moveInCurvePath) moveInCurvePath = engine::Ref<MoveInCurvePath>(gameObject()->GetComponent<MoveInCurvePath>());
    if (moveInCurvePath) moveInCurvePath->MoveToTargetPosition(transform()->position(), to, {}, true, 2, 6);
}

engine::Routine StirringRod::DoMovementUsingAnimation_Enum() {
    co_await engine::WaitForEndOfFrame{};
    // Until the frame ends the flag still holds the previous task's result.
    HasTaskBeenCompleted = false;
    // The way home (4) has a state of its own ("StirringRod_TakeBackToOriginal") that no path plays.
    if (beakerNum >= 1 && beakerNum <= 3) {
        if (anim) anim->set_enabled(true);
        // Path numbers count from 1 and the array from 0: beakerNum 2 plays kPaths[1],
        // "StirringRod_Via_2nd_Beaker". The range check above keeps 0 and 4 out of the array.
        PlayFromStart(anim.get(), kPaths[beakerNum - 1]);
    }
    // The wait runs for the way home too, so path 4 reports completion after the same five
    // seconds.
    co_await engine::WaitForSeconds(5);
    HasTaskBeenCompleted = true;
    // Drops the handle, so that it does not go on naming a finished routine.
    moveToFirstBeakerDipGoUpThenToStandThenComeBacks_Coroutine = {};
}

// Takes 11 s in fixed waits (3 + 2 + 3 + 1 + 2). No step asks whether its move has ended, so a
// longer move needs a longer wait after it, or the next move starts while it is still running.
engine::Routine StirringRod::MoveToTargetBeakerThenTestTubeInside_Enum() {
    co_await engine::WaitForEndOfFrame{};
    HasTaskBeenCompleted = false;
    // Read once, so the approach and the dip below use the same point even if the beaker moves
    // meanwhile.
    const engine::Vector3 beaker = PositionOf(targetBeaker, startingPos);
    // Stops 0.5 above the beaker's position, then dips to 0.1 above it: for a beaker at height 1,
    // first 1.5 and then 1.1.
    ArcTo(this, moveInCurvePath, beaker + engine::Vector3{0, 0.5f, 0}, false);
    co_await engine::WaitForSeconds(3);
    Flat(beaker + engine::Vector3{0, 0.1f, 0});
    co_await engine::WaitForSeconds(2);
    ArcTo(this, moveInCurvePath, PositionOf(atTestTubeTop, startingPos), false);
    co_await engine::WaitForSeconds(3);
    // Takes the tube's angle while still at its top, before the move inside.
    TurnTo(this, moveInCurvePath, atTestTubeTop ? atTestTubeTop->transform()->rotation() : startingRotation, true);
    co_await engine::WaitForSeconds(1);
    Flat(PositionOf(atTestTubeInside, startingPos));
    co_await engine::WaitForSeconds(2);
    HasTaskBeenCompleted = true;
}

// Undoes the dip into the tube in reverse order: out to the tube's top, back to the starting
// angle, then the arc home. The waits add up to 8 s.
engine::Routine StirringRod::TakeBackToOriginalPos_Enum() {
    co_await engine::WaitForEndOfFrame{};
    HasTaskBeenCompleted = false;
    Flat(PositionOf(atTestTubeTop, startingPos));
    co_await engine::WaitForSeconds(3);
    TurnTo(this, moveInCurvePath, startingRotation, true);
    co_await engine::WaitForSeconds(2);
    ArcTo(this, moveInCurvePath, startingPos, false);
    co_await engine::WaitForSeconds(3);
    HasTaskBeenCompleted = true;
}

// ---- Stirrer ------------------------------------------------------------------------------------

void Stirrer::MoveStirrer() {
    if (!animatorComp) animatorComp = engine::Ref<engine::Animator>(AnimatorOf(gameObject(), this));
    if (!animatorComp) return;
    // A reset leaves the animator disabled, so it has to be enabled again before the state is
    // played.
    animatorComp->set_enabled(true);
    PlayFromStart(animatorComp.get(), "Stirrer");
}

void Stirrer::DissolvePrecipitate() {
    if (!precipitate) return ReportMissing("the solid the stirrer dissolves", this);
    engine::Transform* t = precipitate->transform();
    // Steps add up from the current scale: from 1 on an axis they give 0.68, 0.36 and 0.04, and
    // three are as many as stay above zero.
    t->localScale = t->localScale - engine::Vector3{kDissolveStep, kDissolveStep, kDissolveStep};
}

void Stirrer::ResetObjectToInitial() {
    if (animatorComp) animatorComp->set_enabled(false);
    BaseReset();
    if (precipitate) {
        Show(precipitate, false);
        // Restores the full size that the dissolving steps count down from; the solid stays hidden
        // until something shows it again.
        precipitate->transform()->localScale = {1, 1, 1};
    }
}

// ---- Pipette ------------------------------------------------------------------------------------

void Pipette::MovePipette() {
    HasTaskBeenCompleted = false;
    if (!pipetteAnim) pipetteAnim = engine::Ref<engine::Animator>(AnimatorOf(gameObject(), this));
    // No state is named here, so the animator plays from wherever it stands; the rewind in
    // ResetObjectToInitial is what makes a repeat begin at the start.
    if (pipetteAnim) pipetteAnim->set_enabled(true);
}

void Pipette::StartOtherTestTubeLiquidFilling() {
    if (fillingLiqEffect) fillingLiqEffect->StartFillingLiquid();
}

void Pipette::ResetObjectToInitial() {
    if (pipetteAnim) pipetteAnim->set_enabled(false);
    BaseReset();
    RewindStates(pipetteAnim.get(), {"Pipette", "PipetteHCL", "PipetteAmmonia"});
    ShowAll(pipetteLiquid, false);
    Show(droppingEffectObject, false);
    if (fillingLiqEffect) fillingLiqEffect->MakeLiquidUnFilled();
}

// ---- Spatula ------------------------------------------------------------------------------------

void Spatula::Start() {
    BaseStart();
    anim = engine::Ref<engine::Animator>(gameObject()->GetComponent<engine::Animator>());
}

// Taking and dropping are done by visibility: the mesh on the spatula appears here, and
// DropPrecipitate hides it while showing the solid at the destination.
void Spatula::TakePrecipitate() {
    Show(precipitate, true);
    Show(precipitateChildMesh, true);
}

void Spatula::DropPrecipitate() {
    Show(precipitateInNH4, true);
    Show(precipitateChildMesh, false);
}

void Spatula::MoveForWaterVapour() {
    // Only cleared here; something outside this method has to set the flag. MovePickPrecepitate,
    // in contrast, reports completion at once.
    HasTaskBeenCompleted = false;
    if (anim) anim->set_enabled(true);
}

void Spatula::MovePickPrecepitate() {
    if (anim) anim->set_enabled(true);
    HasTaskBeenCompleted = true;
}

void Spatula::ActivateFilterPaperPowder() {
    if (filterPaper) filterPaper->TogglePowder(true);
}

engine::Routine Spatula::MoveAndTakePrecipitate_Enum() {
    // Cleared before the frame wait, unlike in the rod's routines, so the old result is gone
    // before this routine first pauses.
    HasTaskBeenCompleted = false;
    co_await engine::WaitForEndOfFrame{};
    if (anim) anim->set_enabled(true);
    PlayFromStart(anim.get(), "Spatula");
    co_await engine::WaitForSeconds(5);
    HasTaskBeenCompleted = true;
    moveAndTakePrecipitate_Coroutine = {};
}

void Spatula::ResetObjectToInitial() {
    if (anim) anim->set_enabled(false);
    RewindStates(anim.get(), {"SpatulaWater", "Spatula"});
    BaseReset();
    Show(precipitateChildMesh, false);
    Show(precipitateInNH4, false);
    if (filterPaper) filterPaper->TogglePowder(false);
}

// ---- Liquid, Powder -----------------------------------------------------------------------------

void Liquid::Start() {
    if (!liquidMeshRend) liquidMeshRend = engine::Ref<engine::MeshRenderer>(gameObject()->GetComponent<engine::MeshRenderer>());
}

void Liquid::SetLiquidColor() {
    // The colour may be asked for before the engine has run Start, so the mesh lookup is repeated
    // on demand.
    if (!liquidMeshRend) Start();
    if (!liquidMeshRend) return ReportMissing("the liquid's mesh", this);
    auto m = liquidMeshRend->material();
    m->SetColor("_Tint", liquidColor);
    m->SetColor("_TopColor", liquidColor);
}

void Powder::ChangePowderColor() {
    if (auto* r = gameObject()->GetComponent<engine::MeshRenderer>(); r && changeColorMat) r->set_material(changeColorMat);
    // The task counts as done even when no replacement material is assigned and the look stays as
    // it was.
    MakeTaskCompletedTrue();
}

// Puts back the material only. Start does no BaseStart for this class, and the reset makes no
// BaseReset call to match.
void Powder::ResetObjectToInitial() {
    if (auto* r = gameObject()->GetComponent<engine::MeshRenderer>(); r && originalMat) r->set_material(originalMat);
}

}  // namespace kit
