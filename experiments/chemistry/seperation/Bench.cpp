/*
 * Switches the bench between four separation experiments, runs its shared screen controls and
 * leads the guided tour through them. A selection button first resets the experiment still live,
 * clears the boards, labels and button colours, and half a second later turns on the chosen
 * apparatus. The selector's four flags, read through Live, tell the label, reset and camera code
 * which experiment they act on, so they must stay unchanged until the outgoing one has been reset.
 * In the tour, resetting a finished experiment is also what opens the next one's button, so reset
 * and selection have to run in that order.
 */
#include "experiments/chemistry/seperation/Bench.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/BuildSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/seperation/Centrifuge.h"
#include "experiments/chemistry/seperation/Chromatography.h"
#include "experiments/chemistry/seperation/Fractional.h"
#include "experiments/chemistry/seperation/SimpleDistillation.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/common/WayBack.h"

namespace Seperation {

// Switches the colliders on this object itself and leaves those on its children alone. A null
// object is skipped, so callers may pass an unassigned part.
void SetClickable(engine::GameObject* go, bool on) {
    if (!go) return;
    for (engine::Collider* c : go->GetComponents<engine::Collider>()) c->set_enabled(on);
}
void SetLocked(engine::Button* b, bool locked) {
    if (b) b->interactable = !locked;
}
void SetLocked(engine::Slider* s, bool locked) {
    if (s) s->interactable = !locked;
}
bool InTour() {
    auto* t = InstructionDataScriptSeparation::instance.get();
    return t && t->isInstructionClick;
}
void TourSwap(engine::GameObject* hide, engine::GameObject* show) {
    if (!InTour()) return;
    if (hide) hide->SetActive(false);
    if (show) show->SetActive(true);
}

// Both directions take one second: y goes to 600 on the way in and to 0 on the way out. The object
// is activated before sliding in, or the move would not be seen, and deactivated only when the
// slide out has finished.
void SlideMessage(engine::RectTransform* message, bool in) {
    if (!message) return;
    engine::GameObject* go = message->gameObject();
    if (in) go->SetActive(true);
    engine::Tween t = engine::DOAnchorPos(message, {0, in ? 600.f : 0.f}, 1);
    if (in) return;
    // The callback runs a second later, when the message may already be gone, so it holds a Ref
    // and tests it instead of keeping the raw pointer.
    engine::Ref<engine::GameObject> held(go);
    t.OnComplete([held] {
        if (held) held->SetActive(false);
    });
}

// Seconds before an observation hint, with 8 as the fallback when there are no screen controls to
// ask.
float ObserveDelay() { return BenchUi() ? static_cast<float>(BenchUi()->observeCHelpDelay) : 8.f; }

// Passing true takes in renderers on inactive children too, so a part that is hidden now has the
// right colour when it is shown.
void Paint(engine::GameObject* go, engine::Color c) {
    if (!go) return;
    for (auto* r : go->GetComponentsInChildren<engine::Renderer>(true))
        if (auto m = r->material()) m->set_color(c);
}

namespace {
UIManangerSeperation* Ui() { return BenchUi(); }
InstructionDataScriptSeparation* Tour() { return BenchTour(); }
// An index past the end gives null instead of reading outside the list, so a bench with fewer
// boards or labels than methods still runs.
engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& v, size_t i) {
    return i < v.size() ? v[i].get() : nullptr;
}
// Indexed by the value of Method and handed to Invoke as method names. The order must follow the
// enum, and renaming one of those methods means changing its string here.
const char* kEnableNames[] = {"EnableSimpleDistillation", "EnableChromatography", "EnableCentrifugation",
                              "EnableFractionalDistillation"};
}  // namespace

// ---- the selector ----

bool SelectSeperationTypes::Live(Method m) {
    // The flags change in Enable, not when a button is pressed. For the half second in between,
    // the previous experiment still counts as live, and before the first Enable none does.
    auto* s = instance.get();
    if (!s) return false;
    switch (m) {
        case Method::SimpleDistillation: return s->isSimpleDistillation;
        case Method::Chromatography: return s->isChromatography;
        case Method::Centrifugation: return s->isCentrifuge;
        case Method::FractionalDistillation: return s->isFractionalDistillation;
    }
    return false;
}

