#pragma once
// The motor bench: a rectangular coil ABCD on an axle between magnets, turned by a battery in its
// holder, with a speed meter, current, field and motion arrows and the labels of the coil side in
// motion and of the current's path. One implementation for every module that has the bench; a
// module binds each class under its own scene name (kit::Thin) and hands it its MotorProfile.
//
// The classes find each other through Motor(), the scene's one set of parts (each sets its slot
// when it awakes and clears it when it goes), never through a module's names.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/motor/MotorProfile.h"

namespace engine {
class Animator;
class Button;
class Material;
class Mesh;
class PostProcessProfile;
class Component;
class Collider;
class RectTransform;
}  // namespace engine

namespace kit {

// ---- the rules, without a scene ----

// The speed step 1..4: one, plus one for each of the 12 V battery, the large coil, the large magnets.
int MotorSpeedStep(bool twelveVolt, bool largeCoil, bool largeMagnets);
// How long the labels stay dark after a side passes, per speed step.
float LabelDelayOf(int step);

// What the display shows when a coil side passes, from the side, the magnets and the current.
struct CoilDisplay {
    std::string path;    // "ABCD" or "DCBA"
    std::string motion;  // "AB" or "DC"
    bool coilArrows1;    // the "_1" coil arrows (else the "_2" ones)
    bool circuitArrow1;  // the reversed-current circuit arrow (else the normal one)
    bool clockwise;      // the sense of rotation
    std::string code;    // the case's two digits, written to the log
};
CoilDisplay DisplayFor(bool sideAB, bool magnetsTurned, bool reversed);

// The guided tour's steps, in the order of the DC motor's tour.
enum class MotorStep {
    Objective,
    LeftView,
    FrontView,
    ZoomIn,
    Orbit,
    HideField,
    ShowField,
    BatteryDrag,
    BatteryRotate,
    MagnetRotate,
    Container,
    Battery12,
    LargeMagnets,
    LargeCoil,
    MagnetsDrag,
    Horseshoe,
    HorseshoeDrag,
    Done
};
// The tour of a profile: eighteen steps, or sixteen without the two field-line steps.
std::vector<MotorStep> MotorTourSteps(const MotorProfile& p);

class MotorScreen;
class MotorRotor;
class MotorField;
class MotorContact;
class CoilSides;
class MotorMagnets;
class MotorDrag;
class BatteryHolder;
class MotorTour;

struct MotorParts {
    engine::Ref<MotorScreen> screen;
    engine::Ref<MotorRotor> rotor;
    engine::Ref<MotorField> field;
    engine::Ref<MotorContact> contact;
    engine::Ref<CoilSides> sides;
    engine::Ref<MotorMagnets> magnets;
    engine::Ref<BatteryHolder> holder;
    engine::Ref<MotorTour> tour;
    engine::Ref<MotorDrag> northDrag, southDrag, horseshoeDrag, batteryDrag;
};
MotorParts& Motor();
// The tour is running (its flag set).
bool MotorInTour();

// A button of a scene object: made (not) interactable, tinted.
void Lock(const engine::Ref<engine::GameObject>& go, bool interactable);
void Tint(const engine::Ref<engine::GameObject>& go, engine::Color c);

// ---- the screen: option buttons, container, pause and reset (a module's UIManagerMotor) ----
class MotorScreen : public engine::Behaviour {
  public:
    MotorProfile settings;
    engine::Ref<engine::GameObject> pauseB, resumeB, resetSceneButton, slowMotionB, backButton;
    engine::Ref<engine::GameObject> lessVoltBButton, moreVoltBButton, smallCoilButton, largeCoilButton;
    engine::Ref<engine::GameObject> barMagnetButton, horshoeMagnetButton, batteryRotateButton,
        containerDownButton;
    engine::Ref<engine::GameObject> motionCurrentFieldName, battery1, smallCoil, largeCoil, barMagnet,
        horshoeMagnet;
    engine::Ref<engine::GameObject> showMagneticFlux, hideMagneticFlux;
    engine::Ref<engine::RectTransform> container;
    engine::Color greyColor{0.6f, 0.6f, 0.6f, 1}, blackColor{0.1f, 0.1f, 0.1f, 1};
    engine::Vector3 batteryPosChanged, batteryRot{0, -90, 0}, batteryStartPos, batteryStartRotation;
    bool nineVoltB = false, twelveVoltB = false, isBatteryRotated = false, isVisible = false;
    bool isSmallCoilS = false, isLargeCoilS = false, isBarMagnet = false, isHorshoeMagnet = false;
    bool isMFluxEnabled = false;
    // The battery's look: the 9 V battery's mesh and material, the 12 V battery's material (given to
    // battery1's first child).
    std::shared_ptr<engine::Mesh> bMesh1, bMesh2;
    std::shared_ptr<engine::Material> bMeshTex1, bMeshTex2;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SmallCoilSelected();
    void LargeCoilSelected();
    void NineVoltBatterySelected();
    void TwelveVoltBatterySelected();
    void BarMagnetSelected();
    void HorshoeMagnetSelected();
    void WhichMagnetSelected();
    void ShowMagneticFlux();
    void HideMagneticFlux();
    void SwapBatteryPolarity();
    void ToggleContainer();
    void InstructionEnableDelay();
    void PauseGame();
    void ResumeGame();
    void SlowSpeed();
    void ResetScene();
    void InvokeReset();
    // The panel, labels and arrows a reset and a battery change hide.
    void HideAllArrows();
};

// ---- the coil's rotation, speed step and needle (MotorRotator) ----
class MotorRotor : public engine::Behaviour {
  public:
    MotorProfile settings;
    float speedM = 0;
    float coilRotationSpeed1 = 60, coilRotationSpeed2 = 120, coilRotationSpeed3 = 200,
          coilRotationSpeed4 = 300;
    engine::Ref<engine::GameObject> needleObject, coilObject, coilStartingRot;
    engine::Ref<engine::GameObject> motionArrowP, motionArrowClockWise, motionArrowAntiC;
    float needleZeroSpeed = 60, needleSpeed1 = 30, needleSpeed2 = 0, needleSpeed3 = -30, needleSpeed4 = -60;
    int speedStep = 1;
    // The hand of the motor rule: its bool "CurrentChanged" follows the current's sense.
    engine::Ref<engine::Animator> handAnimation;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void CoilRotationSpeedCalculation();
    void NeedleTo(float z);
};

// ---- is a magnet in the field (MagneticArea) ----
class MotorField : public engine::Behaviour {
  public:
    MotorProfile settings;
    int magnets = 0;
    bool isMagnetinRange = true;
    bool isHMagnetR = false;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void DisableArrowsMagnetArea();
    // Both bar magnets in the field.
    void BarMagnetsCounted(int count);
};

// ---- the battery's terminals at the contact: the current's sense (CollisionCheck) ----
class MotorContact : public engine::Behaviour {
  public:
    MotorProfile settings;
    bool reverseCurrent = false;
    engine::Ref<engine::GameObject> curruntDurection1, currentDirection2;
    engine::Ref<engine::GameObject> curruntDurectionCoilSmall_1, curruntDurectionCoilSmall_2;
    engine::Ref<engine::GameObject> curruntDurectionCoilLarge_1, curruntDurectionCoilLarge_2;
    engine::Ref<engine::GameObject> smallCoilCArrowP, largeCoilCArrowP;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void DisableArrows();
    // The coil arrows and the circuit arrow of a display case.
    void SetArrows(bool coilArrows1, bool circuitArrow1);
    void SetCircuitArrow();
    engine::GameObject* SelectedCoilArrows() const;
};

// ---- the coil side passing the marker: the two labels (CoilCollisionCheckABCD) ----
class CoilSides : public engine::Behaviour {
  public:
    MotorProfile settings;
    engine::Ref<engine::Component> abcdReferance, motionABCD;
    engine::Ref<engine::GameObject> abcdReferanceObject, motionABCDObject;
    float invokeDelay = 1;
    bool isABCDTrack = false;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void DelayABCD();
    void DelayDCBA();
    // Labels and arrows for the side last passed, by the direction rule.
    void ApplyCase(bool log);
    void ShowLabels(bool on);
};

// ---- the spare needle of the speed meter (CoilSpeedometer) ----
class CoilSpeedometer : public engine::Behaviour {
  public:
    float minAngle = 60, maxAngle = -60, sped = 50;
    void RotateNeedle(float speed, float minA, float maxA);
};

// ---- the magnets' poses, sizes and field lines (MagnetRotation) ----
class MotorMagnets : public engine::Behaviour {
  public:
    MotorProfile settings;
    engine::Ref<engine::GameObject> northPole, sothPole, horshoeMagnet;
    engine::Vector3 originalNorthPoleRotation, originalSouthPoleRotation, originalHorshoeMagnetRotation;
    engine::Vector3 changeNPRotation, changeSPRotation, changeHorshoeMRotation;
    engine::Vector3 magnetScale{1.4f, 1.4f, 1.4f}, magnetOriginalSize{1, 1, 1};
    engine::Vector3 horshoeMScale{1.3f, 1.3f, 1.3f}, horshoeMOriginalSize{1, 1, 1};
    engine::Vector3 magneticFluxRotation, magneticFluxPosition, changeMFRotation, changeMFPosition;
    bool magnetrotationChanged = false, isMagnetRotated = false;
    bool isSmallMagnetS = true, isLargeMagnetS = false;
    engine::Ref<engine::GameObject> originalMagnetRotButton, changedMagnetRotButton;
    engine::Ref<engine::GameObject> smallMagnetButton, largeMagnetButton;
    engine::Ref<engine::GameObject> moreFluxMagneticBar, moreFluxMagneticHorshoe;
    engine::Ref<engine::GameObject> magneticFluxObjectBar, magneticFluxObjectHorshoes, fluxArrows;
    // The hand of the motor rule: its bool "ChangeInMagneticField" follows the magnets' turn.
    engine::Ref<engine::Animator> handAnimation;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ChangeMagnetRotation();
    void OriginalMagnetRotation();
    void ChangeMagnetSize();
    void MagnetOriginalSize();

