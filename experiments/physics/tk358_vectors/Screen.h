#pragma once
// The board's screen: the frame (tab buttons, reset, the tab bar that slides away when the camera
// zooms in, the guided tour of instruction cards that unlocks the controls one at a time) and the
// two tabs' side (the load sliders, the result drawing, measure and formula, the unknown-mass quiz).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/kit/camera/CameraWatchers.h"
#include "experiments/physics/tk358_vectors/LabFrame.h"

namespace engine {
class Animator;
class AnimatorController;
class Button;
class InputField;
class Slider;
class Text;
}  // namespace engine
namespace framework {
class InstructionsManager;
}

namespace TK358_Vectors {

class Scale;
class Protractor;
class BalancedData;
class VectorCalculations;

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    engine::Ref<engine::Button> unknownMassMiddleTabButton, unknownMassRightTabButton;
    engine::Ref<engine::Button> formulaButton, resetButton, backButton;
    // Element 0 the zoom hint, element 1 the orbit hint.
    std::vector<engine::Ref<engine::GameObject>> instructions;
    engine::Ref<engine::Button> instructionButton;
    engine::Ref<framework::InstructionsManager> instructionsManager;
    std::shared_ptr<engine::AnimatorController> tabsInController, tabsOutController;
    engine::Ref<engine::Animator> tabsAnimator;
    engine::Ref<engine::GameObject> tabsInImage, tabsOutImage;
    // The two tabs' apparatus (the one shown is the tab open).
    engine::Ref<engine::GameObject> middleApparatus, rightApparatus;
    // The view buttons and the zoom controls the tour locks.
    std::vector<engine::Ref<engine::Button>> viewButtons;
    engine::Ref<engine::Button> zoomInButton, zoomOutButton;
    engine::Ref<engine::Slider> zoomSlider;

    void Awake() override;
    // Guided mode: the tour's start button is hidden (the tour of cards is running).
    static bool Guided();
    void Reset();
    void ResetContextualHelp();
    void ResetTabsPos();
    void ShowTabs();
    void HideTabs();
    void ShowHideTabs();
    void OnClickInstruction();
    void ObjectiveNextClick();
    void LeftViewButton();
    void ShowNextInstructionLeftSlider1();
    void ShowNextInstructionRightSlider();
    void ShowNextInstructionLeftSlider2();
    void ShowNextInstructionMiddleSlider();
    // The hint of the lesson, by its place (0 zoom, 1 orbit).
    void ShowHint(int k, bool on);

  private:
    engine::Vector2 tabsRest_;
    bool tabsOut_ = false;
    bool MiddleOpen() const;
    bool RightOpen() const;
};

// The tour's zoom card moves on at the first wheel notch forward (or the zoom hint's button), once.
class CameraZoom : public Lab::Thin<CameraZoom, kit::CameraZoomWatcher, "CameraZoom"> {
  public:
    void ZoomedByButton();

  protected:
    // Only the zoom card of the tour waits for the wheel; elsewhere a notch only zooms.
    bool Seen() const override;
    engine::GameObject* HintObject(int k) const override;
};

// The tour's orbit card moves on when a drag begun on the bench is let go (or the orbit hint's
// button): the release of a press on a control (the zoom hint's button that brought the card up)
// is no orbit.
class CameraOrbit : public Lab::Thin<CameraOrbit, kit::CameraOrbitWatcher, "CameraOrbit"> {
  public:
    void Update() override;
    void OrbitedByButton();

  protected:
    bool Seen() const override;
    engine::GameObject* HintObject(int k) const override;
    void OrbitDone() override;
    void DisableCamera() override;

  private:
    bool pressOnBench_ = false;
};

class VectorUIManager : public Lab::Thin<VectorUIManager, engine::Behaviour, "VectorUIManager"> {
  public:
    engine::Ref<Scale> scale;
    engine::Ref<Protractor> protractor;
    engine::Ref<BalancedData> balancedData;
    engine::Ref<VectorCalculations> vectorCalculations;
    engine::Ref<engine::GameObject> unknownMassMiddleUI, unknownMassRightUI;
    engine::Ref<engine::Slider> leftSlider, rightSlider, leftSlider_R, middleSlider;
    int leftSliderValue = 0, rightSliderValue = 0, leftSliderValue_R = 0, middleSliderValue = 0;
    engine::Ref<engine::Text> leftSliderValueText, rightSliderValueText, leftSliderValueText_R, middleSliderValueText;
    std::vector<float> yOffsets;
    engine::Ref<engine::GameObject> showParallelogramPanel, showParallelogramPanelRight;
    engine::Ref<engine::Button> showParallelogramButton, showParallelogramRightButton;
    engine::Ref<engine::GameObject> measureButtonObject, measurePanel, formulaPanel, messagePanel, quizPanel;
    engine::Ref<engine::InputField> answerText;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::GameObject> correct, correctMass, incorrect;
    // Shown when the answer is no number at all (the answer is not judged; the student types again).
    engine::Ref<engine::GameObject> notANumber;
    engine::Ref<engine::Text> correctMassText;
    bool isContextualHidden = false, isContextualHidden1 = false, isContextualHidden2 = false,
         isContextualHelp3 = false;

    void Awake() override;
    void OnClickUnknownMassMiddle();
    void OnClickUnknownMassRight();
    void TurnOnUIPropertiesForMiddleTab();
    void TurnOnUIPropertiesForRightTab();
    void OnLeftSliderValueChanged();
    void OnRightSliderValueChanged();
    void OnLeftSliderValueChanged_R();
    void OnMiddleSliderValueChanged();
    void ShowHideParallelogram();
    void ShowParallelogramForRightTab();
    void EnableQuizPanel();
    void OnClickMeasureButton();
    void OnClickFormulaButton();
    void OnClickSubmitForMiddleQuiz();
    void ResetSliderProperties();
    void DisableAllPanels();

  private:
    void Label(engine::Slider* s, int& mirror, engine::Text* label);
};

// Locks or frees a control (a missing one is left alone).
void Interactable(const engine::Ref<engine::Button>& b, bool on);
void Interactable(const engine::Ref<engine::Slider>& s, bool on);
// The main camera's field of view, and the zoom slider with it.
void SetFieldOfView(float degrees);
void SetZoom(float degrees);
// The front view of the lab's camera.
void FrontView();
// Switches the orbit camera on the main camera on or off.
void OrbitCameraOn(bool on);

}  // namespace TK358_Vectors
