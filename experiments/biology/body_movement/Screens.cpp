/*
 * Moves the module between its screens by showing and hiding scene objects and rewiring the shared
 * back, reset and label buttons. A screen method usually runs Begin to clear what the last screen
 * left, shows its own objects, then calls SetBack with the method that leads out. A press on a
 * joint label opens that joint's screen through the ButtonsScript instance, and the drop-down
 * slides its panel by tweening the height. Order matters: later calls override the visibility set
 * by helpers called earlier, and SetBack itself shows the back button.
 */
#include "experiments/biology/body_movement/Screens.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/biology/body_movement/Quiz.h"
#include "experiments/biology/body_movement/Skeleton.h"
#include "experiments/biology/body_movement/Tour.h"
#include "experiments/kit/common/Children.h"
#include "framework/instructions/InstructionsManager.h"
#include "framework/labels/Label.h"
#include "framework/labels/LabelsManager.h"

namespace Body_Movement {

namespace {
void ResetSkeleton(ButtonsScript& b) {
    if (b.humanSkeletonScript) b.humanSkeletonScript->ResetSkeleton();
}
void Retry(QuizButtonScript* q) {
    if (q) q->RetryBtn();
}
// Looks through inactive children as well, since callers use it on panels that may be hidden at
// the time.
QuizButtonScript* QuizIn(engine::GameObject* panel) {
    return panel ? panel->GetComponentInChildren<QuizButtonScript>(true) : nullptr;
}
}  // namespace

void ButtonsScript::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer)
        kit::Show(backButtonApplication, false);
    kit::Show(fixedJointDisplayText, false);
    if (mouseMovement) {
        mouseMovement->is_test_scrolling = true;
        if (main_target) mouseMovement->target = main_target->transform();
    }
    ShowAll({labelBtn.get(), hs_child_btn.get()}, false);
    kit::Show(chemLab, true);
    ShowAll(
        {joystick.get(), hs_guidance.get(), jc_guidance.get(), playground_guidance.get(), screenName.get()},
        false);
    if (instructionScript) instructionScript->set_enabled(true);
}

void ButtonsScript::SetSlider(float value) {
    if (slider) slider->set_value(value);
}

