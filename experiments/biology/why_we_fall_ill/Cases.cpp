/*
 * Walks a case through six panels and gates the module's buttons and camera. Two parallel tables
 * pair each panel with a flag; opening a panel moves the flag on, Back moves it one place back,
 * and both then relabel the back button from the flag that is set. The tour's gates pass through
 * one setter of nine booleans, and the camera gates set the mouse movement's fields together with
 * the zoom controls, so that the screen controls and the camera change in the same call.
 */
#include "experiments/biology/why_we_fall_ill/Cases.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"

namespace Why_We_Fall_Ill {

namespace {
// The chain in its order: each panel with the flag that says it is the current one.
using PanelField = engine::Ref<engine::GameObject> BackButton::*;
using FlagField = bool BackButton::*;
// The index k ties this table to the flags and the Back labels, so all three must keep one order:
// k = 2 is MallViewPanel, its MallViewPanel_Check and "Back to the report".
constexpr PanelField kPanels[] = {&BackButton::doctorSetupPanel, &BackButton::reportViewPanel,
                                  &BackButton::MallViewPanel, &BackButton::assesmentPanel,
                                  &BackButton::assesmentResultPanel, &BackButton::finalReportPanel};
constexpr FlagField kFlags[] = {&BackButton::doctorSetupPanel_Check, &BackButton::reportViewPanel_Check,
                                &BackButton::MallViewPanel_Check, &BackButton::assesmentPane_Check,
                                &BackButton::assesmentResultPanel_Check, &BackButton::finalReportPanel_Check};
// Where one press of Back leads from each panel: the panel before it, from the first the case's tab bar
// (not the town: that is "All cases").
constexpr const char* kBackLeadsTo[] = {"Back to the start", "Back to the doctor", "Back to the report",
                                        "Back to the place", "Back to judging", "Back to the results"};
}  // namespace

// Panel k opens over the one before it (nothing is hidden) and becomes the current one.
void BackButton::Open(int k) {
    // Only the flag just before k is cleared, so a single current panel depends on opening them in
    // order: Open(3) after Open(2) leaves flag 3 alone, while a jump from 0 to 3 would leave flag
    // 0 set as well.
    if (k > 0) this->*kFlags[k - 1] = false;
    this->*kFlags[k] = true;
    if (k == 0) kit::Show(AllPanel, true);
    kit::Show(this->*kPanels[k], true);
    kit::Show(backScreenB, true);
    SayWhereBackLeads();
}

// The case's Back sits below the app's Back: it names the panel it leads to, so neither is taken
// for the other.
void BackButton::SayWhereBackLeads() {
    engine::Text* text = backScreenB ? backScreenB->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!text) return;
    // With no flag set, as after leaving the chain, the old label stays; with several set, the
    // highest one gives the label.
    for (int k = 0; k < 6; ++k)
        if (this->*kFlags[k]) text->SetText(kBackLeadsTo[k]);
}

void BackButton::doctorsetup() { Open(0); }
void BackButton::reportView() { Open(1); }
void BackButton::MallView() { Open(2); }
void BackButton::assesmentView() { Open(3); }
void BackButton::assesmentResultView() { Open(4); }
void BackButton::finalReport() { Open(5); }

// Each test reads the flags as the earlier tests left them; a step sets only a flag already
// tested, so one press goes back one panel.
void BackButton::Back_Button() {
    // The rising order matters: with flag 3 set, k = 3 clears it and sets flag 2, which the loop
    // has already passed. A falling loop would run on through 2, 1 and 0 in the same press.
    for (int k = 0; k < 6; ++k) {
        if (!(this->*kFlags[k])) continue;
        engine::Log::Info("panel" + std::to_string(k + 1));
        this->*kFlags[k] = false;
        if (k == 0) {
            kit::Show(AllPanel, false);
            kit::Show(tabsParent, true);
            kit::Show(backScreenB, false);
        } else {
            kit::Show(this->*kPanels[k], false);
            // Open leaves the earlier panel showing, so this matters when it has been hidden
            // since, as deactivateAllPanel does.
            kit::Show(this->*kPanels[k - 1], true);
            this->*kFlags[k - 1] = true;
        }
    }
    SayWhereBackLeads();
}

// Hides the panels but clears only the last flag; falseAllBools clears every flag and hides
// nothing.
void BackButton::deactivateAllPanel() {
    for (PanelField p : kPanels) kit::Show(this->*p, false);
    finalReportPanel_Check = false;
}

void BackButton::falseAllBools() {
    for (FlagField f : kFlags) this->*f = false;
}

namespace {
// Locks as well as frees, according to `on`. An unset control is passed over, so a gate still
// reaches the controls after it.
void Unlock(engine::Selectable* control, bool on) {
    if (control) control->interactable = on;
}
}  // namespace

void Instruction_Manager::Awake() {
    Thin::Awake();
    // With a camera set, its component replaces whatever the field held. The later uses test for
    // null, so without it the button gates still work.
    if (mainCam) mouseMovement = mainCam->gameObject()->GetComponent<Organism::MouseMovement>();
    if (!mouseMovement) kit::ReportMissing("the main camera's MouseMovement", this);
}