void SelectSeperationTypes::Start() {
    // The distance and its offset vector describe the same radius and are set together: 3.8 gives
    // an offset of (0, 0, -3.8).
    if (auto* cam = MouseMovement::instance.get()) {
        cam->distance = openingDistance;
        cam->negDistance = engine::Vector3(0, 0, -openingDistance);
    }
    SimpleDistillation();
}

// The first half of a switch, run at the press. Enable, the second half, follows from the Invoke
// and is what moves the live flags.
void SelectSeperationTypes::Select(Method m) {
    const int k = static_cast<int>(m);
    // Has to come before anything else: Reset picks the apparatus to clear by the live flags,
    // which still name the old experiment. Pressing Chromatography during simple distillation
    // therefore resets the burner setup. It also puts the time scale back to 1 and ends a pause
    // before the opening is scheduled.
    if (auto* ui = Ui()) ui->Reset();
    // A second press within the half second takes over: the first press's opening is called off,
    // or its apparatus's title would stay over the one chosen.
    for (const char* name : kEnableNames) CancelInvoke(name);
    Invoke(kEnableNames[k], 0.5f);
    // Clears what every method shares, so the chosen board, the speed buttons and the button
    // colour must be set after it or they would be wiped again.
    SeperationDisable();
    switch (m) {
        case Method::SimpleDistillation: kit::Show(At(seperationMethodsSoftBoard, 0), true); break;
        case Method::Chromatography:
            kit::Show(gameSpeedControlButtons, true);
            kit::Show(At(seperationMethodsSoftBoard, 1), true);
            break;
        case Method::Centrifugation: kit::Show(At(seperationMethodsSoftBoard, 2), true); break;
        case Method::FractionalDistillation:
            // The tower's entry panel is its board (the bench's fourth).
            kit::Show(At(seperationMethodsSoftBoard, 3), true);
            kit::Show(objectMouseOver, false);
            break;
    }
    auto* ui = Ui();
    // The button list may be shorter than the enum or hold empty entries, so both are checked
    // before the highlight is applied.
    if (ui && static_cast<size_t>(k) < ui->seperationButtons.size() && ui->seperationButtons[k])
        if (auto* img = ui->seperationButtons[k]->GetComponent<engine::Image>()) img->color = ui->clickColor;
    // In the tour, the Reset above has just shown the chromatography hint and unlocked its button
    // when coming from simple distillation. This takes both back and points to the pen, so it must
    // stay after that call.
    if (m == Method::Chromatography && InTour()) {
        if (auto* t = Tour()) {
            kit::Show(t->chromatographyClickI, false);
            kit::Show(t->penClickI, true);
        }
        if (ui) SetLocked(ui->SelectionButton(m), true);
    }
}

// Brings the screen to a neutral state with no board, title or highlighted button, the front view
// and the labels off. It leaves the apparatus and the live flags alone; those belong to Enable.
void SelectSeperationTypes::SeperationDisable() {
    if (auto* ui = Ui()) {
        for (auto& b : ui->seperationButtons)
            if (b)
                if (auto* img = b->GetComponent<engine::Image>()) img->color = ui->unClickColor;
    }
    for (auto& b : seperationMethodsSoftBoard) kit::Show(b, false);
    for (auto& l : separationTypeLabels) kit::Show(l, false);
    if (auto* sw = CameraSwitchSeperation::instance.get()) sw->FrontView();
    kit::Show(gameSpeedControlButtons, false);
    if (auto* ui = Ui()) ui->HideLabels();
    kit::Show(objectMouseOver, true);
}

