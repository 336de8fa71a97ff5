#pragma once
// The module's frame: the one back button that steps back a level from whatever is showing (a
// detail view to its activity, an activity to the tab bar, the tab bar to the first screen), the
// reset, the UI manager, the instructions button and lock-down, and three small object scripts.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/control_and_coordination/LabFrame.h"
#include "experiments/kit/common/TagSetter.h"
#include "experiments/kit/labframe/TabbedLabUI.h"
#include "framework/instructions/InstructionEnhancer.h"

namespace engine {
class Animator;
class Button;
class Sprite;
class Text;
}  // namespace engine

namespace ControlAndCoordination {

class AnimationControlScript;
class AnswerAssesmentControl;
class Hand_Movement;
class QuestionsNextPlay;
class Reflex_Videos_script;

class Back_Button_Functioning
    : public Lab::Thin<Back_Button_Functioning, engine::Behaviour, "Back_Button_Functioning"> {
  public:
    // tab bar
    engine::Ref<engine::GameObject> AnimalChildTab, PlantChildTab;
    std::vector<engine::Ref<engine::GameObject>> ChildTabs;
    std::vector<engine::Ref<engine::Button>> AllTabs;
    engine::Ref<engine::GameObject> TabsContainer;
    engine::Ref<engine::Button> StructureOfNeuronTabManagerButton, BrainTabManager;
    engine::Ref<engine::GameObject> backToFirstScreen;
    // brain
    engine::Ref<engine::GameObject> BrainParent, BrainParentUiObject, Brainfirstscreen, BrainWithBody,
        brainWithColourfulLobes, BrainColourFulLobes2, BiolabSetup, SimulationLab, subHeading;
    engine::Ref<engine::Button> Cross1Brain, ToggleLabelsButton;
    engine::Ref<engine::Text> subHeadingText;
    // brain quiz
    engine::Ref<engine::GameObject> brainForActivity, QuestionsPanel, Answerpanel,
        CameraPositionsButtonsParent, CameraSliderParent;
    engine::Ref<engine::Button> HintFoActivity, Cross1Activity, submitButton;
    engine::Ref<QuestionsNextPlay> QuestionNextPlayScript;
    engine::Ref<AnswerAssesmentControl> AnswerAssesmentControlScript;
    engine::Ref<MouseMovement> MouseMovementScript;
    // neurons
    engine::Ref<engine::GameObject> StructureOfNeuronParent, HandObject, neuronDoubleObject,
        DetailedNeuronObject;
    engine::Ref<engine::Button> cross1StructureOfNeuron, cross2StructureOfNeuron;
    engine::Ref<Hand_Movement> handMovementScript;
    // reflex
    engine::Ref<engine::GameObject> ReflexactionParent, ReflexactionUI, FireSetup, reflexVideoParent,
        TextTabReflexVideos, PreviosButtonReflexVideos;
    std::vector<engine::Ref<engine::GameObject>> VideosReflex, Part3Videos;
    engine::Ref<engine::GameObject> Burner, DryIcePrefab, Flames, RetainPositionBurner, RetainPositionDryice,
        RetainPositionFlames;
    engine::Ref<engine::Button> Slowmotionbutton;
    std::shared_ptr<engine::Sprite> SlowmotionOffImage;
    engine::Ref<engine::Animator> HandAndimator;
    engine::Ref<ControlAndCoordination::AnimationControlScript> AnimationControlScript;
    engine::Ref<Reflex_Videos_script> reflexVideoScriptReference;
    // plants
    engine::Ref<engine::GameObject> PlantsParent, PlantsUI;
    std::vector<engine::Ref<engine::GameObject>> PlantsVideos;
    // camera
    engine::Ref<CameraSwitch> CameraSwitchScript;
    engine::Ref<engine::GameObject> MainCamera;
    // the depth of the last step back: 1 an activity left to the tab bar, 2 a detail view left
    int i = 0;

    void OnBackButtonCalled();
    void OnPressI_For_Instruction();
    void OnResetButtonPressed();
    void BackNeuronCalled1();
    void BackReflexcalled();
    void BackBrainColourfulcalled();
    void PlantsBackCalled();
    // Steps back until no activity is open, for a tab that opens another: the way back leaves an
    // activity's top screen (the brain's first screen, the hand, the reflex bench) under the tab bar.
    void LeaveActivity();
    // Whether a press steps back a level: something is open over the top screen (an activity, or a
    // row of buttons).
    bool CanStepBack() const;

  private:
    bool ActivityShown() const;
    bool BackFromNeurons();
    bool BackFromBrain();
    bool BackFromReflexBench();
    bool BackFromReflexVideos(bool full);
    bool BackFromPlants();
    void BackFromTabBar();
    void RestoreTabColour(const engine::Ref<engine::Button>& b);
    void FrontAt(float fov);
    void ReturnStimuli();
};

// The tab bar: the kit's tabbed lab, its two tabs and their rows laid out in the scene (a tab opens
// its row and closes the other); a browser build hides the back button.
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> guidancePanel;
    void DisabelAllGuidance();

  protected:
    // The back button shows only where it steps back: on the top screen with no row open it would
    // do nothing.
    void EachFrame() override;
};

class Zelk_Script : public Lab::Thin<Zelk_Script, engine::Behaviour, "Zelk_Script"> {
  public:
    std::vector<engine::Ref<engine::Button>> TabsParents, ChildTabs;
    engine::Ref<engine::GameObject> CameraPositionsParent, Sliderparent, BackButton;
    void IbuttonClickedInstructions();
};

class InstructionManageScrpit
    : public Lab::Thin<InstructionManageScrpit, engine::Behaviour, "InstructionManageScrpit"> {
  public:
    std::vector<engine::Ref<engine::Button>> AllButtons;
    std::vector<engine::Ref<engine::GameObject>> ColliderObjects, BoxColliderobjects;
    void OnInstructionsCalled();
};

class ObjectToggle : public Lab::Thin<ObjectToggle, engine::Behaviour, "ObjectToggle"> {
  public:
    bool activeStatus = true;
    void Start() override;
    void MakeObjectToggle();
};

class SetTagForThisObject : public Lab::Thin<SetTagForThisObject, kit::TagSetter, "SetTagForThisObject"> {};

class ChildActive : public Lab::Thin<ChildActive, engine::Behaviour, "ChildActive"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> Children;
    void OnEnable() override { kit::ShowAll(Children, true); }
};

// The framework's card editor (its insert and delete refuse an index outside the list).
class InstructionEnhancer
    : public Lab::Thin<InstructionEnhancer, framework::InstructionEnhancer, "InstructionEnhancer"> {};

}  // namespace ControlAndCoordination
