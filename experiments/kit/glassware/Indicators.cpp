/*
 * Changes the look of the bench's indicators (papers, crystals, gas, smell sign, flame) and raises
 * each one's task flag when its step counts as done. For the papers and crystals, a public colour
 * method picks a colour and a time, ChangeTo finds the ColorChanger on the same object, and its
 * routine writes the material frame by frame, then runs a callback into MakeTaskCompletedTrue.
 * Delayed steps go through Invoke, which takes the method's name as a string, so a rename must
 * reach those strings too. The smoke completes after a fixed delay, while the smell cue and the
 * burner complete within the call itself.
 */
#include "experiments/kit/glassware/Indicators.h"

#include <cstdlib>

#include "engine/core/ComponentQueries.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/glassware/Glassware.h"
#include "experiments/kit/taskbench/MoveInCurvePath.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace kit {

// Reads the six digits as one number and cuts out a byte for each channel. "#50D9FF" gives 80/255,
// 217/255 and 255/255, about (0.31, 0.85, 1), always with alpha 1.
engine::Color HtmlColour(const std::string& text, engine::Color fallback) {
    if (text.size() != 7 || text[0] != '#') return fallback;
    char* end = nullptr;
    unsigned long v = std::strtoul(text.c_str() + 1, &end, 16);
    // The parse must reach the end of the text: "#12G456" stops at the G and gives the fallback.
    if (!end || *end) return fallback;
    return {((v >> 16) & 0xff) / 255.f, ((v >> 8) & 0xff) / 255.f, (v & 0xff) / 255.f, 1};
}

// ---- ColorChanger -------------------------------------------------------------------------------

void ColorChanger::ChangeMeshColor(std::shared_ptr<engine::Material> material, engine::Color target, float duration,
                                   std::function<void()> done) {
    // A dropped request also drops its `done`, so a caller must not count on the callback for each
    // call it makes.
    if (changingColor || !material) return;
    changingColor = true;
    changing = material;
    // The fade starts from the colour the material has now, so a change follows on from whatever
    // was written last.
    currentColor = material->color();
    targetColor = target;
    colorChangedCallback = std::move(done);
    changeColor_Coroutine = StartCoroutine(LerpColorsOverTime(material, currentColor, target, duration));
    if (!changeColor_Coroutine) {
        // A hidden indicator runs no routine: it takes the colour at once, so that it is not left
        // "changing" for ever and deaf to every later request.
        material->set_color(target);
        lerpingColor = target;
        // Both here and in the routine the callback runs while changingColor is still true, so a
        // callback that asks for another colour at once has its request dropped.
        if (colorChangedCallback) colorChangedCallback();
        changingColor = false;
    }
}

// Moves `step` from 0 towards 1 in proportion to frame time, so the duration does not hang on the
// frame rate. With a time of 2 s, v is 0.5; frames of 0.02 s add 0.01 each, and the loop runs
// about 100 frames.
engine::Routine ColorChanger::LerpColorsOverTime(std::shared_ptr<engine::Material> material, engine::Color start,
                                                 engine::Color end, float time) {
    // The guard keeps a zero time from dividing by zero, and a negative one from driving `step`
    // downwards in a loop that would not end.
    const float v = time > 0 ? 1 / time : 1e6f;
    float step = 0;
    while (step < 1) {
        lerpingColor = engine::Color::Lerp(start, end, step);
        material->set_color(lerpingColor);
        co_await engine::NextFrame{};
        step += engine::Time::deltaTime * v;
    }
    if (colorChangedCallback) colorChangedCallback();
    changingColor = false;
    changeColor_Coroutine = {};
}

// The target comes from targetColor, which ChangeMeshColor stored for this purpose. The callback
// is not run on this path, so code that waits for `done` hears nothing from a change cut short.
void ColorChanger::OnDisable() {
    if (!changingColor) return;
    if (changing) changing->set_color(targetColor);
    changingColor = false;
    changeColor_Coroutine = {};
}

namespace {
// Looks the changer up once and keeps it in the caller's own reference. The result can still be
// null after the report, so callers test it.
ColorChanger* Changer(engine::Ref<ColorChanger>& ref, engine::Behaviour* self) {
    if (!ref) ref = engine::Ref<ColorChanger>(self->gameObject()->GetComponent<ColorChanger>());
    if (!ref) ReportMissing("a ColorChanger on the indicator", self);
    return ref.get();
}
}  // namespace