// Sets all four flags from one comparison each, so exactly one is true afterwards. The apparatus
// objects are then shown or hidden from those same flags, which keeps what is seen and what Live
// reports in step.
void SelectSeperationTypes::Enable(Method m) {
    isSimpleDistillation = m == Method::SimpleDistillation;
    isChromatography = m == Method::Chromatography;
    isCentrifuge = m == Method::Centrifugation;
    isFractionalDistillation = m == Method::FractionalDistillation;
    if (auto* sw = CameraSwitchSeperation::instance.get()) sw->FrontView();
    kit::Show(simpleDistillationObject, isSimpleDistillation);
    kit::Show(chromatographyObject, isChromatography);
    kit::Show(centrifugeObject, isCentrifuge);
    kit::Show(fractionalDistillationObject, isFractionalDistillation);
    // The classroom is shown for the three table experiments and hidden while the fractional tower
    // is up.
    kit::Show(classRoomPrefab, !isFractionalDistillation);
    kit::Show(At(separationTypeLabels, static_cast<size_t>(m)), true);
    auto* ui = Ui();
    auto* tour = Tour();
    if (InTour() && tour) {
        if (m == Method::Centrifugation) {
            kit::Show(tour->centrifugationClickI, false);
            if (ui) SetLocked(ui->SelectionButton(m), true);
            // The tour wants the milk tube loaded first, so the mud tube ignores clicks until the
            // milk tube's own click handler opens it.
            if (auto* mud = MudWaterTestTube::instance.get()) SetClickable(mud->gameObject(), false);
            kit::Show(tour->milkTEstTubeClickI, true);
            if (auto* c = ChromatograpgyScript::instance.get()) {
                SetLocked(c->submitDistanceValueButton.get(), true);
                SetLocked(c->submitRfValueButton.get(), true);
            }
        } else if (m == Method::FractionalDistillation) {
            kit::Show(tour->fractionalClickI, false);
            kit::Show(tour->towerClickI, true);
            if (auto* f = Furnance::instance.get()) SetClickable(f->furnanceObject.get(), false);
            if (auto* fd = FractionalDistillation::instance.get()) {
                // The fractional tour starts at the tower, so the furnace, the inputs, the layer
                // zoom buttons and the submit button are all closed at this point.
                fd->LockInputs(true);
                for (auto& b : fd->towerLayerZoomButton) SetLocked(b.get(), true);
                SetLocked(fd->submitButton.get(), true);
            }
        }
    }
    // Moves the guidance to the first step of the new experiment and stores that step as the place
    // to resume. The fractional tower reports its opening as a step instead of jumping to one.
    switch (m) {
        case Method::SimpleDistillation:
            kit::JumpToStep(kPourMixture);
            kit::SaveResumeStep(kPourMixture, false);
            break;
        case Method::Chromatography:
            kit::JumpToStep(kDrawInkDot);
            kit::SaveResumeStep(kDrawInkDot, false);
            break;
        case Method::Centrifugation:
            kit::JumpToStep(kLoadTube);
            kit::SaveResumeStep(kLoadTube, false);
            break;
        case Method::FractionalDistillation:
            kit::ReportStep(kFractionalOpen);
            kit::SaveResumeStep(kFractionalOpen, false);
            break;
    }
}

// ---- the screen controls ----

void UIManangerSeperation::Awake() {
    Thin::Awake();
    // In a browser build the back button is taken away.
    if (engine::BuildSettings::Current().platform == engine::RuntimePlatform::WebGLPlayer) kit::Show(backButton, false);
}

void UIManangerSeperation::Start() { engine::Time::timeScale = 1; }

// Null when the list is too short, the entry is empty or the object has no Button. SetLocked
// accepts null, so callers pass the result straight on.
engine::Button* UIManangerSeperation::SelectionButton(Method m) const {
    const size_t k = static_cast<size_t>(m);
    if (k >= seperationButtons.size() || !seperationButtons[k]) return nullptr;
    return seperationButtons[k]->GetComponent<engine::Button>();
}

void UIManangerSeperation::Slowspeed() {
    if (isPauseGame) return;
    // The margin of 0.1 keeps the speed from reaching zero. With a factor of 0.25 the limit is
    // 0.35, so repeated presses go 1, 0.75, 0.5, 0.25 and then stop. Only a pause sets the scale
    // to 0.
    if (engine::Time::timeScale > speedFactor + 0.1f) engine::Time::timeScale -= speedFactor;
}

