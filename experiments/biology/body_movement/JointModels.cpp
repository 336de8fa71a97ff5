/*
 * Turns input into poses for the joint-type models. Joystick and pointer code move plain scene
 * objects, and the IK callback reads the world positions and rotations of its target objects and
 * passes them to the avatar as goals, so the two sides meet only through those objects. What Start
 * records, the joystick's origin and the parts' pose, is the base that later updates and resets
 * work from. Dragging also switches the camera's movement through the shared ButtonsScript
 * instance.
 */
#include "experiments/biology/body_movement/JointModels.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "experiments/biology/body_movement/Screens.h"
#include "experiments/biology/body_movement/Skeleton.h"
#include "experiments/kit/common/Children.h"
#include "framework/scripts/boundaries.h"

namespace Body_Movement {

using engine::AvatarIKGoal;
using engine::AvatarIKHint;

void IK_skeletonScript::Start() { animator = gameObject()->GetComponent<engine::Animator>(); }

void IK_skeletonScript::OnAnimatorIK(int) {
    if (!animator) return;
    auto* avatar = gameObject()->GetComponent<engine::HumanoidAvatar>();
    if (!avatar) return;
    if (!ikActive) {
        avatar->SetIKPositionWeight(AvatarIKGoal::RightHand, 0);
        avatar->SetIKRotationWeight(AvatarIKGoal::RightHand, 0);
        avatar->SetLookAtWeight(0);
        return;
    }
    if (lookObj) {
        avatar->SetLookAtWeight(1);
        avatar->SetLookAtPosition(lookObj->transform()->position());
    }
    struct Limb {
        AvatarIKGoal goal;
        AvatarIKHint hint;
        engine::GameObject *target, *hintObj;
    };
    const Limb limbs[] = {
        {AvatarIKGoal::RightHand, AvatarIKHint::RightElbow, rightHandObj.get(), righthintObj.get()},
        {AvatarIKGoal::RightFoot, AvatarIKHint::RightKnee, rightLeg.get(), rightLeghint.get()},
        {AvatarIKGoal::LeftHand, AvatarIKHint::LeftElbow, leftHandObj.get(), lefthintObj.get()},
        {AvatarIKGoal::LeftFoot, AvatarIKHint::LeftKnee, leftLeg.get(), leftLeghint.get()}};
    // A limb without a target is skipped, so no goal or weight is set for it in this pass.
    for (const Limb& l : limbs) {
        if (!l.target) continue;
        avatar->SetIKPositionWeight(l.goal, 1);
        avatar->SetIKRotationWeight(l.goal, 1);
        avatar->SetIKPosition(l.goal, l.target->transform()->position());
        avatar->SetIKRotation(l.goal, l.target->transform()->rotation());
        avatar->SetIKHintPositionWeight(l.hint, 1);
        if (l.hintObj) avatar->SetIKHintPosition(l.hint, l.hintObj->transform()->position());
    }
}

void JoystickUIScript::Start() {
    if (obj) init_pos = obj->transform()->position();
}

void JoystickUIScript::Update() {
    if (!obj || !joystick) return;
    // The offset is added to the starting position, not the current one, so deflection does not
    // build up over frames: from x = 2, a Horizontal() of 0.5 gives 2.5 for as long as it is held.
    pos = {init_pos.x + joystick->Horizontal(), init_pos.y + joystick->Vertical(), init_pos.z};
    clampPos = pos;
    if (auto* b = obj->GetComponent<framework::boundaries>()) {
        // std::clamp needs its low bound first, so the pair is sorted and may be given in either
        // order: with x_minMax (3, -1), an x of 3.4 becomes 3.
        clampPos.x =
            std::clamp(pos.x, std::min(b->x_minMax.x, b->x_minMax.y), std::max(b->x_minMax.x, b->x_minMax.y));
        clampPos.y =
            std::clamp(pos.y, std::min(b->y_minMax.x, b->y_minMax.y), std::max(b->y_minMax.x, b->y_minMax.y));
    }
    obj->transform()->SetPosition({clampPos.x, clampPos.y, pos.z});
}

void Reset_IK_Parts::Start() { RecordPose(gameObject(), defPos, defRot); }

void Reset_IK_Parts::OnDisable() { ResetIK(); }

void Reset_IK_Parts::ResetIK() {
    // Nothing is recorded before Start has run, so hiding earlier leaves the parts alone.
    if (defPos.empty()) return;
    RestorePose(gameObject(), defPos, defRot);
}

void IKtest::Update() {
    if (target) target->transform()->LookAt(transform()->position());
}

engine::Vector3 DragObj::PointerWorldPoint() const {
    engine::Camera* cam = engine::Camera::main();
    engine::Vector3 p = engine::Input::mousePosition;
    // The depth kept from the press replaces the pointer's own z, so the drag stays at that
    // distance from the camera.
    p.z = zCoord;
    return cam ? cam->ScreenToWorldPoint(p) : p;
}

namespace {
void Orbiting(bool on) {
    ButtonsScript* b = ButtonsScript::instance.get();
    if (b && b->mouseMovement) b->mouseMovement->canCamMove = on;
}
}  // namespace

void DragObj::OnMouseDown() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    // The depth must be stored first, because PointerWorldPoint reads it for the offset. With the
    // part at x = 5 and the pointer's point at 4.8, the offset is 0.2, and dragging to 6 puts the
    // part at 6.2.
    zCoord = cam->WorldToScreenPoint(transform()->position()).z;
    mOffset = transform()->position() - PointerWorldPoint();
    Orbiting(false);
}

void DragObj::OnMouseDrag() { transform()->SetPosition(PointerWorldPoint() + mOffset); }

void DragObj::OnMouseUp() { Orbiting(true); }

void JointNote::OnEnable() { kit::Show(note, true); }

void JointNote::OnDisable() { kit::Show(note, false); }

}  // namespace Body_Movement