// ---- LitmusPaper --------------------------------------------------------------------------------

void LitmusPaper::GetComponentsIfNull() {
    // Fills just the references that are still empty, so one set in the scene is kept. MoveToStand
    // and the other callers run it again, which lets them work before Start has run.
    if (!moveInCurvePath) moveInCurvePath = engine::Ref<MoveInCurvePath>(gameObject()->GetComponent<MoveInCurvePath>());
    if (!colorChanger) colorChanger = engine::Ref<ColorChanger>(gameObject()->GetComponent<ColorChanger>());
    if (!animatorComp) animatorComp = engine::Ref<engine::Animator>(gameObject()->GetComponent<engine::Animator>());
}

void LitmusPaper::Start() {
    BaseStart();
    GetComponentsIfNull();
}

void LitmusPaper::OnEnable() { Invoke("SetFirstColor", 0.01f); }

// The flag goes up before anything else, so the task counts as done as soon as the colour is asked
// for, even if the changer or the mesh is missing. The callback then reports completion again at
// the end of the fade.
void LitmusPaper::ChangeTo(engine::Color c, float seconds) {
    HasTaskBeenCompleted = true;
    ColorChanger* ch = Changer(colorChanger, this);
    if (!ch) return;
    if (!meshToChangeColorTo) {
        ReportMissing("the paper's mesh (meshToChangeColorTo)", this);
        return;
    }
    ch->ChangeMeshColor(meshToChangeColorTo->material(), c, seconds, [this] { MakeTaskCompletedTrue(); });
}

void LitmusPaper::SetFirstColor() { ChangeTo(firstColor, 0.1f); }
void LitmusPaper::SetSecondColor() { ChangeTo(secondColor, 2); }
// Same target as SetSecondColor, reached in 0.1 s instead of 2 s.
void LitmusPaper::SetSecondColorChlorine() { ChangeTo(secondColor, 0.1f); }
void LitmusPaper::SetThirdColor() {
    engine::Log::Info("setting third color");
    ChangeTo(thirdColor, 2);
}
void LitmusPaper::SetThirdColorCHLORINE() {
    engine::Log::Info("setting third color");
    ChangeTo(thirdColor, 0.1f);
}

// Switching the animator on starts the carry; the task is completed later, by CarryEnded.
void LitmusPaper::MoveToStand() {
    GetComponentsIfNull();
    if (animatorComp)
        animatorComp->set_enabled(true);
    else
        ReportMissing("the paper's carry animation (an Animator)", this);
}

void LitmusPaper::CarryEnded() {
    if (animatorComp) animatorComp->set_enabled(false);
    MakeTaskCompletedTrue();
}

// Takes the rotation of the stand marker; without a marker the paper turns to its own starting
// rotation.
void LitmusPaper::RotateTowardsSmoke() {
    TurnTo(this, moveInCurvePath, moveToStandPos ? moveToStandPos->transform()->rotation() : startingRotation, true);
}

void LitmusPaper::RotateToStraight() { TurnTo(this, moveInCurvePath, startingRotation, true); }

void LitmusPaper::MoveBackToOriginalPos() {
    GetComponentsIfNull();
    // The animator goes off before the arc starts, so that the two do not both drive the paper's
    // position.
    if (animatorComp) animatorComp->set_enabled(false);
    ArcTo(this, moveInCurvePath, startingPos, true);
}

void LitmusPaper::ResetToIntitialPosAndRotation() {
    transform()->SetPosition(startingPos);
    transform()->SetRotation(startingRotation);
}

void LitmusPaper::ShowBlackboardToast() {
    if (auto& help = framework::ContextualHelpSystem::instance)
        help->ShowToastMessage(1,
                               "New equations on the blackboard explain the color changes that the iodine paper & "
                               "blue litmus paper undergo when placed next to this particular gas. Can you identify "
                               "which gas is emitted?",
                               3);
}

void LitmusPaper::ResetAnimatorState() {
    // One class serves several papers, so the list holds state names for all of them. A paper with
    // a new carry state needs its name added here to be rewound.
    RewindStates(animatorComp.get(), {"LitmusPaper", "StarchIodidePaper", "LitmusPaperHCL", "LitmusPaperSulphur"});
}

