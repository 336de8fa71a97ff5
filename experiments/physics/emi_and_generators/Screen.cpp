/*
 * Switches the lab between two activities of two benches each and runs the controls they share.
 * Choosing an activity resets the scene, hides both halves, shows its own and then selects that
 * activity's first bench. Each bench selection goes through SelectBench and ends by moving the
 * guidance to that bench's first step. ResetScene puts the shared controls into a known state by
 * presetting each toggle to the opposite value and calling its handler, then resets the live
 * bench. Pause and slow motion both act on the global time scale.
 */
#include "experiments/physics/emi_and_generators/Screen.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/emi_and_generators/CoilBench.h"
#include "experiments/physics/emi_and_generators/Generators.h"
#include "experiments/physics/emi_and_generators/LabFrame.h"
#include "experiments/physics/emi_and_generators/RodBench.h"
#include "experiments/physics/emi_and_generators/Tour.h"

namespace emiAndgenerators {

using engine::GameObject;
using engine::Ref;

// ---- the selection ----

void InductionAndGeneratorSelection::Awake() {
    Thin::Awake();
    // Both activities are shown so that every bench's components are created and publish
    // themselves before the first selection reaches them.
    Show(inductionObject, true);
    Show(generatorObject, true);
}

void InductionAndGeneratorSelection::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// Starting with a full selection hides the generator half again, which Awake had switched on.
void InductionAndGeneratorSelection::Start() { InductionSelection(); }

// Gives null past the end of the list, so a scene with fewer label groups does not read out of
// bounds.
GameObject* InductionAndGeneratorSelection::LabelGroup(size_t i) const {
    return i < labelsObjects.size() ? labelsObjects[i].get() : nullptr;
}

void InductionAndGeneratorSelection::JumpTo(const Lab::Step& step) {
    kit::JumpToStep(step);
    kit::SaveResumeStep(step, false);
}

// Leaves both activities hidden and both buttons unselected, so the caller must show its own half
// afterwards. The reset comes first, while the flags still describe the bench being left.
void InductionAndGeneratorSelection::CommonSlectionFunction() {
    if (auto* ui = UIManagerGenerator::instance.get()) ui->ResetScene();
    Tint(inductionB, UnClickColor());
    Tint(generatorB, UnClickColor());
    for (auto* go : {&inductionBPanel, &generatorBPanel, &inductionObject, &generatorObject})
        Show(*go, false);
    if (auto* cyl = SolenoidCoil::instance.get()) Show(cyl->insertCylM, false);
}

void InductionAndGeneratorSelection::InductionSelection() {
    CommonSlectionFunction();
    // Changed only after the common reset, which has to act on the activity being left.
    isInduction = true;
    Tint(inductionB, ClickColor());
    Show(inductionBPanel, true);
    Show(inductionObject, true);
    // The coil bench is always the entry to induction, whichever bench was open before. Its
    // selection runs ResetScene a second time, now with isInduction already set.
    CoilMagnet();
}

void InductionAndGeneratorSelection::GeneratorSelection() {
    CommonSlectionFunction();
    isInduction = false;
    Tint(generatorB, ClickColor());
    Show(generatorBPanel, true);
    Show(generatorObject, true);
    ACGeneratorSelect();
    // The tour's locks come after the bench selection, so the resets inside it have already run.
    // All the generator controls are held until the tour's SameInstruction frees the first one.
    if (!InTour()) return;
    auto* tour = InstructionDataScriptGenerator::instance.get();
    Show(tour->clickGeneratorI, false);
    if (auto* ac = ACGenerator::instance.get()) {
        Lock(ac->increaseMagnetB, false);
        Lock(ac->rotMagnetB, false);
        Lock(ac->roateAxel, false);
    }
    Lock(acB, false);
    Lock(dcB, false);
    Lock(generatorB, false);
    Show(tour->acdcSameInstI, true);
}

// The flag is taken by reference so that one routine serves both isCoilM and isAC. The order of
// chosen and other, and of shown and hidden, decides which side wins.
void InductionAndGeneratorSelection::SelectBench(bool& flag, bool value, const Ref<GameObject>& chosen,
                                                 const Ref<GameObject>& other, const Ref<GameObject>& shown,
                                                 const Ref<GameObject>& hidden) {
    // The reset acts on the bench that was live before the flag changes: leaving a bench resets it.
    if (auto* ui = UIManagerGenerator::instance.get()) ui->ResetScene();
    flag = value;
    Tint(chosen, ClickColor());
    Tint(other, UnClickColor());
    Show(shown, true);
    Show(hidden, false);
}

void InductionAndGeneratorSelection::CoilMagnet() {
    SelectBench(isCoilM, true, coilB, wireB, coilMagnetObject, wireMagnetObject);
    // CommonSlectionFunction and the other bench selections hide this button, so it has to be
    // brought back here.
    if (auto* cyl = SolenoidCoil::instance.get()) Show(cyl->insertCylM, true);
    JumpTo(kHideFieldLines);
}

void InductionAndGeneratorSelection::WireMagnet() {
    SelectBench(isCoilM, false, wireB, coilB, wireMagnetObject, coilMagnetObject);
    if (InTour()) {
        auto* tour = InstructionDataScriptGenerator::instance.get();
        Show(tour->clickWireI, false);
        // The coil bench's last card (the fast magnet) is not this bench's: it goes with its bench.
        Show(tour->highSpeedCoilI, false);
        Lock(wireB, false);
        // The tour allows one move at a time: everything on the rod bench is locked, then just the
        // down button is freed.
        if (auto* rod = WireAndMagnet::instance.get()) {
            rod->DisableButtonsInteractibility();
            Lock(rod->downB, true);
        }
        Show(tour->arrowDownI, true);
    }
    if (auto* cyl = SolenoidCoil::instance.get()) Show(cyl->insertCylM, false);
    JumpTo(kRodSpeed);
}

void InductionAndGeneratorSelection::ACGeneratorSelect() {
    SelectBench(isAC, true, acB, dcB, acGeneratorObject, dcGeneratorObject);
    if (auto* cyl = SolenoidCoil::instance.get()) Show(cyl->insertCylM, false);
    JumpTo(kACTurn);
}

void InductionAndGeneratorSelection::DCGeneratorSelect() {
    SelectBench(isAC, false, dcB, acB, dcGeneratorObject, acGeneratorObject);
    if (auto* cyl = SolenoidCoil::instance.get()) Show(cyl->insertCylM, false);
    JumpTo(kDCOneWay);
    // The report is delayed by 10 seconds and found by name, so the string must match the method
    // below.
    Invoke("SameStepsForDCCHelp", 10);
}

void InductionAndGeneratorSelection::SameStepsForDCCHelp() { kit::ReportStepAtGate(kDCOneWay); }

// ---- the shared controls ----

void UIManagerGenerator::Awake() {
    Thin::Awake();
    // A browser page has no application to leave, so the back button is removed on WebGL.
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer && backB)
        backB->gameObject()->SetActive(false);
}

