#pragma once
// Humanoid inverse kinematics of an animated model. The model's HumanoidAvatar (beside its
// Animator, with its IK pass on, `iKPass`) runs each frame, after the animator has sampled its
// curves, the OnAnimatorIK hook of the components on its object that take it (IAnimatorIK); they
// set goals (SetIKPosition, SetIKHintPosition, SetLookAtPosition and their weights), and the
// avatar then bends the model's bones towards them: each limb a
// two-bone chain (upper arm, forearm, hand; thigh, shin, foot) reaching for its goal and bending
// towards its hint, the head turning to the look-at point. Every pass starts with all weights at
// 0, so a goal the hook does not set this pass leaves the limb in its animated pose. The bend is
// laid over the pose: a bone no curve moved since the last pass is first put back where the
// animation left it, so the model never drifts from pass to pass.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
enum class AvatarIKHint { LeftKnee, RightKnee, LeftElbow, RightElbow };

// A component that takes part in its animator's IK passes.
class IAnimatorIK {
  public:
    virtual ~IAnimatorIK() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

// What the hooks asked for in one pass.
struct HumanoidIKGoals {
    struct Goal {
        Vector3 position;
        Quaternion rotation;
        float positionWeight = 0, rotationWeight = 0;
    };
    struct Hint {
        Vector3 position;
        float weight = 0;
    };
    Goal goals[4];
    Hint hints[4];
    Vector3 lookAtPosition;
    float lookAtWeight = 0;
    void Clear() { *this = HumanoidIKGoals{}; }
};

// The bones of a humanoid model and its IK pass, on its animator's object. A limb without all
// three of its bones, or without the head, is left alone (with one warning naming what it lacks).
// Without an active animator on the object there is no pass.
class HumanoidAvatar : public Behaviour {
  public:
    bool iKPass = true;
    Ref<GameObject> leftUpperArm, leftLowerArm, leftHand;
    Ref<GameObject> rightUpperArm, rightLowerArm, rightHand;
    Ref<GameObject> leftUpperLeg, leftLowerLeg, leftFoot;
    Ref<GameObject> rightUpperLeg, rightLowerLeg, rightFoot;
    Ref<GameObject> head;
    // The head turns at most this many degrees from its animated pose towards the look-at point.
    float lookAtMaxAngle = 70.f;

    // Goals of the current pass, for the OnAnimatorIK hooks.
    void SetIKPositionWeight(AvatarIKGoal goal, float value);
    void SetIKRotationWeight(AvatarIKGoal goal, float value);
    void SetIKPosition(AvatarIKGoal goal, Vector3 position);
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation);
    void SetIKHintPositionWeight(AvatarIKHint hint, float value);
    void SetIKHintPosition(AvatarIKHint hint, Vector3 position);
    void SetLookAtWeight(float weight);
    void SetLookAtPosition(Vector3 position);
    const HumanoidIKGoals& goals() const { return ik_; }

    // The pass: bones back to their animated pose, the hooks, the bend.
    void LateUpdate() override;

  private:
    void BeginPass();
    void Solve(const HumanoidIKGoals& goals);
    void EndPass();
    static int HintSlot(AvatarIKHint hint);
    HumanoidIKGoals ik_;
    struct Held {
        Ref<Transform> bone;
        Quaternion animated, solved;
    };
    void Hold(Transform* bone);
    void SolveLimb(AvatarIKGoal goal, const HumanoidIKGoals& goals);
    std::vector<Held> held_;
    unsigned warned_ = 0;  // the limbs (and the head, bit 4) already reported as incomplete
};

namespace detail {
// The shortest turn that carries direction `from` onto direction `to`.
Quaternion FromToRotation(Vector3 from, Vector3 to);
// Where the middle joint of a two-bone chain goes: the chain from `root` (bones `upper` and `lower`
// long) reaching for `goal`, bending towards `pole`. The goal is brought within reach first.
Vector3 TwoBoneMiddle(Vector3 root, float upper, float lower, Vector3 goal, Vector3 pole);
}  // namespace detail

}  // namespace engine