void UIManangerSeperation::FastSpeed() {
    // Leaves the pause through the toggle so the flag and the button caption are put right as
    // well. The speed it restores is then replaced by 3.
    if (isPauseGame) PausePlayGame();
    engine::Time::timeScale = 3;
    if (auto* t = Tour(); t && InTour()) {
        kit::Show(t->fastForwardClickI, false);
        SetLocked(fastForward.get(), true);
        kit::Show(t->obeserChromatographyI, true);
    }
    // The ruler hint is scheduled only when the press answers the current guidance step, so
    // further presses do not queue more of them. With the default delay of 8 the wait is 40.
    if (kit::AtStep(kFastForwardPaper)) {
        kit::ReportStep(kFastForwardPaper);
        Invoke("ObserveRulerCHelp", 5.f * observeCHelpDelay);
    }
}

// Reached by its name through Invoke in FastSpeed, so the name has to match the string there.
void UIManangerSeperation::ObserveRulerCHelp() { kit::ReportStepAtGate(kWatchRuler); }

// The caption names what the next press will do, so it reads Play while the bench is paused. A
// bench running at 3 goes to 0 and returns to 3.
void UIManangerSeperation::PausePlayGame() {
    isPauseGame = !isPauseGame;
    if (isPauseGame) {
        // Keeps a speed of zero from being remembered, which would leave the bench frozen after
        // resuming.
        speedBeforePause = engine::Time::timeScale > 0 ? engine::Time::timeScale : 1;
        kit::SetText(kit::FindTextComponent(pausePlayButton.get()), playImage);
        engine::Time::timeScale = 0;
    } else {
        kit::SetText(kit::FindTextComponent(pausePlayButton.get()), pauseImage);
        engine::Time::timeScale = speedBeforePause;
    }
}

void UIManangerSeperation::ShowLabels() {
    kit::Show(showLabelButton, false);
    kit::Show(hideLabelsMouseOver, true);
    kit::Show(hideLabelsButton, true);
    kit::Show(showHideLabelsContainer, true);
    // The group index is the Method value, so the order of labelGroups decides which experiment
    // each group belongs to.
    for (int k = 0; k < static_cast<int>(labelGroups.size()); ++k)
        kit::Show(labelGroups[static_cast<size_t>(k)], SelectSeperationTypes::Live(static_cast<Method>(k)));
    auto* acetone = AcetoneSolutionTestTube::instance.get();
    auto* salt = SaltWaterTestTube::instance.get();
    auto* thermo = ThermometerController::instance.get();
    if (SelectSeperationTypes::Live(Method::SimpleDistillation)) {
        if (thermo) kit::Show(thermo->thermometerInfo, true);
        // A tube already poured in gets no label, since its contents are no longer in it.
        if (acetone) kit::Show(acetone->solutionInfo, !acetone->added);
        if (salt) kit::Show(salt->solutionInfo, !salt->added);
        // Overrides the line that showed the thermometer label above: once the thermometer is in
        // place, its own label stays hidden.
        if (thermo && thermo->isThermometerPlace) kit::Show(thermo->thermometerInfo, false);
    } else {
        if (acetone) kit::Show(acetone->solutionInfo, false);
        if (salt) kit::Show(salt->solutionInfo, false);
        if (thermo) kit::Show(thermo->thermometerInfo, false);
    }
    auto* milk = MilkTestTube::instance.get();
    auto* mud = MudWaterTestTube::instance.get();
    if (SelectSeperationTypes::Live(Method::Centrifugation)) {
        if (milk) kit::Show(milk->solutionInfo, true);
        if (mud) kit::Show(mud->solutionInfo, true);
    } else if (SelectSeperationTypes::Live(Method::FractionalDistillation)) {
        if (milk) kit::Show(milk->solutionInfo, false);
        if (mud) kit::Show(mud->solutionInfo, false);
    }
}