void UIManagerGenerator::Start() { Show(pausePanel, false); }

void UIManagerGenerator::OnDestroy() {
    // Pause and slow motion are this bench's: the app's time runs normally once the scene goes.
    engine::Time::timeScale = 1;
    if (instance.get() == this) instance = nullptr;
}

// Resuming sets the time scale to 1 whatever it was before, so pausing and resuming also ends slow
// motion.
void UIManagerGenerator::PlayPause() {
    isPause = !isPause;
    Show(playImg, isPause);
    Show(pauseImg, !isPause);
    engine::Time::timeScale = isPause ? 0.f : 1.f;
    Show(pausePanel, isPause);
}

// Leaves isPause alone; the next PlayPause or ResetScene replaces the quarter speed.
void UIManagerGenerator::SlowSpeed() { engine::Time::timeScale = 0.25f; }

void UIManagerGenerator::ApplicationQuit() { engine::Application::Quit(); }

void UIManagerGenerator::ShowHideLabeles() {
    isLabelEnable = !isLabelEnable;
    auto* sel = InductionAndGeneratorSelection::instance.get();
    auto* tour = InstructionDataScriptGenerator::instance.get();
    const bool coil = sel && sel->isCoilM;
    if (isLabelEnable) {
        Caption(labelText, "Hide Labels");
        if (sel) {
            // One group of each activity is shown, whichever activity is open: with isCoilM true
            // and isAC false these are groups 0 and 3.
            kit::Show(sel->LabelGroup(coil ? 0 : 1), true);
            kit::Show(sel->LabelGroup(sel->isAC ? 2 : 3), true);
        }
        if (InTour() && coil) {
            Show(tour->labelShowI, false);
            Show(tour->labelHideI, true);
        }
        return;
    }
    Caption(labelText, "Show Labels");
    // The tour's step is the hiding the hint asks for; a reset hiding the labels is not that step.
    if (InTour() && coil && InstructionDataScriptGenerator::Showing(tour->labelHideI)) {
        Show(tour->labelHideI, false);
        Lock(labelB, false);
        if (auto* cyl = SolenoidCoil::instance.get()) Lock(cyl->insertCylM, true);
        Show(tour->insertClyI, true);
    }
    // Hides all four groups, not just the two last shown, because the bench may have changed since
    // then.
    if (sel)
        for (size_t i = 0; i < 4; ++i) kit::Show(sel->LabelGroup(i), false);
}

