#pragma once
// The electron-flow bench: a battery, a bulb, three resistors and a copper or aluminium wire whose
// cut-away views show the electrons, still without the battery and drifting with it at the chosen
// resistor's pace; an atom view whose electrons orbit and hop between atoms; the conventional
// current's arrow; and its guided tour.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "experiments/physics/electric_current/LabFrame.h"

namespace engine {
class Collider;
class Light;
class Material;
class PostProcessProfile;
class Renderer;
}  // namespace engine

namespace ElectricCurrent {

enum class ConductorType { Copper = 0, Aluminium = 1 };
const char* NameOf(ConductorType c);

// The resistors: 10, 15 and 20 ohm (index 0, 1, 2).
// The bulb's intensity with a resistor and a conductor (range 0.6 whenever it is lit).
float BulbIntensity(int resistor, ConductorType conductor);

class AppManager : public Lab::Thin<AppManager, engine::Behaviour, "AppManager"> {
  public:
    std::vector<engine::Color> conductors{{0.85f, 0.5f, 0.22f, 1}, {0.78f, 0.8f, 0.84f, 1}};  // in type order
    ConductorType typeOfConductor = ConductorType::Copper;
    engine::Ref<engine::GameObject> beforeResistorContainer, afterResistorContainer;
    engine::Ref<engine::Light> Halogen_light;
    engine::Ref<engine::GameObject> battery, flowArrow, wire, bulbGlass;
    engine::Ref<engine::Component> cableNamingText;
    int i = 1;
    engine::Ref<engine::GameObject> resistorSelector, voltageValue, currentValue, voltage, current;
    engine::Ref<engine::GameObject> changeConductorButton, resetButton, backButton, copperAtom, aluminiumAtom;
    engine::Ref<engine::GameObject> motorBenchButton;  // the way to the module's other bench
    engine::Ref<engine::GameObject> resistor150ohm, resistor330ohm, resistor430ohm;
    bool isResistor10 = false, isResistor15 = false, isResistor20 = false;
    engine::Ref<engine::GameObject> beforeCWithoutB, beforeCWithB, afterCWithoutB, afterCWithB;
    engine::Ref<engine::GameObject> beforeAWithoutB, beforeAWithB, afterAWithoutB, afterAWithB,
        electronsInsideResistor;
    float electronsSpeed = 0, electronsSpeedInR10 = 0.4f, electronsSpeedInR15 = 0.2f,
          electronsSpeedInR20 = 0.1f;
    engine::Ref<engine::GameObject> resistor10Button, resistor15Button, resistor20Button;
    engine::Ref<engine::GameObject> convectionalFlowB, hideconvectionalFlowB;
    // 169/255: the unselected tint on the 0-to-1 scale (a channel of 169 would leave it untinted).
    engine::Color greyColor{169 / 255.f, 169 / 255.f, 169 / 255.f, 1}, colorOrange{1, 0.64f, 0, 1};
    bool bulbLit = false;

    void Start() override;
    void Update() override;
    void ChangeConductor();
    void ElectronsByConductor();
    void ChangeBulbIntensityRange();
    void ClickResistorOne();
    void ClickResistorSecound();
    void ClickResistorThird();
    void ResistorUnclick();
    void RemoveResistorFromCoil();
    void Reset();
    void ResetContextualHelp();
    bool BatteryAttached() const;
    bool AnyResistor() const { return isResistor10 || isResistor15 || isResistor20; }

  private:
    void SelectResistor(int r);
    void ShowContainersOf();
};

class AppUI : public Lab::Thin<AppUI, engine::Behaviour, "AppUI"> {
  public:
    void ShowConventionCurrent();
    void HideConvectionalFlow();
};

class ElectronsMove : public Lab::Thin<ElectronsMove, engine::Behaviour, "ElectronsMove"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> electrons;
    void Update() override;
};

class ElectronsCollisionCheck
    : public Lab::Thin<ElectronsCollisionCheck, engine::Behaviour, "ElectronsCollisionCheck"> {
  public:
    engine::Ref<engine::GameObject> startingPos;
    void OnTriggerEnter(engine::Collider* other) override;
};

class Electron : public Lab::Thin<Electron, engine::Behaviour, "Electron"> {
  public:
    bool rotate = true;
    float rotationSpeed = 90;
    engine::Ref<engine::GameObject> defaultPosition;
    void Start() override { rotate = true; }
    void Update() override;
};

// The atom view: every `timeInterval` the electrons leave their atoms for the slots of the atoms a
// random permutation names, in 2 s, and orbit again.
class ElectronController : public Lab::Thin<ElectronController, engine::Behaviour, "ElectronController"> {
  public:
    bool isBulbOn = false;
    float timeInterval = 4;
    std::vector<engine::Ref<engine::GameObject>> atoms;  // each atom's children are its electrons
    std::vector<int> distinctRandomNumber;
    float elapsedTime = 0;
    bool called = false;
    void Start() override;
    void Update() override;
    void MovementDemo();

  private:
    std::vector<std::vector<engine::Ref<engine::GameObject>>> electrons_, slots_;
    int pending_ = 0;
    void Orbit(bool on);
};