void Instruction_Manager::InstructionStarted() {
    // This flag lets the I_ gates act and keeps the help card shut until the tour ends.
    isInstructionsOn = true;
    Unlock(zoomInBtn.get(), false);
    Unlock(zoomOutBtn.get(), false);
    if (mouseMovement) mouseMovement->is_test_scrolling = true;
    Unlock(case1TopicBtn.get(), false);
}

// Frees the topic button only; the zoom buttons and the nine gated ones keep the state last given
// to them.
void Instruction_Manager::InstructionEnded() {
    isInstructionsOn = false;
    Unlock(case1TopicBtn.get(), true);
}

// Help's card is the one card while it shows: the objective's card waits under it.
void Instruction_Manager::GuidancePanel() {
    if (isInstructionsOn) return;
    if (kit::Shown(objective)) {
        // Remembered only when the objective was really showing. A second call under the open help
        // card finds it hidden and leaves the memory as it is.
        objectiveUnderHelp = true;
        kit::Show(objective, false);
    }
    kit::Show(Guidance_Panel, true);
}

void Instruction_Manager::CloseGuidancePanel() {
    kit::Show(Guidance_Panel, false);
    if (objectiveUnderHelp) kit::Show(objective, true);
    // Forgotten after use, so a later close does not bring back an objective that help had not
    // hidden.
    objectiveUnderHelp = false;
}

void Instruction_Manager::ZoomControls(bool slider, bool buttons) {
    Unlock(camSlider.get(), slider);
    Unlock(zoomInBtn.get(), buttons);
    Unlock(zoomOutBtn.get(), buttons);
}

void Instruction_Manager::EnableScroll() {
    // Scrolling and moving are never both allowed by these gates: this one passes scroll without
    // move, EnableCamMovement the reverse.
    CameraMoveActiveState(true, false, true);
    ZoomControls(true, true);
    if (mouseMovement) mouseMovement->is_test_scrolling = true;
}

void Instruction_Manager::DisableScroll() {
    CameraMoveActiveState(false, false, false);
    ZoomControls(false, false);
    if (mouseMovement) mouseMovement->is_test_scrolling = false;
}

void Instruction_Manager::EnableCamMovement() {
    // `is_test_scrolling` is not written here and keeps its last value.
    CameraMoveActiveState(false, true, true);
    ZoomControls(false, false);
}

void Instruction_Manager::DisableCamMovement() {
    CameraMoveActiveState(false, false, false);
    // Unlike DisableScroll, this frees the zoom buttons while the slider stays locked.
    Unlock(camSlider.get(), false);
    Unlock(zoomInBtn.get(), true);
    Unlock(zoomOutBtn.get(), true);
}

void Instruction_Manager::D_Zoom() {
    if (mainCam) mainCam->fieldOfView = static_cast<float>(defaultZoom);
}

void Instruction_Manager::ActivateAllBtns() {
    ActivateBtnState(true, true, true, true, true, true, true, true, true);
}

void Instruction_Manager::DeactivateAllBtns() {
    ActivateBtnState(false, false, false, false, false, false, false, false, false);
}

void Instruction_Manager::OnlyDuringTour(int which) {
    if (!isInstructionsOn) return;
    // `which` must be 0 to 8 and follows the parameter order of ActivateBtnState: I_ReportBtn
    // passes 3, so on[3] alone is true and reportBtn is the one button left usable.
    bool on[9] = {};
    on[which] = true;
    ActivateBtnState(on[0], on[1], on[2], on[3], on[4], on[5], on[6], on[7], on[8]);
}

void Instruction_Manager::I_case1Btn() { OnlyDuringTour(0); }
void Instruction_Manager::I_ReportBtn() { OnlyDuringTour(3); }
void Instruction_Manager::I_ViewSceneBtn() { OnlyDuringTour(4); }
void Instruction_Manager::I_HintDoneBtn() { OnlyDuringTour(5); }
void Instruction_Manager::I_DirtyBtn() { OnlyDuringTour(6); }
void Instruction_Manager::I_BackBtn() { OnlyDuringTour(7); }
void Instruction_Manager::I_ResetBtn() { OnlyDuringTour(8); }

void Instruction_Manager::ActivateBtnState(bool B_case1, bool B_case2, bool B_case3, bool B_reportview,
                                           bool B_ViewSceneBtn, bool B_HintDoneBtn, bool B_Dirty1Btn,
                                           bool B_backBtn, bool B_resetBtn) {
    Unlock(case1.get(), B_case1);
    Unlock(case2.get(), B_case2);
    Unlock(case3.get(), B_case3);
    Unlock(reportBtn.get(), B_reportview);
    Unlock(ViewSceneBtn.get(), B_ViewSceneBtn);
    Unlock(HintDoneBtn.get(), B_HintDoneBtn);
    Unlock(Dirty1Btn.get(), B_Dirty1Btn);
    Unlock(backBtn.get(), B_backBtn);
    Unlock(resetBtn.get(), B_resetBtn);
}

void Instruction_Manager::CameraMoveActiveState(bool scroll, bool move, bool isEnabled) {
    if (!mouseMovement) return;
    mouseMovement->isScrolling = scroll;
    mouseMovement->canCamMove = move;
    // Enabled or disabled last, once both modes are in place.
    mouseMovement->set_enabled(isEnabled);
}

}  // namespace Why_We_Fall_Ill
