#pragma once
// The hand and neuron views: a first click on the hand flies the camera along its path while the
// skin fades, a second brings it back and shows two connected neurons; a click there opens the
// neuromuscular junction, a click on the detailed neuron moves it next to a second one; cross
// buttons step back.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/biology/control_and_coordination/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Camera;
class Material;
class Text;
}  // namespace engine

namespace ControlAndCoordination {

class HandMovement2;

class Camera_AnimationScript
    : public Lab::Thin<Camera_AnimationScript, engine::Behaviour, "Camera_AnimationScript"> {
  public:
    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::GameObject> ResetPositionTransform;
    engine::Ref<engine::Animator> anim;
    engine::Ref<CameraSwitch> cameraSwitchScript;
    void CameraAnimation();
    void ReturnCamera();
    void AnimatorSetoff();
    void AnimatorSettOn();
};

class Hand_Movement : public Lab::Thin<Hand_Movement, engine::Behaviour, "Hand_Movement"> {
  public:
    std::shared_ptr<engine::Material> SkinMaterial;
    engine::Ref<HandMovement2> HandMovement2Script;
    engine::Ref<engine::GameObject> bioLab, SimulationLab;
    engine::Ref<Camera_AnimationScript> CameraAnimationScript;
    engine::Ref<engine::Animator> anim;
    int mouseCount = 0;
    engine::Ref<CameraSwitch> CameraSwitchScript;
    engine::Ref<engine::GameObject> cameraButtonsParent, tabsContainer, SliderParent;
    engine::Ref<engine::GameObject> ToggleButton, backButton, SubHeading;
    engine::Ref<engine::Animator> animOfCamera;
    engine::Ref<engine::Text> SubheadingText;

    void Start() override { mouseCount = 0; }
    void OnMouseDown() override;
    void FadeAnimationOfhand();
    void ReturnFade();
    void RemoveTabsAndall();
    void ReturnEverything();
    void ONMaterialReset();
    void InvokingAnim();
    // The skin's alpha lives in its (shared) material: leaving the scene or the app makes it opaque.
    void OnApplicationQuit() override { ONMaterialReset(); }
    void OnDestroy() override { ONMaterialReset(); }
};

class HandMovement2 : public Lab::Thin<HandMovement2, engine::Behaviour, "HandMovement2"> {
  public:
    engine::Ref<engine::GameObject> nerveDouble, hand;
    engine::Ref<engine::Button> CrossNeuron1;
    void OnMouseDown() override { ShowNeurons(); }
    void ShowNeurons();
};

class Hand_Transition_to_nerve
    : public Lab::Thin<Hand_Transition_to_nerve, engine::Behaviour, "Hand_Transition_to_nerve"> {
  public:
    engine::Ref<engine::GameObject> hand1, hand2, nerveJoindgameobject, BiolabSimulation;
    engine::Ref<engine::Button> CrossNervebutton;
    void OnMouseDown() override;
};

class Neuron_Next : public Lab::Thin<Neuron_Next, engine::Behaviour, "Neuron_Next"> {
  public:
    engine::Ref<engine::GameObject> NeuronNerveDouble, Detailedneuron1, SimulationLab;
    engine::Ref<engine::Button> CrossButton, crossButton2, backbutton1;
    engine::Ref<CameraSwitch> camerSwitchScript;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Text> SubheadingText;
    void OnMouseDown() override;
};

class Detailed_neuron2 : public Lab::Thin<Detailed_neuron2, engine::Behaviour, "Detailed_neuron2"> {
  public:
    engine::Ref<engine::GameObject> target, Neuron1, Neuron2, RetainPosition;
    engine::Ref<engine::Button> Cross2Neuron;
    engine::Ref<engine::Behaviour> OutlieScriptreference;
    engine::Vector3 initPos;
    void Start() override;
    void OnMouseDown() override;
    void ResetNeuron();
};

class Back_neurons : public Lab::Thin<Back_neurons, engine::Behaviour, "Back_neurons"> {
  public:
    engine::Ref<engine::GameObject> HandFolder, DetailedNeuronDoubelForlder, Detailedneuron1, Detailedneuron2,
        Position_Retain_Hand, Position_retain_NeuronDetailed;
    engine::Ref<ControlAndCoordination::Hand_Movement> Hand_Movement;
    engine::Ref<Detailed_neuron2> Detailedneuron2Script;
    engine::Ref<engine::Text> SubheadingText;  // named again on the way back to the neurons
    void Cross1Called();
    void Cross2Called();
    void Back_Neuron_Called();

  private:
    void RetainDetailed();
};

}  // namespace ControlAndCoordination