engine::Text* ButtonsScript::ScreenTitle() const {
    return screenName ? screenName->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void ButtonsScript::SetBack(void (ButtonsScript::*step)()) {
    if (!backBtn) return;
    // A screen with a way back shows the button; the main screen hides it (the app's Back leaves).
    // It says where it goes, so a student does not take it for the app's Back beside it.
    kit::Show(backBtn->gameObject(), true);
    if (auto* text = backBtn->gameObject()->GetComponentInChildren<engine::Text>(true))
        text->SetText(step == &ButtonsScript::Screens_to_JC_backBtn  ? "Back to joints"
                       : step == &ButtonsScript::QScreens_To_QMain ? "Back to quizzes"
                                                                   : "Back to menu");
    // Old listeners go first, or one click would also run the previous screen's way back.
    backBtn->onClick.RemoveAllListeners();
    engine::Ref<ButtonsScript> self(this);
    backBtn->onClick.AddListener([self, step] {
        if (self) (self.get()->*step)();
    });
}

void ButtonsScript::SetReset(void (ButtonsScript::*step)()) {
    if (!resetBtn) return;
    resetBtn->onClick.RemoveAllListeners();
    engine::Ref<ButtonsScript> self(this);
    resetBtn->onClick.AddListener([self, step] {
        if (self) (self.get()->*step)();
    });
}

void ButtonsScript::AddLabelCheck() {
    auto* b = labelBtn ? labelBtn->GetComponent<engine::Button>() : nullptr;
    if (!b) return;
    RemoveLabelCheck();  // one check at a time, however often the screen opens
    engine::Ref<ButtonsScript> self(this);
    labelCheck_ = b->onClick.AddListener([self] {
        if (self) self->CheckDisplayToggle();
    });
}

// The token from AddListener removes just this check and leaves the button's own toggle in place;
// 0 stands for no check added.
void ButtonsScript::RemoveLabelCheck() {
    auto* b = labelBtn ? labelBtn->GetComponent<engine::Button>() : nullptr;
    if (b && labelCheck_) b->onClick.RemoveListener(labelCheck_);
    labelCheck_ = 0;
}

// The label check is dropped whatever the flags say, so a screen that needs it must add it after
// Begin. The flags cover the rest: {.clearReset = false} keeps the reset listeners but still hides
// the title, fixed text and joystick.
void ButtonsScript::Begin(Prologue p) {
    if (p.clearReset && resetBtn) resetBtn->onClick.RemoveAllListeners();
    if (dropDownScript) dropDownScript->ButtonRotateUp();
    if (p.hideTitle) kit::Show(screenName, false);
    if (p.hideFixedText) kit::Show(fixedJointDisplayText, false);
    RemoveLabelCheck();
    if (p.hideJoystick) kit::Show(joystick, false);
}

void ButtonsScript::ShowHelp(Help which) {
    if (isInstructionsOn) return;
    kit::Show(hs_guidance, which == Help::Skeleton);
    kit::Show(jc_guidance, which == Help::Joints);
    kit::Show(playground_guidance, which == Help::Playground);
}

void ButtonsScript::LabelsAsTheButtonSays() {
    // The label service turns only the labels in sight; a screen's labels built shown came up again
    // under a button that read "Show Labels".
    // The joints' own labels are the way into their screens and never hide: with no other label in
    // sight the button would change nothing, so it goes.
    auto* labels = labelsManager.get();
    if (!labels) return;
    labels->ShowAsTheButtonSays();
    // This can hide the button but does not show it, so callers show it first when the screen
    // should have one.
    if (labels->allLabels.empty()) kit::Show(labelBtn, false);
}

void ButtonsScript::JointScreenShown() {
    if (!isInstructionsOn) kit::Show(jc_guidance, false);
    LabelsAsTheButtonSays();
}

void ButtonsScript::BackHidden() {
    if (backBtn) kit::Show(backBtn->gameObject(), false);
}

void ButtonsScript::ParentsShown() {
    ShowAll({hs_parent_btn.get(), jc_parent_btn.get()}, true);
    ShowAll({hs_child_btn.get(), jc_child_btn.get()}, false);
}

void ButtonsScript::CamReset() {
    if (cameraSwitch) cameraSwitch->FrontView();
    // With the default fields the slider goes to 70 when the drop-down is active in the scene and
    // to 60 otherwise.
    SetSlider(hs_drop_down && hs_drop_down->activeInHierarchy() ? zoomed_slider_val : init_slider_val);
}

void ButtonsScript::HS_btn() {
    Begin({});
    ShowHelp(Help::Skeleton);
    kit::Show(playgroundScreen, false);
    kit::Show(labelBtn, true);
    CamReset();
    // CamReset judges by the drop-down's state before this screen's objects are shown, so the
    // closer zoom is set outright.
    SetSlider(zoomed_slider_val);
    kit::Show(chemLab, false);
    kit::Show(bioLab, true);
    kit::Show(human_skeleton_obj, true);
    kit::Show(joints_main_obj, false);
    SetBack(&ButtonsScript::HS_to_main_backbtn);
    ResetSkeleton(*this);
    LabelsAsTheButtonSays();
}

void ButtonsScript::TypesOfJointsBtn() {
    Begin({.hideTitle = false});
    CamReset();
    SetSlider(zoomed_slider_val);
    kit::Show(chemLab, true);
    ShowAll({human_skeleton_obj.get(), joints_main_obj.get()}, false);
    Screens_to_JC_backBtn();
    // Screens_to_JC_backBtn shows the label button, so hiding it has to come after that call.
    kit::Show(labelBtn, false);
    SetBack(&ButtonsScript::JC_to_main_backbtn);
}

void ButtonsScript::Screens_to_JC_backBtn() {
    Begin({});
    kit::Show(labelBtn, true);
    CamReset();
    ShowAll(joints_children, false);
    kit::Show(jc_skeleton_obj, true);
    // Back from a joint's screen: its help comes back with the labels it speaks of.
    if (jc_skeleton_obj && jc_skeleton_obj->activeInHierarchy()) ShowHelp(Help::Joints);
    SetBack(&ButtonsScript::JC_to_main_backbtn);
    LabelsAsTheButtonSays();
}

void ButtonsScript::Joint_btn() {
    Begin({});
    // Shown here because Screens_to_JC_backBtn brings this help up only if the labelled skeleton
    // is already active in the hierarchy, which may not hold until the objects below are shown.
    ShowHelp(Help::Joints);
    Screens_to_JC_backBtn();
    ParentsShown();
    kit::Show(labelBtn, true);
    CamReset();
    kit::Show(chemLab, false);
    kit::Show(bioLab, true);
    kit::Show(joints_main_obj, true);
    kit::Show(human_skeleton_obj, false);
    kit::Show(playgroundScreen, false);
    kit::Show(mainQuizScreen, true);
    Main_Quiz_screen();
    ResetSkeleton(*this);
    LabelsAsTheButtonSays();
}

void ButtonsScript::PlaygroundBtn() {
    Begin({});
    ShowHelp(Help::Playground);
    ShowAll(joints_children, false);
    CamReset();
    ShowAll({chemLab.get(), bioLab.get(), human_skeleton_obj.get(), jc_skeleton_obj.get()}, false);
    ShowAll({playgroundScreen.get(), mainQuizScreen.get()}, true);
    Main_Quiz_screen();
    // QMain_To_Main brings the camera buttons and the slider back; a new way out of the playground
    // must do the same.
    ShowAll({cameraViewButtons.get(), labelBtn.get(), sliderObj.get()}, false);
    ParentsShown();
    SetBack(&ButtonsScript::QMain_To_Main);
}

// Shared by the ways back from the skeleton and the joints; it leaves the back button alone, so
// both callers hide it afterwards.
void ButtonsScript::MainScreen() {
    // The menu has no help of its own: the last screen's would speak of controls no longer there.
    ShowHelp(Help::None);
    ParentsShown();
    kit::Show(labelBtn, false);
    CamReset();
    // Overrides CamReset, which picks the closer zoom if the drop-down is still active: the
    // skeletons are hidden further down.
    SetSlider(init_slider_val);
    kit::Show(chemLab, true);
    kit::Show(bioLab, false);
    ShowAll({human_skeleton_obj.get(), joints_main_obj.get()}, false);
}

void ButtonsScript::HS_to_main_backbtn() {
    Begin({});
    MainScreen();
    if (dropDownScript) dropDownScript->Dropdown_Reset();
    // human_skeleton_obj is hidden by now, but the reset goes by each model's own active flag and
    // can still find the one on view.
    ResetSkeleton(*this);
    BackHidden();
}

void ButtonsScript::JC_to_main_backbtn() {
    Begin({.clearReset = false});
    MainScreen();
    BackHidden();
}

void ButtonsScript::QMain_To_Main() {
    Begin({.clearReset = false, .hideJoystick = false});
    ShowHelp(Help::None);
    CamReset();
    SetSlider(init_slider_val);
    kit::Show(chemLab, true);
    kit::Show(bioLab, false);
    kit::Show(playgroundScreen, false);
    kit::Show(cameraViewButtons, true);
    kit::Show(labelBtn, false);
    kit::Show(sliderObj, true);
    ParentsShown();
    BackHidden();
}

void ButtonsScript::QScreens_To_QMain() {
    // Back from a quiz in the tour, just the second quiz button (index 1) stays usable.
    if (isInstructionsOn)
        for (size_t i = 0; i < quizBtns.size(); ++i) Unlock(quizBtns[i].get(), i == 1);
    Begin({.clearReset = false, .hideJoystick = false, .hideFixedText = false});
    engine::Log::Info("qscreens to qmain");
    Main_Quiz_screen();
    ShowAll({cameraViewButtons.get(), labelBtn.get(), sliderObj.get()}, false);
    ShowAll({hs_parent_btn.get(), jc_parent_btn.get()}, true);
    SetBack(&ButtonsScript::QMain_To_Main);
}

void ButtonsScript::Main_Quiz_screen() {
    kit::Show(mainQuizScreen, true);
    ShowAll({questionsHolderScreen.get(), quiz1.get(), quiz2.get(), quiz3.get()}, false);
    // Opening the quiz menu discards earlier answers: the three quizzes are cleared even though
    // their panels were just hidden.
    for (auto* panel : {quiz1.get(), quiz2.get(), quiz3.get()}) Retry(QuizIn(panel));
}

void ButtonsScript::QuizPanel(int n) {
    kit::Show(mainQuizScreen, false);
    kit::Show(questionsHolderScreen, true);
    kit::Show(quiz1, n == 1);
    kit::Show(quiz2, n == 2);
    kit::Show(quiz3, n == 3);
    SetBack(&ButtonsScript::QScreens_To_QMain);
}

void ButtonsScript::EnableQuiz1() {
    engine::Log::Info("enable quiz1");
    QuizPanel(1);
}

void ButtonsScript::EnableQuiz2() {
    if (isInstructionsOn)
        if (auto* q = QuizIn(quiz2.get())) Unlock(q->submitBtn.get(), false);
    QuizPanel(2);
}

void ButtonsScript::EnableQuiz3() { QuizPanel(3); }

void ButtonsScript::ResetBtn() {
    if (dropDownScript) dropDownScript->ButtonRotateUp();
    CamReset();
    Retry(q1Retry.get());
    Retry(q2Retry.get());
    Retry(q3Retry.get());
    kit::Show(jc_child_btn, false);
    for (auto* mesh : {hs_skeletonMesh1.get(), hs_skeletonMesh2.get()})
        if (auto* a = mesh ? mesh->GetComponent<engine::Animator>() : nullptr) a->Play("Default");
    // Also stops a pending second play, which would otherwise start the movement again after the
    // reset.
    ResetSkeleton(*this);
    if (dropDownScript) dropDownScript->Dropdown_Reset();
    // The call is a toggle, so it is made only when labels are off; the reset then leaves them
    // shown.
    if (labelsManager && !labelsManager->isShowingLabel) labelsManager->OnClick_ToggleShowHideLabels();
}

// Expects the label service to have toggled already: it copies the new state, and hides the text
// when there is no service.
void ButtonsScript::CheckDisplayToggle() {
    kit::Show(fixedJointDisplayText, labelsManager && labelsManager->isShowingLabel);
}

void ButtonsScript::InstructionStarted() {
    isInstructionsOn = true;
    if (instructionScript) instructionScript->Ins_Started();
}

// Runs the ways back in an order that ends on the menu. Screens_to_JC_backBtn and
// QScreens_To_QMain show the back button and alter other controls, so JC_to_main_backbtn and
// QMain_To_Main must follow them: the last one hides the back button and restores the camera
// buttons and slider.
void ButtonsScript::ResetWholeSceneForInstructions() {
    if (dropDownScript) dropDownScript->ButtonRotateUp();
    HS_to_main_backbtn();
    Screens_to_JC_backBtn();
    JC_to_main_backbtn();
    QScreens_To_QMain();
    QMain_To_Main();
    CamReset();
}

// --- the drop-down ------------------------------------------------------------------------------

void DropDownScript::Awake() {
    Thin::Awake();
    // ButtonsScript has to sit on the same object; without it Panel returns null and the drop-down
    // does not move.
    buttonsScript = gameObject()->GetComponent<ButtonsScript>();
    ButtonRotateUp();
}

void DropDownScript::Arrow(float z) {
    if (dropDownButton) dropDownButton->transform()->SetLocalEulerAngles({0, 0, z});
}

void DropDownScript::ButtonRotateUp() { Arrow(upwardRot); }

namespace {
engine::RectTransform* Panel(DropDownScript& d) {
    ButtonsScript* b = d.buttonsScript.get();
    auto* panel = b && b->hs_drop_down ? b->hs_drop_down.get() : nullptr;
    return panel ? dynamic_cast<engine::RectTransform*>(panel->transform()) : nullptr;
}
}  // namespace

void DropDownScript::Slide(float y) {
    // The panel rides on its anchored height: the closed height leaves only its top strip on the screen.
    if (auto* panel = Panel(*this)) engine::DOAnchorPosY(panel, y, 1.f);
}

void DropDownScript::DropDown_Up() {
    Slide(dropdown_endpos_y);
    Arrow(downwardRot);
}

void DropDownScript::DropDown_Down() {
    Slide(dropdown_startpos_y);
    Arrow(upwardRot);
}

void DropDownScript::DropDownToggle() {
    bool wasOpen = isDropDown;
    isDropDown = !isDropDown;
    if (wasOpen)
        DropDown_Down();
    else
        DropDown_Up();
}

void DropDownScript::Dropdown_Reset() {
    if (auto* panel = Panel(*this)) {
        // A slide still running would go on writing the height and undo the jump to the closed
        // position.
        engine::DOTween::Kill(panel);
        panel->anchoredPosition.y = dropdown_startpos_y;
    }
    // Keeps the flag in step with the closed panel; left true, the next toggle would close it
    // again instead of opening it. The arrow is not turned here, ButtonRotateUp does that.
    isDropDown = false;
}

// --- the joint labels ---------------------------------------------------------------------------

void LabelScript::Awake() {
    Thin::Awake();
    // May stay null if this wakes before the ButtonsScript; OnMouseDown looks the title up again.
    if (ButtonsScript::instance) screenNameText = ButtonsScript::instance->ScreenTitle();
}

void LabelScript::OnMouseDown() {
    ButtonsScript* b = ButtonsScript::instance.get();
    if (!b) return;
    // Reset on a joint's screen acts as a way back; Begin clears this listener again on leaving.
    b->SetReset(&ButtonsScript::Screens_to_JC_backBtn);
    kit::Show(b->labelBtn, false);
    b->CamReset();
    ShowAll({b->joystick.get(), b->screenName.get()}, true);
    if (!screenNameText) screenNameText = b->ScreenTitle();
    // Stays -1 when screenToShow is not in the list: the joint screens are then hidden, the title
    // keeps its text and the tour does not advance.
    int shown = -1;
    for (size_t i = 0; i < b->joints_children.size(); ++i) {
        bool mine = b->joints_children[i] == screenToShow;
        kit::Show(b->joints_children[i], mine);
        if (mine) {
            shown = static_cast<int>(i);
            // The names run parallel to joints_children: the third screen, index 2, gets "Pivot
            // Joint".
            if (screenNameText && i < names.size()) screenNameText->text = names[i];
        }
    }
    auto* tour = b->instructionScript.get();
    if (b->isInstructionsOn && shown == 0) {
        if (tour) tour->Ins_Fifteen();
        if (b->instructionsManager) b->instructionsManager->ShowNextInstruction();
    }
    // Index 3 is the fixed joint, which has the label button and its text in place of the
    // joystick.
    if (shown == 3) {
        kit::Show(b->labelBtn, true);
        b->AddLabelCheck();
        kit::Show(b->joystick, false);
        kit::Show(b->fixedJointDisplayText, !b->labelsManager || b->labelsManager->isShowingLabel);
        if (b->isInstructionsOn) {
            if (b->instructionsManager) b->instructionsManager->ShowNextInstruction();
            if (tour) tour->Ins_Thirteen();
        }
    } else {
        b->RemoveLabelCheck();
    }
    kit::Show(b->jc_skeleton_obj, false);
    b->SetBack(&ButtonsScript::Screens_to_JC_backBtn);
    // Has to follow the hiding of the labelled skeleton, so that its labels no longer count as
    // being in sight.
    b->JointScreenShown();
}

}  // namespace Body_Movement
