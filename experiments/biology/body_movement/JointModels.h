#pragma once
// The joint-type screens' models the student moves by hand: humanoid models whose hands, feet and
// head follow their targets (IK), the on-screen joystick that carries a target inside its box, a
// follower that turns to face an object, a part dragged with the pointer, and the pose a screen's
// parts go back to when it is hidden.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/HumanoidIK.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/body_movement/LabFrame.h"

namespace engine {
class Joystick;
}

namespace Body_Movement {

// Each IK pass of its model: hands and feet reach for their targets, elbows and knees bend towards
// their hints, the head looks at the look target.
class IK_skeletonScript : public Lab::Thin<IK_skeletonScript, engine::Behaviour, "IK_skeletonScript">,
                          public engine::IAnimatorIK {
  public:
    engine::Ref<engine::Animator> animator;
    bool ikActive = false;
    engine::Ref<engine::GameObject> rightHandObj, righthintObj, rightLeg, rightLeghint, leftHandObj,
        lefthintObj, leftLeg, leftLeghint, lookObj;

    void Start() override;
    void OnAnimatorIK(int layerIndex) override;
};

// Carries `obj` one world unit from where it started for each full deflection of the joystick,
// within the bounds `obj`'s boundaries give.
class JoystickUIScript : public Lab::Thin<JoystickUIScript, engine::Behaviour, "JoystickUIScript"> {
  public:
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::Joystick> joystick;
    engine::Vector3 pos, init_pos, clampPos;

    void Start() override;
    void Update() override;
};

// The pose of a joint-type screen's parts as the scene began, put back whenever the screen hides.
class Reset_IK_Parts : public Lab::Thin<Reset_IK_Parts, engine::Behaviour, "Reset_IK_Parts"> {
  public:
    std::vector<engine::Vector3> defPos, defRot;

    void Start() override;
    void OnDisable() override;
    void ResetIK();
};

// Turns `target` every frame so that it faces this object.
class IKtest : public Lab::Thin<IKtest, engine::Behaviour, "IKtest"> {
  public:
    engine::Ref<engine::GameObject> target;
    engine::Vector3 initRot;

    void Update() override;
};

// A part the student drags with the pointer: the grab point stays under the pointer and the camera
// holds still from press to release.
class DragObj : public Lab::Thin<DragObj, engine::Behaviour, "DragObj"> {
  public:
    engine::Vector3 mOffset;
    float zCoord = 0;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    engine::Vector3 PointerWorldPoint() const;
};

// The words on the screen that tell what a joint-type screen's joint is: shown exactly while the
// screen is.
class JointNote : public Lab::Thin<JointNote, engine::Behaviour, "JointNote"> {
  public:
    engine::Ref<engine::GameObject> note;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Body_Movement
