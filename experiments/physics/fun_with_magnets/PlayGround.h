#pragma once
// The playground: finding the poles of an unmarked magnet (a magnet floating on a cork turns
// north-south; the unmarked one, hung on a turning holder, comes to rest the same way and the student
// names the end that points north), and finding the direction of sunrise with a freely hanging bar
// magnet (it swings and settles north-south) and a compass the student turns to match it, by its
// buttons or by dragging.
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/fun_with_magnets/Frame.h"

namespace funWithMagnets {

// The compass is judged by its world yaw: from 85 up to (not including) 95 degrees is right.
bool CompassYawIsRight(float yawDegrees);

class ParentPolesController;

// The magnet floating on its cork in the dish of water: pressed, it turns and settles north-south.
class FloatController : public Lab::Thin<FloatController, engine::Behaviour, "FloatController"> {
  public:
    bool floatAnim = false;
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::GameObject> polesMagnet;
    float restYaw = -90;  // its N end to the north

    void Start() override;
    void OnMouseDown() override;
    void PlayFloatAnimation();
    void MakeBarMagnetInteractable();
    void TurnOnAnimator() { floatAnim = true; }
    void TurnOffAnimator() { floatAnim = false; }
    void ResetFloatProperties();

  private:
    engine::Routine Float();
    bool started_ = false;
    engine::Vector3 startPos;
    engine::Quaternion startRot;
};

// The unmarked magnet: the first press lifts it onto the turning holder, the second (once the holder
// has come to rest) sets it down on the holder's pin and the question follows.
class PolesMagnetController : public Lab::Thin<PolesMagnetController, engine::Behaviour, "PolesMagnetController"> {
  public:
    bool magnetAnim = false;
    bool rotatePlace = false;
    engine::Ref<ParentPolesController> parent;
    engine::Ref<engine::GameObject> handImage;
    engine::Ref<engine::GameObject> holderSpot;  // where the lift ends, over the holder's pin
    bool isMagnetRotated = false;

    void Start() override;
    void OnMouseDown() override;
    void OnClickMagnet();
    void Change();
    void ChangeParent();
    void rotateParentAntiClockwise();
    void TurnOnAnimator() { magnetAnim = true; }
    void TurnOffAnimator() { magnetAnim = false; }
    void TurnOnOffBoxCollider(bool on) { SetCollider(gameObject(), on); }
    void ResetPolesMagnetProperties();

  private:
    engine::Routine Lift();
    engine::Routine Place();
    engine::Vector3 startPos;
    engine::Quaternion startRot;
    engine::Ref<engine::Transform> homeParent;
};

// The holder's turning top: it carries the unmarked magnet round until it rests north-south.
class ParentPolesController : public Lab::Thin<ParentPolesController, engine::Behaviour, "ParentPolesController"> {
  public:
    bool anim = false;
    bool rotateParentAnti = false;
    engine::Ref<engine::GameObject> question;
    engine::Ref<PolesMagnetController> polesMagnet;
    float restYaw = -90;  // pole A (the magnet's +x end) to the north

    void Start() override;
    void StartTurning();
    void OnBarMagnetInteractablity();
    void TurnOnQuestion();
    void ResetParentPolesProperties();

  private:
    engine::Routine Turn();
    bool started_ = false;
    engine::Vector3 startPos;
    engine::Quaternion startRot;
};

class FindPolesMagnetManager : public Lab::Thin<FindPolesMagnetManager, Panel, "FindPolesMagnetManager"> {
  public:
    engine::Ref<FloatController> floatingMagnet;
    engine::Ref<PolesMagnetController> polesMagnet;
    engine::Ref<ParentPolesController> holder;
    engine::Ref<engine::Button> poleA, poleB, findingDirectionTab;
    engine::Ref<engine::GameObject> correctAnswerText, wrongAnswerText, findPolesMagnetGameObject;
    engine::Ref<engine::GameObject> findingDirectionGameObject, playGroundSubTabs;
    engine::Color answerColour{0.18f, 0.42f, 0.8f, 1};

    void Awake() override;
    void Shown() override;
    void Hidden() override;
    void Enter() override { OnClickFindPolesOfMagnet(); }
    void OnClickFindPolesOfMagnet();
    void OnClickPoleA();
    void OnClickPoleB();
    void GuidedAfterRestart() override;
    const Lab::Step* ResetStep() const override { return &kResetFindPoles; }
};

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
