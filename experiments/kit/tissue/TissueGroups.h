#pragma once
// The animal half of the tissue explorers: the four tissue groups (epithelial, connective,
// muscular, nervous) opened from a tab panel, the type selectors inside them that put the type's
// images or model in place of the lab and name it, and the one back button that closes whatever
// group is open and, at the top, returns from the tab panel to the parent button. Which group is
// open is read from the scene (its container shows), not kept.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/tissue/InstructionHooks.h"
#include "experiments/kit/tissue/TissueProfile.h"
#include "experiments/kit/tissue/TissueSlide.h"

namespace engine {
class Button;
class Camera;
class Component;
}  // namespace engine

namespace kit {

class OrbitZoomCamera;
class ViewSwitch;

// The caption over a type's content.
class TopicCaption : public engine::Behaviour {
  public:
    engine::Ref<engine::Component> displayText;
    void ChangeText(const std::string& topicName);
};

class TissueBackButton : public engine::Behaviour {
  public:
    TissueProfile settings;
    engine::Ref<engine::GameObject> SimulationLab, BioLab;
    engine::Ref<ViewSwitch> CameraSwitch;
    engine::Ref<engine::GameObject> Epithilial, connective, muscular, nervous;  // the group containers
    std::vector<engine::Ref<engine::GameObject>> ModelsEpithilial, modelsConnective;
    engine::Ref<engine::GameObject> ModelMuscular, nervousModel, TopPanel, tabsContainer, Child_TopPanel;
    engine::Ref<TissueSlide> Epithilial0, Epithelial1, Epithelial2, Epithelial3, Epithelial4;
    engine::Ref<TissueSlide> EpithelialForComplex1, EpithelialForComplex2, EpithelialForFluid1, EpithelialForFluid2;
    engine::Ref<engine::GameObject> Eye1Epithelial, Eye2Epithelial, Eye3Epithelial, Eye4Epithelial, Eye5Epithelial,
        Eye1ForComplex, Eye2ForComplex, EyeForFluid1, EyeForFluid2;
    std::vector<engine::Ref<engine::Button>> Cross_Muscular, back_epithelial, back_Connective, back_nervous;
    engine::Ref<engine::Button> ParentAnimalTissue;
    std::vector<engine::Ref<engine::Button>> ChildAnimalTissue;  // 0 epithelial, 1 connective, 2 muscular, 3 nervous
    int i = 0;  // 1 once a group has been closed
    // The plant explorer's copy only: the orbit camera whose wheel the scroller buttons switch, and
    // the models and panels that also count as a group being open.
    engine::Ref<OrbitZoomCamera> MouseMovement;
    engine::Ref<engine::GameObject> nervous_UI;
    std::vector<engine::Ref<engine::GameObject>> modelsConnective_Images, Muscles3dModels;

    void Start() override;
    void Onpressed_BackButton();
    void On_Click_I_for_Instrction();
    void OnPresses_Exit_NervousImage();
    void OnpressedScroller_before();
    void OnpressedScroller_after();

  private:
    bool AnyShown(const std::vector<engine::Ref<engine::GameObject>>& list, int count) const;
    void Clicks(const std::vector<engine::Ref<engine::Button>>& list, int count, const char* listName);
    void Hide(const std::vector<engine::Ref<engine::GameObject>>& list, int count, const char* listName);
    void RestoreColour(engine::Button* button);
    void RestoreChild(int index);
    std::vector<std::pair<const engine::Button*, engine::Color>> startColours_;  // restoresStartColour
    void FrontView();
    void BackToSimulationLab();
    void CloseEpithelial();
    void CloseConnective();
    void CloseMuscular();
    void CloseNervous();
};

// What one type selector names: its caption and whether its press advances the instructions.
struct TissueTypeKind {
    const char* caption;
    bool advancesInstructions;
};

namespace tissue_types {
inline constexpr TissueTypeKind kAerolar{"Aerolar", false};
inline constexpr TissueTypeKind kFibrous{"Fibrous", true};
inline constexpr TissueTypeKind kAdipose{"Adipose", false};
inline constexpr TissueTypeKind kSkeletal{"Skeletal", true};
inline constexpr TissueTypeKind kCardiac{"Cardiac Muscles", true};
inline constexpr TissueTypeKind kSkeletalMuscles{"Skeletal Muscles", false};
inline constexpr TissueTypeKind kSmooth{"Smooth Muscles", false};
}  // namespace tissue_types

// A clickable tissue type: the press hides the lab, its controls, the group's type list and the
// type's 3D object, shows the type's content (images or a model) with the cross button, turns the
// camera to the front and names the type in the caption.
class TissueTypeSelector : public engine::Behaviour {
  public:
    TissueProfile settings;
    engine::Ref<engine::GameObject> LabGameobject, cameraView, reset_, backbutton, Top_Panel, CrossButton, Types,
        tabManager, toggleLabelButton;
    engine::Ref<engine::GameObject> typeObject;  // the type's 3D object ("Skeletal_3d", "Model_"...)
    engine::Ref<engine::GameObject> content;     // what shows instead ("Images_Panel" or "Model_")
    engine::Ref<engine::GameObject> mainCamera;  // carries the view switch
    engine::Ref<TopicCaption> topicDisplay;
    engine::Ref<InstructionHook> animalTissueInstructionControl;  // may be unset
    engine::Ref<engine::Camera> MainCamera;

    void OnMouseDown() override;
    // The selection without the instruction hook.
    void SetElements();
    const TissueTypeKind& kind() const { return kind_; }

  protected:
    // Each selector class of a frame names its kind in its constructor.
    void UseKind(const TissueTypeKind& kind) { kind_ = kind; }

  private:
    TissueTypeKind kind_ = tissue_types::kAerolar;
};

// The nervous group's button: the lab and its controls go, the cross button comes; no caption.
class NervousSelector : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> LabGameobject, cameraView, reset_, backbutton, Top_Panel, CrossButton;
    void onpressed_Nervous();
};

// The small handlers of the complex epithelium and skeletal connective screens.
class ComplexEpithelialScreens : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Human_Skeleton, KneeImage, types, Camera_Controls, BackButton_main, reset_;
    std::vector<engine::Ref<engine::GameObject>> Models_complex_epithilial;

    void Onpressed_properConnective();
    void OnpressedSkeletal();
    void Onpressed_KneeImage();
    void Onpressed_SKeletal_Image();
    void Onpressed_BackButton();
};

}  // namespace kit
