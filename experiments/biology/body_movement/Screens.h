#pragma once
// The module's spine: every screen element of the scene and the moves between the screens (main,
// human skeleton, labelled skeleton, a joint type, the playground's quiz menu and a quiz), the
// drop-down of joint-movement buttons and the clickable joint labels.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/biology/body_movement/LabFrame.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace framework {
class InstructionsManager;
class LabelsManager;
}  // namespace framework

namespace Body_Movement {

class ButtonsScript : public Lab::Thin<ButtonsScript, engine::Behaviour, "ButtonsScript"> {
  public:
    bool isInstructionsOn = false;
    engine::Ref<engine::GameObject> hs_child_btn, jc_child_btn, hs_parent_btn, jc_parent_btn;
    engine::Ref<engine::GameObject> human_skeleton_obj, joints_main_obj, jc_skeleton_obj;
    // The joint-type screens: ball and socket, hinge, pivot, fixed.
    Objects joints_children;
    engine::Ref<engine::GameObject> hs_drop_down;
    std::vector<engine::Ref<engine::Button>> hs_Childbuttons, jc_Childbuttons;
    Objects joint_Labels;
    engine::Ref<engine::GameObject> playgroundScreen, mainQuizScreen, questionsHolderScreen, quiz1, quiz2,
        quiz3;
    std::vector<engine::Ref<engine::Button>> quizBtns, autofillBtns, retryBtns, nextBtns;
    engine::Ref<engine::GameObject> chemLab, bioLab;
    engine::Ref<engine::Button> backBtn, backFirstScreenB, resetBtn;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> dropdownBtn;
    engine::Ref<engine::GameObject> sliderObj;
    float init_slider_val = 60;
    float zoomed_slider_val = 70;
    engine::Ref<engine::GameObject> hs_skeletonMesh1, hs_skeletonMesh2;
    engine::Ref<HumanSkeletonAnimScript> humanSkeletonScript;
    engine::Ref<DropDownScript> dropDownScript;
    engine::Ref<MouseMovement> mouseMovement;
    engine::Ref<CameraSwitch> cameraSwitch;
    engine::Ref<framework::LabelsManager> labelsManager;
    engine::Ref<QuizButtonScript> q1Retry, q2Retry, q3Retry;
    engine::Ref<BodyMovements_Instructions> instructionScript;
    engine::Ref<framework::InstructionsManager> instructionsManager;
    engine::Ref<engine::GameObject> labelBtn, cameraViewButtons, main_target, fixedSkull_target, joystick;
    engine::Ref<engine::GameObject> fixedJointDisplayText, hs_guidance, jc_guidance, playground_guidance;
    engine::Ref<engine::GameObject> screenName, backButtonApplication;

    void Awake() override;

    void HS_btn();
    void TypesOfJointsBtn();
    void Joint_btn();
    void PlaygroundBtn();
    void CamReset();
    void HS_to_main_backbtn();
    void JC_to_main_backbtn();
    void Screens_to_JC_backBtn();
    void QMain_To_Main();
    void QScreens_To_QMain();
    void ResetBtn();
    void EnableQuiz1();
    void EnableQuiz2();
    void EnableQuiz3();
    void Main_Quiz_screen();
    void CheckDisplayToggle();
    void InstructionStarted();
    void ResetWholeSceneForInstructions();

    // The back button's code-added listeners replaced by one screen's way back.
    void SetBack(void (ButtonsScript::*step)());
    // The reset button's code-added listeners replaced by one screen's way back.
    void SetReset(void (ButtonsScript::*step)());
    // The fixed-joint text's check added to the label button, after its own toggle; or removed.
    void AddLabelCheck();
    void RemoveLabelCheck();
    void SetSlider(float value);
    engine::Text* ScreenTitle() const;
    // The labels now in sight shown or hidden as the label button last left them; the button hidden
    // where none is in sight.
    void LabelsAsTheButtonSays();
    // A joint-type screen opened from its label: the labelled skeleton's help goes with the labels.
    void JointScreenShown();

  private:
    enum class Help { None, Skeleton, Joints, Playground };
    // The clean-up every screen operation begins with; each flag keeps one part of it out.
    struct Prologue {
        bool clearReset = true, hideTitle = true, hideJoystick = true, hideFixedText = true;
    };
    void Begin(Prologue p);
    void ShowHelp(Help which);
    void ParentsShown();
    void BackHidden();
    // The main screen's parent buttons, backdrop and zoom; the skeletons' sets hidden.
    void MainScreen();
    void QuizPanel(int n);
    int labelCheck_ = 0;
};

// The panel of joint-movement buttons that slides up from the bottom of the screen, and its arrow.
class DropDownScript : public Lab::Thin<DropDownScript, engine::Behaviour, "DropDownScript"> {
  public:
    float dropdown_startpos_y = 58;
    float dropdown_endpos_y = 370;
    engine::Ref<ButtonsScript> buttonsScript;
    bool isDropDown = false;
    float upwardRot = -90;
    float downwardRot = 90;
    engine::Ref<engine::Button> dropDownButton;

    void Awake() override;
    void DropDownToggle();
    void DropDown_Up();
    void DropDown_Down();
    void Dropdown_Reset();
    void ButtonRotateUp();

  private:
    void Arrow(float z);
    void Slide(float y);
};

// A joint label on the labelled skeleton: a press on it opens its joint's screen.
class LabelScript : public Lab::Thin<LabelScript, engine::Behaviour, "LabelScript"> {
  public:
    engine::Ref<engine::GameObject> screenToShow;
    std::vector<std::string> names{"Ball & Socket Joint", "Hinge Joint", "Pivot Joint", "Fixed Joint"};
    engine::Ref<engine::Text> screenNameText;

    void Awake() override;
    void OnMouseDown() override;
};

}  // namespace Body_Movement