// Hides every label group, but the labels on the tubes and the thermometer only for the live
// experiment. Switching works because this runs, through Reset, while the old experiment is still
// live.
void UIManangerSeperation::HideLabels() {
    kit::Show(showLabelButton, true);
    kit::Show(hideLabelsButton, false);
    kit::Show(showHideLabelsContainer, false);
    kit::Show(hideLabelsMouseOver, false);
    for (auto& g : labelGroups) kit::Show(g, false);
    if (SelectSeperationTypes::Live(Method::Centrifugation)) {
        if (auto* milk = MilkTestTube::instance.get()) kit::Show(milk->solutionInfo, false);
        if (auto* mud = MudWaterTestTube::instance.get()) kit::Show(mud->solutionInfo, false);
    }
    if (SelectSeperationTypes::Live(Method::SimpleDistillation)) {
        if (auto* s = SaltWaterTestTube::instance.get()) kit::Show(s->solutionInfo, false);
        if (auto* a = AcetoneSolutionTestTube::instance.get()) kit::Show(a->solutionInfo, false);
        if (auto* t = ThermometerController::instance.get()) kit::Show(t->thermometerInfo, false);
    }
}

// Restores time, camera and labels first, then resets only the live apparatus. With none live, as
// at the very first selection, just the screen part runs. During the tour it also moves on to the
// next experiment.
void UIManangerSeperation::Reset() {
    engine::Time::timeScale = 1;
    // Clears the pause directly instead of calling PausePlayGame, which would bring back the speed
    // from before the pause and undo the scale of 1 set above.
    if (isPauseGame) {
        isPauseGame = false;
        kit::SetText(kit::FindTextComponent(pausePlayButton.get()), pauseImage);
    }
    auto* cam = MouseMovement::instance.get();
    if (cam) {
        cam->isScrolling = false;
        cam->SetFieldOfView(50);
    }
    HideLabels();
    // The slider is given the same 50 as the field of view, so the control agrees with what the
    // camera shows.
    if (cam && cam->cameraZoomInOutSlider) cam->cameraZoomInOutSlider->set_value(50);
    auto* t = Tour();
    const bool tour = InTour();
    // Closes a tour chapter: the reset button is locked again and the next experiment's button is
    // the one opened. The order is simple distillation, chromatography, centrifugation, fractional
    // distillation.
    auto endOfExperiment = [&](Method next, engine::GameObject* hint) {
        if (!tour) return;
        kit::Show(t->resetExperiment, false);
        SetLocked(resetButton.get(), true);
        kit::Show(hint, true);
        SetLocked(SelectionButton(next), false);
    };
    if (SelectSeperationTypes::Live(Method::SimpleDistillation)) {
        if (auto* b = BurnerController::instance.get()) b->ResetSimpleDistillation();
        if (tour) endOfExperiment(Method::Chromatography, t->chromatographyClickI.get());
        // A new run starts at its first step's hint, not the finished run's.
        else kit::JumpToStep(kPourMixture);
    } else if (SelectSeperationTypes::Live(Method::Centrifugation)) {
        if (auto* c = CentrifugationController::instance.get()) c->ResetCentrifugation();
        if (tour) endOfExperiment(Method::FractionalDistillation, t->fractionalClickI.get());
    } else if (SelectSeperationTypes::Live(Method::Chromatography)) {
        if (auto* c = ChromatograpgyScript::instance.get()) c->ResetChromatography();
        if (tour) endOfExperiment(Method::Centrifugation, t->centrifugationClickI.get());
    } else if (SelectSeperationTypes::Live(Method::FractionalDistillation)) {
        if (auto* f = FractionalDistillation::instance.get()) f->ResetFractionalDistillation();
        // The last chapter has no following experiment to unlock, so the closing message is shown
        // instead.
        if (tour) {
            kit::Show(t->resetExperiment, false);
            SetLocked(resetButton.get(), true);
            kit::Show(t->instructionDoneMessege, true);
        }
    }
}

// The bench never ends the app: its close control takes the app's way back.
void UIManangerSeperation::ApplicationQuit() { kit::TakeTheWayBack(kModule); }

// ---- the guided tour ----

void InstructionDataScriptSeparation::BeforeTourStarts() {
    // Puts the bench back to a fresh simple distillation, whatever was open before. The apparatus
    // itself appears half a second later, as with a button press.
    if (auto* ui = Ui()) ui->Reset();
    if (auto* s = SelectSeperationTypes::instance.get()) s->SimpleDistillation();
}

