#pragma once
// The playground: finding the direction of sunrise with a freely hanging bar magnet (it swings and
// settles north-south) and a compass the student turns to match it, by its buttons or by dragging.
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/fun_with_magnets/Frame.h"

namespace funWithMagnets {

// The compass is judged by its world yaw: from 85 up to (not including) 95 degrees is right.
bool CompassYawIsRight(float yawDegrees);

class RotateCompass : public Lab::Thin<RotateCompass, engine::Behaviour, "RotateCompass"> {
  public:
    float _sensitivity = 1;
    engine::Vector3 _mouseReference, _mouseOffset, _rotation;
    bool _isRotating = false;

    void Start() override;
    void OnMouseDown() override;
    void Update() override;
    // The turn of one frame's pointer movement: about the vertical axis, minus (dx + dy) x sensitivity.
    static float TurnFor(engine::Vector3 offset, float sensitivity) { return -(offset.x + offset.y) * sensitivity; }
};

class FindingDirection : public Lab::Thin<FindingDirection, engine::Behaviour, "FindingDirection"> {
  public:
    bool anim = false;
    engine::Ref<engine::GameObject> hand, questionGameObject, correctAnswer, wrongAnswer, compass;
    engine::Ref<engine::GameObject> compassSpriteObject, rotateBG;
    int clickCount = 0;
    bool isContextualHelpHidden = false;
    float restYaw = 90;  // where the swing settles: the magnet north-south

    void Start() override;
    void OnMouseDown() override;
    void RotateBarMagnet();
    void RotateEvent();
    void BoxColliderTurnOn();
    void OnClickSetButton();
    void OnClickVerify();
    void ResetMagnetAndComapassProperties();

  private:
    engine::Routine Swing();
    engine::Vector3 startPosMagnet;
    engine::Quaternion startRotMagnet, startRotCompass;
};

class FindingDirectionSunriseManager
    : public Lab::Thin<FindingDirectionSunriseManager, Panel, "FindingDirectionSunriseManager"> {
  public:
    engine::Ref<FindingDirection> findingDirection;
    engine::Ref<engine::GameObject> findingDirectionGameObject, findPolesMagnetGameObject, rotateBG;
    engine::Ref<engine::Button> findPolesMagnetTab;

    void Shown() override;
    void Hidden() override;
    void Enter() override { OnClickFindingDirectionTab(); }
    void OnClickFindingDirectionTab();
    void RotateCompassClockwise();
    void RotateCompassAntiClockwise();
    void GuidedAfterRestart() override;
};

}  // namespace funWithMagnets
