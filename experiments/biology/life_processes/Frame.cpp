/*
 * Switches between the tabs and activities of the module and runs the controls they share. A main
 * tab clears the old selection, tints its button and points the guidance; a sub-tab goes through
 * Open, its own adjustments and then Point, whose delayed call reports the step. The six activity
 * flags in SelectSubTabManeger tell ResetScene which activity to reset, so they must stay set
 * until that reset has run. Instruction mode adds locks on top, leaving the cards to decide which
 * button is usable next.
 */
#include "experiments/biology/life_processes/Frame.h"

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/biology/life_processes/Amoeba.h"
#include "experiments/biology/life_processes/BloodPressure.h"
#include "experiments/biology/life_processes/Camera.h"
#include "experiments/biology/life_processes/CellularRespiration.h"
#include "experiments/biology/life_processes/LabFrame.h"
#include "experiments/biology/life_processes/LimeWater.h"
#include "experiments/biology/life_processes/LungCapacity.h"
#include "experiments/biology/life_processes/Nephron.h"
#include "framework/instructions/InstructionsManager.h"

namespace LifeProcesses {

using engine::Time;

// --- shared controls -------------------------------------------------------------------------

void UIManegerLifeProcess::ShowSpeedNotice(bool on) {
    // Hidden by a zero scale, so the object itself stays active.
    if (fastForwardMssg)
        fastForwardMssg->localScale = on ? engine::Vector3(1, 1, 1) : engine::Vector3(0, 0, 0);
}

// Resets the activity whose flag is set and returns time to normal speed. Call it before the flags
// are cleared, as ChangeAllButtonColor does; afterwards it restores only the time scale and the
// camera.
void UIManegerLifeProcess::ResetScene() {
    Time::timeScale = 1;
    SelectSubTabManeger* sub = SelectSubTabManeger::instance.get();
    // The running activity uses its own follow camera, so the shared front view and field of view
    // are left alone while it is selected.
    if (!sub || !sub->isCellularRespiration) {
        LifeProcesses::FrontView();
        SetFieldOfView(60);
    }
    if (!sub) return;
    if (sub->isHeterotrophic)
        if (auto* h = HetetrophicController::instance.get()) h->HetrophicReset();
    if (sub->isLimeWater)
        if (auto* l = LimeWaterC::instance.get()) l->ResetLimeWater();
    if (sub->isLungCapacity)
        if (auto* l = LungCapacityC::instance.get()) l->ResetLungCapacity();
    if (sub->isCellularRespiration)
        if (auto* c = CellularRespirationC::instance.get()) c->ResetCellularRespiration();
    if (sub->isBloodPress)
        if (auto* b = BloodPressureC::instance.get()) b->ResetBloodPressure();
    if (sub->isNephron)
        if (auto* n = NephronController::instance.get()) n->NephronReset();
}

// Freezes or resumes all simulated time. Resuming goes to speed 1, whatever speed was set before
// the pause. In the slide view the amoeba's Reset and Exit are locked for as long as the pause
// lasts.
void UIManegerLifeProcess::PlayPause() {
    isPlayPause = !isPlayPause;
    auto* cam = CameraSwitch::instance.get();
    bool slideView = cam && cam->isMicroscopicView;
    auto* amoeba = AmoebaController::instance.get();
    if (isPlayPause) {
        Time::timeScale = 0;
        ShowPlayPause(playPause, true);
        if (slideView && amoeba) {
            Interactable(amoeba->resetAmoebaB, false);
            Interactable(amoeba->exitAmoebaB, false);
        }
    } else {
        Time::timeScale = 1;
        ShowPlayPause(playPause, false);
        if (slideView && amoeba) {
            Interactable(amoeba->resetAmoebaB, true);
            Interactable(amoeba->exitAmoebaB, true);
            // In instruction mode one pause and resume is all the user gets: the resume locks
            // these three buttons again until something else frees them.
            if (InInstructionMode()) {
                Interactable(playPause, false);
                Interactable(amoeba->exitAmoebaB, false);
                Interactable(amoeba->resetAmoebaB, false);
            }
        }
    }
}

// Each press adds one step, 1 to 2 to 3, and at 3 further presses change nothing. The comparisons
// with 2 and 3 are exact because the scale moves in whole numbers here.
void UIManegerLifeProcess::FastForward() {
    if (Time::timeScale < 3) {
        Time::timeScale += 1;
        if (Time::timeScale == 2) SetText(speedText, "Speed = 2x");
        if (Time::timeScale == 3) SetText(speedText, "Speed = 3x");
        ShowSpeedNotice(true);
    }
    // Guided users go straight to 3x, which overrides the step and text set above, and the button
    // locks after one use. StartRunning frees it for the next run.
    if (InInstructionMode()) {
        Time::timeScale = 3;
        SetText(speedText, "Speed = 3x");
        Interactable(fastForwardB, false);
        ShowSpeedNotice(true);
    }
}

// Clears every selection and locks the shared controls before the instruction cards begin, leaving
// the left camera button as the one control enabled here. Outside instruction mode it does
// nothing.
void UIManegerLifeProcess::InstructionInteractibilityDisable() {
    if (!InInstructionMode()) return;
    if (auto* cam = CameraSwitch::instance.get()) {
        Interactable(cam->leftButton, true);
        Interactable(cam->frontButton, false);
        Interactable(cam->topButton, false);
        Interactable(cam->rightButton, false);
    }
    if (auto* m = MouseMovement::instance.get()) {
        if (m->cameraZoomInOutSlider) m->cameraZoomInOutSlider->interactable = false;
        Interactable(m->cameraZoomInButton, false);
        Interactable(m->cameraZoomOutButton, false);
    }
    if (resetButton)
        if (auto* b = resetButton->GetComponent<engine::Button>()) b->interactable = false;
    auto* tabs = SelectTabMananger::instance.get();
    if (tabs) {
        for (auto& b : tabs->tabularButtons) Interactable(b, false);
        tabs->DisableAllSelected();
    }
    // DisableAllSelected has already done this when the tab bar exists; the call matters when
    // there is no tab bar.
    if (auto* sub = SelectSubTabManeger::instance.get()) sub->ChangeAllButtonColor();
    if (auto* m = MouseMovement::instance.get()) m->set_enabled(false);
}

// --- main tabs -------------------------------------------------------------------------------

// The guidance step each tab points at (and the guidance starts again from after a reset).
struct TabStep {
    // Must equal the name passed to ShowTabs, or the tab opens without moving the guidance.
    // ExertionTab, for example, passes "ExcretionTab".
    const char* tab;
    const Lab::Step& step;
};
const TabStep kTabSteps[] = {{"NutritionTab", kNutritionStep},
                             {"RespirationTab", kRespirationStep},
                             {"TransportationTab", kTransportationStep},
                             {"ExcretionTab", kExcretionStep}};

// Gives null for an index outside the row, so callers test the result instead of the size.
engine::Button* SelectTabMananger::TabAt(int i) const {
    return i >= 0 && i < int(tabularButtons.size()) ? tabularButtons[i].get() : nullptr;
}

void SelectTabMananger::ClearSelection() {
    kit::Show(otherSimMessg, false);
    if (auto* sub = SelectSubTabManeger::instance.get()) sub->ChangeAllButtonColor();
    auto* ui = UIManegerLifeProcess::instance.get();
    // A second reset on purpose of the camera: ChangeAllButtonColor has reset the activity and
    // cleared its flag by now, so after cellular respiration it is this call that brings back the
    // front view and the field of view of 60.
    if (ui) ui->ResetScene();
    if (ui)
        for (auto& b : tabularButtons) Tint(b, ui->unClickColor);
}

void SelectTabMananger::DisableAllSelected() {
    ClearSelection();
    HideOthers();
}

void SelectTabMananger::OnTabShown(const std::string& tab) {
    // Has to come before the tint below, because it returns every tab button to the unselected
    // colour.
    ClearSelection();
    engine::Button* button = TabButton(tab);
    if (auto* ui = UIManegerLifeProcess::instance.get(); ui && button) Tint(button, ui->clickColor);
    if (InInstructionMode() && button) button->interactable = false;
    for (const TabStep& t : kTabSteps)
        if (tab == t.tab) {
            kit::JumpToStep(t.step);
            // Saved as the place from which the guidance resumes, until a sub-tab replaces it
            // through Point.
            kit::SaveResumeStep(t.step, false);
        }
    // In instruction mode the respiration row is done in its order: the lime water test first.
    if (tab != "RespirationTab" || !InInstructionMode()) return;
    if (auto* sub = SelectSubTabManeger::instance.get())
        for (int k = 0; k < 3; ++k)
            if (auto* b = sub->SubTab(sub->secoundChildB, k)) b->interactable = k == 0;
}

// Opens any closed row that contains a usable button. A sub-tab that has been chosen must
// therefore be locked, as Point does, or its row would open again on the next frame.
void SelectTabMananger::EachFrame() {
    if (!InInstructionMode()) return;
    for (auto& ref : tabRows) {
        engine::GameObject* row = ref.get();
        if (!row || row->activeSelf()) continue;
        // The argument true includes inactive children; the row is closed at this point, so
        // without it no button would be found.
        for (auto* sub : row->GetComponentsInChildren<engine::Button>(true))
            if (sub->interactable) {
                row->SetActive(true);
                break;
            }
    }
}

// --- sub-tabs --------------------------------------------------------------------------------

engine::Button* SelectSubTabManeger::SubTab(const std::vector<engine::Ref<engine::Button>>& row,
                                            int i) const {
    return i >= 0 && i < int(row.size()) ? row[i].get() : nullptr;
}

// Does far more than colours: it resets the current activity and returns the scene to a state with
// no activity selected. Sub-tabs start from this state, so whatever they need differently, such as
// a hidden laboratory or another camera, has to be set after it.
void SelectSubTabManeger::ChangeAllButtonColor() {
    if (auto* tabs = SelectTabMananger::instance.get()) kit::Show(tabs->otherSimMessg, false);
    kit::Show(followCam, false);
    kit::Show(mainCam, true);
    kit::Show(cameraButton, true);
    kit::Show(camZoomSlider, true);
    auto* ui = UIManegerLifeProcess::instance.get();
    // Runs while the activity flags are still set; moved below the line that clears them, it would
    // no longer reset the activity being left.
    if (ui) ui->ResetScene();
    if (ui)
        for (auto* row : {&firstTabChildB, &secoundChildB, &thirdChildB, &fourthChildB})
            for (auto& b : *row) Tint(b, ui->unClickColor);
    kit::ShowAll(setupsExp, false);
    kit::Show(chemistryLab, true);
    kit::Show(postProcessing, true);
    isHeterotrophic = isLimeWater = isLungCapacity = isCellularRespiration = isBloodPress = isNephron = false;
    kit::Show(cellularResUI, false);
    kit::Show(bloodPressureUI, false);
    kit::Show(nephronUI, false);
    SetSolidBackground(false);
    if (ui) kit::Show(ui->lableButton, false);
    // Undoes the target that BloodPressureTab sets, so the other activities turn around the common
    // one again.
    if (auto* m = MouseMovement::instance.get(); m && m->targetOtherTab) m->target = m->targetOtherTab;
}

// `flag` refers to one of the six activity flags, and is set only after the clearing call, which
// would wipe it. For CellularRespirationTab the set-up index is 3 and the button is number 2 in
// the second row. `setup` is checked against the upper end only, so it must not be negative.
void SelectSubTabManeger::Open(bool& flag, int setup, const std::vector<engine::Ref<engine::Button>>& row,
                               int index) {
    ChangeAllButtonColor();
    flag = true;
    if (setup < int(setupsExp.size())) kit::Show(setupsExp[setup], true);
    if (auto* ui = UIManegerLifeProcess::instance.get(); ui && SubTab(row, index))
        Tint(row[index], ui->clickColor);
    // The chosen bench is not left under its open row of sub-tabs (left open in instruction mode it
    // stood over the lung bench's heads); a card that names the next sub-tab opens the row again.
    if (engine::Button* b = SubTab(row, index))
        if (engine::Transform* holder = b->transform()->parent()) holder->gameObject()->SetActive(false);
}

// `step` is where the guidance goes now, `restart` where it resumes after a reset: the lime water
// test begins at kLimeWaterStep but resumes at kBoyStep. `reporter` names a method of this class
// that is called after `delay` seconds, so renaming one of those methods means changing its string
// too.
void SelectSubTabManeger::Point(const std::vector<engine::Ref<engine::Button>>& row, int index,
                                const Lab::Step& step, const Lab::Step& restart, const std::string& reporter,
                                float delay) {
    if (InInstructionMode())
        if (auto* b = SubTab(row, index)) b->interactable = false;
    kit::JumpToStep(step);
    kit::SaveResumeStep(restart, false);
    Invoke(reporter, delay);
}

// Without the shared UI object the delay is 0, so the step is still reported.
static float HelpDelay() {
    auto* ui = UIManegerLifeProcess::instance.get();
    return ui ? ui->cHelpDelay : 0.f;
}

void SelectSubTabManeger::HeterotrophicTab() {
    Open(isHeterotrophic, 0, firstTabChildB, 0);
    if (auto* a = AmoebaController::instance.get()) a->AmoebaExit();
    // Needed after Open, which has just switched the solid background off.
    SetSolidBackground(true);
    Point(firstTabChildB, 0, kHeterotrophicStep, kHeterotrophicStep, "DelayHeterotrophicCHelp", HelpDelay());
}

void SelectSubTabManeger::LimeWaterExperimentTab() {
    Open(isLimeWater, 1, secoundChildB, 0);
    if (InInstructionMode())
        if (auto* s = StrawClick::instance.get()) EnableCollider(s->strawCol, false);
    Point(secoundChildB, 0, kLimeWaterStep, kBoyStep, "DelayLimewaterCHelp", HelpDelay());
}

void SelectSubTabManeger::LungCapacityTab() {
    Open(isLungCapacity, 2, secoundChildB, 1);
    // Cleared after Open, because opening this bench while it is already selected runs
    // ResetLungCapacity first.
    if (auto* l = LungCapacityC::instance.get()) l->isReset = false;
    Point(secoundChildB, 1, kLungCapacityStep, kBlowAirStep, "DelayLungCapacityCHelp", HelpDelay());
}

// Replaces the common laboratory view with the follow camera and the run's own UI, undoing part of
// what Open has just set. ExtiMetochondrion calls it too, and relies on Open resetting the run.
void SelectSubTabManeger::CellularRespirationTab() {
    Open(isCellularRespiration, 3, secoundChildB, 2);
    kit::Show(chemistryLab, false);
    kit::Show(postProcessing, false);
    kit::Show(cellularResUI, true);
    kit::Show(followCam, true);
    kit::Show(mainCam, false);
    kit::Show(cameraButton, false);
    kit::Show(camZoomSlider, false);
    if (InInstructionMode())
        if (auto* ui = UIManegerLifeProcess::instance.get()) Interactable(ui->fastForwardB, false);
    // A reset puts him back at the start: the guidance starts again at his Start Running.
    Point(secoundChildB, 2, kCellularRespirationStep, kStartRunStep, "DelayCellularRespirationCHelp",
          HelpDelay());
}

void SelectSubTabManeger::DelayCellularRespirationCHelp() {
    // The user may have pressed Start Running during the delay; if the guidance has moved on, the
    // late report is dropped.
    if (!kit::AtStep(kCellularRespirationStep)) return;
    kit::ReportStep(kCellularRespirationStep);
    // "Press Start Running" stays until he runs: his start moves the hint on, not a clock.
}

void SelectSubTabManeger::BloodPressureTab() {
    Open(isBloodPress, 4, thirdChildB, 0);
    kit::Show(chemistryLab, false);
    kit::Show(bloodPressureUI, true);
    auto* bp = BloodPressureC::instance.get();
    // Slides the measuring steps to their place at (0, 0) after Open has finished any reset of
    // this activity.
    if (bp) SlideTo(bp->measureSteps, {0, 0}, 1);
    if (auto* ui = UIManegerLifeProcess::instance.get()) kit::Show(ui->lableButton, true);
    if (auto* m = MouseMovement::instance.get(); m && m->targetBPresure) m->target = m->targetBPresure;
    kit::Show(cameraButton, false);
    // The case buttons and the quiz stay locked in instruction mode until something frees them, so
    // they cannot be used ahead of the cuff step.
    if (InInstructionMode() && bp) {
        for (auto& b : bp->casesButton) Interactable(b, false);
        Interactable(bp->quizBP, false);
    }
    Point(thirdChildB, 0, kBloodPressureStep, kCuffStep, "DelayBloodCHelp", 1);
}

// The label button and the nephron UI were hidden by Open's clearing call, so both are shown
// afterwards. The guidance begins at kNephronStep and resumes at kKidneyStep after a reset.
void SelectSubTabManeger::NephronTab() {
    Open(isNephron, 5, fourthChildB, 0);
    kit::Show(nephronUI, true);
    kit::Show(chemistryLab, false);
    kit::Show(cameraButton, false);
    if (auto* ui = UIManegerLifeProcess::instance.get()) kit::Show(ui->lableButton, true);
    Point(fourthChildB, 0, kNephronStep, kKidneyStep, "DelayNephronCHelp", HelpDelay());
}

void SimulationPopUp::ChangeWriteUp(const std::string& message) { SetText(simMessgeText, message); }

}  // namespace LifeProcesses