class BatteryMove : public Lab::Thin<BatteryMove, engine::Behaviour, "BatteryMove"> {
  public:
    bool batteryAttached = false, isBatteryClicked = false;
    engine::Ref<engine::GameObject> batteryObject, batteryStartPos;
    // Where the battery rests on its contact: a drag slides it between its start and here, no further
    // (through the contact onto the wire, or off the bench). None: unbounded.
    engine::Ref<engine::GameObject> batterySeatPos;
    float yPosition = 0, zPosition = 0;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    engine::GameObject* GetClickedObject();

  private:
    bool mouseState_ = false;
    engine::Ref<engine::GameObject> target_;
    engine::Vector3 screenSpace_, offset_;
    void Tint(engine::Color c);
};

class WireClickBefore : public Lab::Thin<WireClickBefore, engine::Behaviour, "WireClickBefore"> {
  public:
    bool isWireClickBefore = false;
    void OnMouseDown() override { Press(); }
    void Press();
    void DisableContainer();
};

class WireClickAfter : public Lab::Thin<WireClickAfter, engine::Behaviour, "WireClickAfter"> {
  public:
    bool isWireClickAfter = false;
    void OnMouseDown() override { Press(); }
    void Press();
    void DisableContainer();
};

// A press shows all the parts of its object (renderers and colliders, inactive ones too) while
// its own mesh is not seen, and hides them (the colliders stay, so it can be pressed again) while
// it is; it starts hidden. Showing it is the tour's look-inside-the-wire step too.
class OnclickAction : public Lab::Thin<OnclickAction, engine::Behaviour, "OnclickAction"> {
  public:
    engine::Ref<engine::Renderer> meshRenderer;
    void Start() override;
    void OnMouseDown() override { Press(); }
    void Press();
    void Enable();
    void Desable();
    // Its own mesh is drawn and inside the view of some camera.
    bool Seen() const;
};

// Turns `battery` about the downward axis through its own pivot by the pointer's horizontal drag.
class RotateBattery : public Lab::Thin<RotateBattery, engine::Behaviour, "RotateBattery"> {
  public:
    float rotationSpeed = 0.5f;  // degrees per pixel
    engine::Ref<engine::GameObject> battery;
    void OnMouseDown() override;
    void OnMouseDrag() override;

  private:
    float lastX_ = 0;
};

// Keeps physics layers 2 and 8 apart while it lives; the setting is the physics world's, so it is
// put back as it was when the object goes.
class Battery : public Lab::Thin<Battery, engine::Behaviour, "Battery"> {
  public:
    void Start() override;
    void OnDestroy() override;

  private:
    bool set_ = false, was_ = false;
};

class MouseHoverOnSpriteCopper
    : public Lab::Thin<MouseHoverOnSpriteCopper, engine::Behaviour, "MouseHoverOnSpriteCopper">,
      public engine::IPointerEnterHandler,
      public engine::IPointerExitHandler {
  public:
    engine::Ref<engine::GameObject> copperAtomCentre;
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;
};

class MouseHoverrOnAluminium
    : public Lab::Thin<MouseHoverrOnAluminium, engine::Behaviour, "MouseHoverrOnAluminium">,
      public engine::IPointerEnterHandler,
      public engine::IPointerExitHandler {
  public:
    engine::Ref<engine::GameObject> aluminiumAtomCentre;
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;
};

// The electron-flow bench's guided tour: twelve steps, each moved on only by the control of the step
// shown.
class InstructionDataScriptCurrent
    : public Lab::Thin<InstructionDataScriptCurrent, engine::Behaviour, "InstructionDataScriptCurrent"> {
  public:
    enum class Step {
        Objective,
        LeftView,
        FrontView,
        Zoom,
        Orbit,
        WireClick,
        BatteryDrag,
        Resistor10,
        Resistor15,
        ConventionalFlow,
        ChangeConductor,
        Done
    };
    engine::Ref<engine::GameObject> objectivePanel, cameraLeftClickI, cameraFrontClickI, cameraZoomInOutI,
        cameraOrbitI, wireClickFirstI, batteryDragI, resistorFirstClickI, resistorSecoundClickI,
        conventionalFlowI, changeConductorClickI, instructionDoneMI, instructionImage, instructionButton,
        exitInstructionMode;
    engine::Ref<engine::RectTransform> objectiveTransform;
    engine::Ref<engine::GameObject> batteryObject, batteryMovePos, wireColBefore, wireColAfter, mainCam;
    engine::Ref<engine::GameObject> frontViewButton, leftViewButton, rightViewButton, topViewButton;
    // The volume on postProcessVolume takes the tour's look when the tour starts.
    std::shared_ptr<engine::PostProcessProfile> normalProfile, instructionModeProfile;
    engine::Ref<engine::GameObject> postProcessVolume;
    bool isInstructionClick = false, isScrollingInstruction = false, isScroll = false;

    void Update() override;
    void InstructionClick();
    void ObjectiveNextClick();
    void CameraZoomClick();
    void CameraOrbitClick();
    void WireClickInstruction();
    void DragBatteryInstruction();
    void ExitInstructionMode();
    void LeftViewChosen();
    void FrontViewChosen();
    bool Complete(Step s);
    Step current() const { return step_; }
    bool InStep(Step s) const { return isInstructionClick && step_ == s; }

  private:
    Step step_ = Step::Objective;
    void Enter(Step s);
    void Leave(Step s);
    engine::GameObject* HintOf(Step s) const;
    void SetOrbit(bool on);
};

}  // namespace ElectricCurrent