// Toggles the two field-line objects of the live bench. If that bench has no instance, both
// references stay empty.
void UIManagerGenerator::FluxHideShow() {
    isFluxHide = !isFluxHide;
    Ref<GameObject> a, b;
    switch (LiveBench()) {
        case Bench::Coil:
            if (auto* c = CoilInduction::instance.get()) a = c->smallFluxLines, b = c->largeFluxLines;
            break;
        case Bench::Rod:
            if (auto* w = WireAndMagnet::instance.get()) a = w->fluxLargeWire, b = w->fluxSmallWire;
            break;
        case Bench::AC:
            if (auto* g = ACGenerator::instance.get()) a = g->fluxLinesSmall, b = g->fluxLinesLarge;
            break;
        case Bench::DC:
            if (auto* g = DCGenerator::instance.get()) a = g->fluxLinesSmall, b = g->fluxLinesLarge;
            break;
    }
    // Showing the lines returns here, so only hiding them reports the step or moves the tour on.
    // ResetScene always ends on this path and therefore advances nothing.
    if (!isFluxHide) {
        Caption(fluxBText, "Hide");
        Show(a, true);
        Show(b, true);
        return;
    }
    Caption(fluxBText, "Show");
    Show(a, false);
    Show(b, false);
    if (LiveBench() == Bench::Coil && InTour()) {
        auto* tour = InstructionDataScriptGenerator::instance.get();
        Show(tour->hideFluxI, false);
        Lock(fluxShowHideB, false);
        Show(tour->mediumSpeedCktI, true);
        // Index 1 is the speed button the tour frees next; the size check covers a list with fewer
        // entries.
        if (auto* m = MovementControllerMCkt::instance.get(); m && m->cktSpeedB.size() > 1)
            Lock(m->cktSpeedB[1], true);
    }
    kit::ReportStep(kHideFieldLines);
}

void UIManagerGenerator::ResetScene() {
    engine::Time::timeScale = 1;
    // Running again before the front view is asked for: a paused screen would drop the request and
    // leave the camera where the student had turned it.
    isPause = true;
    PlayPause();
    if (auto* views = CameraSwitchGenerator::instance.get()) views->FrontView();
    // The camera and the zoom slider get the same value, so the slider matches the view after a
    // reset.
    if (auto* cam = engine::Camera::main()) cam->fieldOfView = 60;
    if (auto* orbit = MouseMovement::instance.get(); orbit && orbit->cameraZoomInOutSlider)
        orbit->cameraZoomInOutSlider->set_value(60);
    // The same presetting as for pause: true flips to false, so the field lines end up visible.
    isFluxHide = true;
    FluxHideShow();
    // Here the flip ends with the labels hidden, which the rod's hand label also follows on the
    // next vertical move.
    isLabelEnable = true;
    ShowHideLabeles();
    // LowRodSpeed counts from zero again, so its step needs two calls after each reset.
    wireLowCHelp = 0;
    // Only the live bench is reset; the others keep their state, which is why selections call this
    // before changing their flag.
    switch (LiveBench()) {
        case Bench::Coil:
            if (auto* c = CoilInduction::instance.get()) c->ResetCoil();
            break;
        case Bench::Rod:
            if (auto* w = WireAndMagnet::instance.get()) w->ResetWireMagnet();
            break;
        case Bench::AC:
            if (auto* g = ACGenerator::instance.get()) g->ResetACGenerator();
            break;
        case Bench::DC:
            if (auto* g = DCGenerator::instance.get()) g->ResetDCGenerator();
            break;
    }
}

void UIManagerGenerator::ResetBench() {
    auto* sel = InductionAndGeneratorSelection::instance.get();
    // The tour locks this button; its bench selections reset on their own.
    if (InTour() || !sel) return ResetScene();
    // Choosing the live bench again resets it and brings back its first hint, not the step the
    // student had reached before the reset.
    switch (LiveBench()) {
        case Bench::Coil:
            return sel->CoilMagnet();
        case Bench::Rod:
            return sel->WireMagnet();
        case Bench::AC:
            return sel->ACGeneratorSelect();
        case Bench::DC:
            return sel->DCGeneratorSelect();
    }
}

}  // namespace emiAndgenerators