// Closes the controls so that each later hint can open just the one it points to. The acetone and
// salt tubes lose their clicks here; the acetone tube gets them back in OpenFirstExperiment.
void InstructionDataScriptSeparation::AfterTourStarts() {
    kit::Show(instructionMode, true);
    for (auto& b : lockedAtStart) SetLocked(b.get(), true);
    SetLocked(zoomSlider.get(), true);
    if (auto* b = BurnerController::instance.get()) SetLocked(b->burnerLevelSlider.get(), true);
    if (auto* ui = Ui()) {
        SetLocked(ui->resetButton.get(), true);
        SetLocked(ui->fastForward.get(), true);
        SetLocked(ui->backWordButton.get(), true);
        // The bound of 4 is the number of Method values and has to grow with the enum.
        for (int k = 0; k < 4; ++k) SetLocked(ui->SelectionButton(static_cast<Method>(k)), true);
    }
    if (auto* a = AcetoneSolutionTestTube::instance.get()) SetClickable(a->gameObject(), false);
    if (auto* s = SaltWaterTestTube::instance.get()) SetClickable(s->gameObject(), false);
}

void InstructionDataScriptSeparation::OpenFirstExperiment() {
    if (auto* a = AcetoneSolutionTestTube::instance.get()) SetClickable(a->gameObject(), true);
}

// Does the student's slider move for them: sets the slider, applies flame level 2 directly, then
// locks the control and moves the hint on to the temperature reading.
void InstructionDataScriptSeparation::BurnerLevelSpeedInstruction() {
    auto* b = BurnerController::instance.get();
    if (!b) return;
    if (b->burnerLevelSlider) b->burnerLevelSlider->set_value(2);
    b->BurnerFlameLevel(2);
    SetLocked(b->burnerLevelSlider.get(), true);
    kit::Show(burnerSliderClickI, false);
    kit::Show(observeTempreturevalueI, true);
}

// Slider position 1 is the medium speed in CentrifugeSpeed. It is set without notifying, so that
// handler does not run as well, and the speed is then applied by the direct call.
void InstructionDataScriptSeparation::CentrifugeSpeedInstruction() {
    auto* c = CentrifugationController::instance.get();
    if (!c) return;
    if (c->centrifugeSpeedSlider) c->centrifugeSpeedSlider->SetValueWithoutNotify(1);
    c->MediumCentrifugation();
    kit::Show(centrifugeSpeedClickI, false);
    kit::Show(centrifugeButtonClickI, true);
}

// Unlocking the reset button is what lets the tour go on, since Reset opens the chromatography
// button.
void InstructionDataScriptSeparation::SkipObserver() {
    kit::Show(observeTempreturevalueI, false);
    kit::Show(resetExperiment, true);
    if (auto* ui = Ui()) SetLocked(ui->resetButton.get(), false);
}

void InstructionDataScriptSeparation::FastForward() {
    engine::Time::timeScale = 3;
    kit::Show(fastForwardClickI, false);
    if (auto* ui = Ui()) SetLocked(ui->fastForward.get(), true);
    kit::Show(obeserChromatographyI, true);
}

// Fills the paper completely and runs one development step at once, so the result goes through
// Develop and does not wait for the next physics tick.
void InstructionDataScriptSeparation::SkipChromatographyObserver() {
    kit::Show(obeserChromatographyI, false);
    auto* c = ChromatograpgyScript::instance.get();
    if (!c) return;
    c->fillAmountPaper = 1;
    c->Develop(engine::Time::fixedDeltaTime);
}

void InstructionDataScriptSeparation::SkipCentrifugation() {
    auto* c = CentrifugationController::instance.get();
    if (!c) return;
    // During a run, Step raises this to 527 and then compares it with centrifugeTime and with
    // centrifugeTime plus 25. For a run time below 502 both tests pass, so the run ends and the
    // tubes are sent back within this single call.
    c->count = 526;
    c->Step(engine::Time::fixedDeltaTime);
}

// The observation ends by opening the reset button; pressing it brings up the tour's closing
// message.
void InstructionDataScriptSeparation::SkipFractional() {
    kit::Show(observeFractionalI, false);
    kit::Show(resetExperiment, true);
    if (auto* ui = Ui()) SetLocked(ui->resetButton.get(), false);
}

}  // namespace Seperation