void LitmusPaper::ResetObjectToInitial() {
    GetComponentsIfNull();
    if (animatorComp) animatorComp->set_enabled(false);
    BaseReset();
    SetFirstColor();
    ResetAnimatorState();
}

// ---- HydratedCopperSulphate ---------------------------------------------------------------------

void HydratedCopperSulphate::Start() {
    BaseStart();
    Changer(colorChanger, this);
}

void HydratedCopperSulphate::OnEnable() { Invoke("SetFirstColor", 0.1f); }

void HydratedCopperSulphate::ChangeTo(engine::Color c, float seconds) {
    HasTaskBeenCompleted = true;
    ColorChanger* ch = Changer(colorChanger, this);
    // A missing mesh ends the change without a report, unlike in LitmusPaper; the flag is already
    // up by then.
    if (!ch || !meshToChangeColorTo) return;
    ch->ChangeMeshColor(meshToChangeColorTo->material(), c, seconds, [this] { MakeTaskCompletedTrue(); });
}

void HydratedCopperSulphate::SetFirstColor() { ChangeTo(firstColor, 0.1f); }
void HydratedCopperSulphate::SetSecondColor() { ChangeTo(secondColor, 2); }
void HydratedCopperSulphate::SetThirdColor() { ChangeTo(thirdColor, 2); }

// ---- SmokeEffect --------------------------------------------------------------------------------

void SmokeEffect::ToggleSmokeParticles(bool on) {
    Show(smokeParticles, on);
    if (on) PlayParticles(smokeParticles.get(), true);
}

void SmokeEffect::ExhaustSmoke() {
    ToggleSmokeParticles(true);
    Invoke("MakeTaskCompletedAfterSomeTime", 5);
}

void SmokeEffect::StopSmoke() {
    Invoke("MakeTaskCompletedAfterSomeTime", 2);
    ToggleSmokeParticles(false);
}

void SmokeEffect::ResetObjectToInitial() {
    BaseReset();
    StopSmoke();
}

// ---- smell --------------------------------------------------------------------------------------

void SmellSignDisplayer::ShowSmellText(const std::string& text) {
    // The search includes inactive children, because the sign is normally hidden when the text is
    // first asked for.
    if (!smellText) smellText = engine::Ref<engine::Text>(gameObject()->GetComponentInChildren<engine::Text>(true));
    if (smellText) smellText->SetText(text);
    // Activated last, so the sign appears with the new text already in it; OnEnable then starts
    // the 5 s.
    gameObject()->SetActive(true);
}

void SmellSignDisplayer::OnEnable() { Invoke("DeactivateAfterFewSecs", 5); }
void SmellSignDisplayer::DeactivateAfterFewSecs() { gameObject()->SetActive(false); }

void ShowSmell::ResetObjectToInitial() { Show(gameObject(), false); }

// The flag is down only inside this call: by the time it returns, the step is complete.
void ShowSmell::ActivateSmellObject() {
    HasTaskBeenCompleted = false;
    Show(gameObject(), true);
    HasTaskBeenCompleted = true;
}

void ShowSmell::DeactivateSmell() {
    HasTaskBeenCompleted = false;
    Show(gameObject(), false);
    HasTaskBeenCompleted = true;
}

// ---- BunsenBurner -------------------------------------------------------------------------------

void BunsenBurner::FindFlame() {
    if (flame) return;
    // Inactive children are searched too, since Start hides the flame. A flame set in the scene is
    // kept; otherwise the object of the particle system found is used.
    if (auto* p = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true))
        flame = engine::Ref<engine::GameObject>(p->gameObject());
}

void BunsenBurner::Start() {
    BaseStart();
    FindFlame();
    Show(flame, false);
}

// Looks for the flame again, so it can be lit before Start has run, and shows the object before
// playing its particles.
void BunsenBurner::TurnOnBurner() {
    FindFlame();
    HasTaskBeenCompleted = false;
    Show(flame, true);
    PlayParticles(flame.get(), true);
    isLighting = true;
    HasTaskBeenCompleted = true;
}

void BunsenBurner::TurnOffBurner() {
    FindFlame();
    HasTaskBeenCompleted = false;
    Show(flame, false);
    isLighting = false;
    HasTaskBeenCompleted = true;
}

void BunsenBurner::ResetObjectToInitial() {
    BaseReset();
    TurnOffBurner();
}

}  // namespace kit
