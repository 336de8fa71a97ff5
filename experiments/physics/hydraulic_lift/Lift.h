#pragma once
// The lift and its arithmetic: a force F1 on piston 1 (area A1) gives F2 = F1 x A2 / A1 on piston 2;
// when F2 beats the vehicle's weight a press pumps piston 1 down and lifts the vehicle, else a
// message says the force is not enough. The vehicle choice, the force buttons with their arrow, and
// the pressure gauge the student drags onto piston 1.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/hydraulic_lift/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Collider;
class Slider;
class Text;
}  // namespace engine

namespace HydraulicLift {

// The lift's numbers, apart from the scene.
namespace lift {
// F2 = F1 x (A2 / A1).
inline float ForceAtP2(float f1, float a1, float a2) { return f1 * (a2 / a1); }
// D2 = F1 x D1 / F2: what piston 2 travels while piston 1 travels D1.
inline float LiftDistance(float f1, float d1, float f2) { return f1 * d1 / f2; }
// The force that lifts a mass, in newtons.
inline float Weight(float kg) { return kg * 9.8f; }
}  // namespace lift

class HydraulicLift : public Lab::Thin<HydraulicLift, engine::Behaviour, "HydraulicLift"> {
  public:
    float oneAreaValue = 2.5f;
    int twoLowAreaValue = 100, twoMediumAreaValue = 200, twoHighAreaValue = 300;
    float twoAreaValue = 100;
    float forceApplied = 150;
    float forceGeneratedAtP2 = 0, pressureAtP2 = 0, pressureValue = 0;
    float pressDownDist = 600, liftDistance = 0;
    float factorUp = 3.25f, carliftDelay = 1, p1LimitValue = 1.5f;
    bool handleMove = false;
    int pressCount = 0;
    engine::Ref<engine::GameObject> cylinderTwo, pistonTwo, hydraulicLiquidP2;
    engine::Ref<engine::GameObject> pistonOne, piston1Referance, liftObject, liftObjectReferance;
    engine::Ref<engine::GameObject> messageForceImage, messageForceImageFront;
    engine::Ref<engine::GameObject> forceandPressureP1, forceandPressureP2;
    engine::Ref<engine::Text> area1Text, area2Text, forceAppliedtext, forceGenerated, distanceD1, distanceD2;
    engine::Ref<engine::Animator> charAnim1, handleAnim;
    engine::Ref<engine::Slider> cylinderArea;
    engine::Ref<engine::Button> pressPistonButton;

    void Start() override;
    void FixedUpdate() override;
    // The press button: the worker pumps, and piston 1 goes down if the force beats the vehicle's weight.
    void PressThePistonDown();
    // The stroke, `carliftDelay` s after an accepted press.
    void HandleMoveemtnDown();
    // The area slider moved (its stops 0, 1 and 2: 300, 200 and 100 cm²).
    void CylinderArea();
    void ForceGeneratedP2();
    void TwoCylinderLowArea();
    void TwoCylinderMediumArea();
    void TwoCylinderHighArea();
    static HydraulicLift* Get() { return instance.get(); }

  private:
    void Pump(bool on);
    void Area(float a2, engine::Vector3 scale, engine::Vector3 liquidScale, const std::string& caption);
    engine::Routine HideMessages();
    engine::Coroutine message_;
};

class VehicleSelection : public Lab::Thin<VehicleSelection, engine::Behaviour, "VehicleSelection"> {
  public:
    float carWeight = 1000, vanWeight = 1500;
    float forceReValue = 9800;
    engine::Ref<engine::GameObject> carPrefab, vanPrefab;
    engine::Ref<engine::Text> vehicleWeight, forceRequired;
    engine::Ref<engine::Button> carButton, vanButton;
    engine::Color cyanColor{0.2f, 0.75f, 0.85f, 1}, greyColor{0.6f, 0.62f, 0.66f, 1};
    bool isVanSelected = false;

    void Start() override;
    void SelectCar();
    void SelectVan();
    static VehicleSelection* Get() { return instance.get(); }

  private:
    void Show(bool van);
};

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    float force150 = 150, force200 = 200, force250 = 250;
    engine::Ref<engine::Button> force150B, force200B, force250B;
    bool isForce150 = false, isForce200 = false, isForce250 = false;
    engine::Ref<engine::GameObject> pressureGImage;
    engine::Vector3 originalPos;
    bool isPressureGuage = false;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::Button> resetButton;

    void Awake() override;
    void Start() override;
    void Click150();
    void Click200();
    void Click250();
    void PressureGuageSelected();
    void ResetContextualHelp();
    void ResetScene();
    static UIManager* Get() { return instance.get(); }

  private:
    void Force(int which, float f);
};

// The arrow over the force buttons, at the one chosen.
class DownArrowMovement : public Lab::Thin<DownArrowMovement, engine::Behaviour, "DownArrowMovement"> {
  public:
    engine::Vector3 pos1, pos2, pos3;
    void ArrowMove(int which);
    static DownArrowMovement* Get() { return instance.get(); }
};

// The pressure gauge: dragged sideways by hand along the basement, it reads the pressure under
// piston 1 while it touches the piston.
class PressureGuageMove : public Lab::Thin<PressureGuageMove, engine::Behaviour, "PressureGuageMove"> {
  public:
    float moveSpeed = 1;
    engine::Ref<engine::Text> pressureValueText;

    void Start() override;
    void OnMouseDrag() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    // One frame of the drag, for a horizontal pointer motion of `mouseX`.
    void DragStep(float mouseX);
    static PressureGuageMove* Get() { return instance.get(); }
};

}  // namespace HydraulicLift