  private:
    void Turn(bool turned);
};

// ---- the pointer drag of the bar magnets, the horseshoe and the battery ----
class MotorDrag : public engine::Behaviour {
  public:
    enum class Kind { BarMagnet, Horseshoe, Battery, AnyAlongX };
    MotorProfile settings;
    std::string tagName;  // the tag of what it picks
    engine::Ref<engine::GameObject> target;
    engine::Vector3 screenSpace, offset;
    float xPosition = 0, yPosition = 0, zPosition = 0;
    bool _mouseState = false;
    // Bar magnets: the pair and their start positions; the tour's place for the north magnet.
    engine::Ref<engine::GameObject> northMagnet, southMagnet, northMagnetPosition;
    engine::Vector3 northMagnetStartPos, southMagnetStartPos;
    // Horseshoe: the marker of its start, the magnet, the tour's place for it.
    engine::Ref<engine::GameObject> horshoeMagnetStartPos, horshoeMagnet, horshoeMagnetChangedPos;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    virtual Kind kind() const = 0;
    // The clamp after each move.
    void Clamp(engine::GameObject* go) const;
};
class BarMagnetDrag : public MotorDrag {
  public:
    BarMagnetDrag() { tagName = "ClickableMagnets"; }
    Kind kind() const override { return Kind::BarMagnet; }
};
class HorseshoeDrag : public MotorDrag {
  public:
    HorseshoeDrag() { tagName = "ClickableHorhoeMagnet"; }
    Kind kind() const override { return Kind::Horseshoe; }
};
class BatteryDrag : public MotorDrag {
  public:
    BatteryDrag() { tagName = "Clickable"; }
    Kind kind() const override { return Kind::Battery; }
};

// Any "Clickable" object along world x, no clamp, no tour check (the older bench's ClickableMagnets).
class ClickableAlongX : public MotorDrag {
  public:
    ClickableAlongX() { tagName = "Clickable"; }
    Kind kind() const override { return Kind::AnyAlongX; }
};

// ---- the battery's holder: the circuit closed (BatteryMoveMotor) ----
class BatteryHolder : public engine::Behaviour {
  public:
    MotorProfile settings;
    bool isBatteryConnected = false;
    engine::Ref<engine::GameObject> batteryModel, setBatteryPos_2, currentArrowP, smallCoilArrowP,
        largeCoilArrowP;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    engine::GameObject* SelectedCoilArrows() const;
};

// ---- the guided tour and the first-visit key (InstructionDataScript) ----
class MotorTour : public engine::Behaviour {
  public:
    MotorProfile settings;
    engine::Ref<engine::GameObject> componentPanel, instructionBackground, instructionModePanel,
        instructionButton;
    engine::Ref<engine::GameObject> exitInstructionModeButton, objectiveCard, instructionDoneMessage;
    engine::Ref<engine::RectTransform> useCaseObjective;
    engine::Ref<engine::GameObject> cameraViewLeftI, cameraViewFrontI, cameraZoomInI, cameraOrbitI, hideFluxI,
        showFluxI, batteryDragI, batteryRotateI, magnetRotateI, buttonCotainerPanelI, horsheoMagnetI,
        batteryClickI, magnetClickI, coilClickI, magnetsDragI, horshoeMagnetDragI;
    engine::Ref<engine::GameObject> coilSpeedIndicator, mainCam;
    engine::Ref<engine::GameObject> frontViewButton, leftViewButton, rightViewButton, topViewButton;
    engine::Ref<engine::GameObject> zoomInButton, zoomOutButton;
    bool isInstructionClick = false, isNextClickBatteryRot = false, isScrollFuntionClick = false;
    bool isFluxIDone = false, isScroll = false;
    // The look of the bench outside and inside the tour: the volume on postProcessVol takes the
    // tour's profile when the tour starts.
    std::shared_ptr<engine::PostProcessProfile> normalProfile, instructionModeProfile;
    engine::Ref<engine::GameObject> postProcessVol;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void InstructionButtonClick();
    void FluxDelay();
    // From the hints.
    void InstructionAfterObjective();
    void InstructionLeftClick();
    void InstructionFrontClick();
    void MouseScrollInstruction();
    void MouseOrbit();
    void DragBattery();
    void BatteryRotate();
    void MagnetRotate();
    void ClickAdditionslControls();
    void ChangeBatteryVoltage();
    void IncreaseMagnetSize();
    void IncreaseCoilSize();
    void DragMagnet();
    void ChangeBarToHorshoeMagnet();
    void DragHorshoeMagnet();
    void ExitInstructionMode();
    void ResetingPlayerPref();
    // The view buttons report here (bound beside the camera's own view call).
    void LeftViewChosen();
    void FrontViewChosen();
    void ZoomedIn();

    // The step a control's handler completes: only while it is the step shown, so a control used
    // twice, or out of order, cannot move the tour on.
    bool Complete(MotorStep step);
    MotorStep current() const;
    bool InStep(MotorStep step) const { return isInstructionClick && current() == step; }

    // Camera views and the orbit camera, through the camera on mainCam.
    void View(const char* method);
    void SetOrbit(bool on);
    void SetFieldOfView(float fov);

  private:
    std::vector<MotorStep> steps_;
    size_t at_ = 0;
    void Enter(MotorStep step);
    void Leave(MotorStep step);
    engine::GameObject* HintOf(MotorStep step) const;
};

}  // namespace kit
