/*
 * Bends limbs and turns the head over the pose the animation left, once per LateUpdate. A pass
 * first undoes the previous bend, then lets the hooks fill ik_, then solves, and last records the
 * rotations it ended with. held_ carries those rotations from one pass to the next, so Hold has to
 * see a bone before its first turn. The two functions in detail do the geometry on plain vectors,
 * and SolveLimb turns their answers into bone rotations.
 */
#include "engine/anim/HumanoidIK.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    // The inputs may have any length, but a zero vector has no direction and gives no turn.
    if (a.sqrMagnitude() == 0 || b.sqrMagnitude() == 0) return Quaternion::identity();
    float d = std::clamp(Vector3::Dot(a, b), -1.f, 1.f);
    Vector3 axis = Vector3::Cross(a, b);
    // A vanishing cross product means the directions are parallel or opposite; the sign of the dot
    // product tells which.
    if (axis.sqrMagnitude() < 1e-12f) {
        if (d > 0) return Quaternion::identity();
        // Opposite directions: half a turn about any axis square to them.
        axis = Vector3::Cross(a, Vector3::right());
        // A direction along the right axis has no cross product with it, so up serves instead.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::up());
    }
    // atan2 of sine and cosine stays accurate near 0 and 180 degrees, where an arc cosine alone
    // loses precision. Opposite directions come out as 180.
    float deg = std::atan2(Vector3::Cross(a, b).magnitude(), d) * Mathf::Rad2Deg;
    return Quaternion::AngleAxis(deg, axis);
}

Vector3 TwoBoneMiddle(Vector3 root, float upper, float lower, Vector3 goal, Vector3 pole) {
    Vector3 toGoal = goal - root;
    float dist = toGoal.magnitude();
    Vector3 dir = dist > 1e-6f ? toGoal / dist : Vector3::down();
    const float slack = 1e-4f;
    // Keeps the three lengths a real triangle and the divisor below above zero: bones of 3 and 2
    // allow distances from 1.0001 to 4.9999.
    dist = std::clamp(dist, std::fabs(upper - lower) + slack, upper + lower - slack);
    // The bend lies in the plane of the goal's direction and the pole, on the pole's side.
    Vector3 side = pole - dir * Vector3::Dot(pole, dir);
    // A pole along the goal's direction gives no side to bend to, so a direction square to it is
    // chosen; the second try covers a goal along the right axis.
    if (side.sqrMagnitude() < 1e-10f) side = Vector3::Cross(dir, Vector3::right());
    if (side.sqrMagnitude() < 1e-10f) side = Vector3::Cross(dir, Vector3::forward());
    side = side.normalized();
    // The law of cosines gives the angle at the root. With upper 3, lower 4 and distance 5, the
    // cosine is 18 / 30 = 0.6 and the sine 0.8, which puts the joint 1.8 along the direction and
    // 2.4 to the side.
    float cosA = std::clamp((upper * upper + dist * dist - lower * lower) / (2 * upper * dist), -1.f, 1.f);
    float sinA = std::sqrt(std::max(0.f, 1 - cosA * cosA));
    return root + dir * (upper * cosA) + side * (upper * sinA);
}

}  // namespace detail

// The first call in a pass keeps the animated rotation; later calls for the same bone must not
// replace it with a bent one.
void HumanoidAvatar::Hold(Transform* bone) {
    for (auto& h : held_)
        if (h.bone.get() == bone) return;
    held_.push_back({Ref<Transform>(bone), bone->localRotation, bone->localRotation});
}

void HumanoidAvatar::BeginPass() {
    // A rotation still equal to the solved one was not written since the last pass, so the bend is
    // taken off. A different one is a new pose and stays.
    for (auto& h : held_)
        if (Transform* b = h.bone.get(); b && b->localRotation == h.solved) b->localRotation = h.animated;
    held_.clear();
}

void HumanoidAvatar::EndPass() {
    for (auto& h : held_)
        if (Transform* b = h.bone.get()) h.solved = b->localRotation;
}

void HumanoidAvatar::SolveLimb(AvatarIKGoal which, const HumanoidIKGoals& goals) {
    const auto& g = goals.goals[static_cast<int>(which)];
    // Tested before the bones are looked up, so a model lacking a limb is warned about only when a
    // goal asks for it.
    if (g.positionWeight <= 0 && g.rotationWeight <= 0) return;
    static const char* kNames[] = {"left foot", "right foot", "left hand", "right hand"};
    // Rows and names follow the order of AvatarIKGoal, whose value is the index and also the
    // limb's bit in warned_.
    const Ref<GameObject>* chains[4][3] = {{&leftUpperLeg, &leftLowerLeg, &leftFoot},
                                           {&rightUpperLeg, &rightLowerLeg, &rightFoot},
                                           {&leftUpperArm, &leftLowerArm, &leftHand},
                                           {&rightUpperArm, &rightLowerArm, &rightHand}};
    const int i = static_cast<int>(which);
    GameObject* parts[3] = {chains[i][0]->get(), chains[i][1]->get(), chains[i][2]->get()};
    if (!parts[0] || !parts[1] || !parts[2]) {
        if (!(warned_ & (1u << i))) {
            warned_ |= 1u << i;
            Log::Warning(std::string("HumanoidAvatar on '") + gameObject()->name + "' has no bones for the " +
                         kNames[i] + ": its IK goal is ignored");
        }
        return;
    }
    Transform *upper = parts[0]->transform(), *lower = parts[1]->transform(), *end = parts[2]->transform();
    // Hints are numbered knee, knee, elbow, elbow in the order of the goals' limbs.
    const auto& hint = goals.hints[i];
    Hold(upper);
    Hold(lower);
    Hold(end);
    if (g.positionWeight > 0) {
        Vector3 a = upper->position(), b = lower->position(), c = end->position();
        float lab = (b - a).magnitude(), lbc = (c - b).magnitude();
        // A bone without length has no direction to turn. The position step is skipped, and the
        // end's own rotation below still applies.
        if (lab > 1e-6f && lbc > 1e-6f) {
            // At weight 0.5 the limb reaches for the point halfway between its animated end and
            // the goal.
            Vector3 goal = Vector3::Lerp(c, g.position, std::min(g.positionWeight, 1.f));
            // Without a hint the upper bone's present direction is the pole, so the joint keeps
            // bending the way it was animated.
            Vector3 bend = b - a;
            Vector3 pole =
                hint.weight > 0 ? Vector3::Lerp(bend, hint.position - a, std::min(hint.weight, 1.f)) : bend;
            Vector3 middle = detail::TwoBoneMiddle(a, lab, lbc, goal, pole);
            // A goal out of reach: the arm stretches straight towards it.
            Vector3 toGoal = goal - a;
            float reach = lab + lbc;
            if (toGoal.magnitude() > reach) goal = a + toGoal.normalized() * reach;
            // The turn is multiplied in front because it is in world space.
            upper->SetRotation(detail::FromToRotation(b - a, middle - a) * upper->rotation());
            // Turning the upper bone has carried the other two along, so their positions are read
            // again before the lower bone is aimed.
            Vector3 nb = lower->position(), nc = end->position();
            lower->SetRotation(detail::FromToRotation(nc - nb, goal - nb) * lower->rotation());
        }
    }
    // Comes after the reach, since turning the bones above also turns the end.
    if (g.rotationWeight > 0)
        end->SetRotation(Quaternion::Slerp(end->rotation(), g.rotation, std::min(g.rotationWeight, 1.f)));
}

void HumanoidAvatar::Solve(const HumanoidIKGoals& goals) {
    for (AvatarIKGoal g :
         {AvatarIKGoal::RightHand, AvatarIKGoal::RightFoot, AvatarIKGoal::LeftHand, AvatarIKGoal::LeftFoot})
        SolveLimb(g, goals);
    if (goals.lookAtWeight <= 0) return;
    if (!head) {
        if (!(warned_ & 16u)) {
            warned_ |= 16u;
            Log::Warning("HumanoidAvatar on '" + gameObject()->name +
                         "' has no head: its look-at is ignored");
        }
        return;
    }
    Transform* h = head->transform();
    Hold(h);
    Vector3 want = goals.lookAtPosition - h->position();
    if (want.sqrMagnitude() < 1e-10f) return;
    Quaternion turn = detail::FromToRotation(h->forward(), want);
    float full = Quaternion::Angle(Quaternion::identity(), turn);
    // The angle limit applies before the weight. For a point 100 degrees away, a maximum of 70 and
    // weight 0.5 give 35 degrees, so Slerp takes 0.35 of the turn.
    float limit = std::min(full, lookAtMaxAngle) * std::min(goals.lookAtWeight, 1.f);
    if (full > 1e-4f) turn = Quaternion::Slerp(Quaternion::identity(), turn, limit / full);
    h->SetRotation(turn * h->rotation());
}

// The goals the hooks set, and the pass.

void HumanoidAvatar::SetIKPositionWeight(AvatarIKGoal goal, float value) {
    // Goals count only when set from a hook, as each pass clears them before calling the hooks.
    // Solving treats a weight above 1 as 1 and one of 0 or less as off.
    ik_.goals[static_cast<int>(goal)].positionWeight = value;
}
void HumanoidAvatar::SetIKRotationWeight(AvatarIKGoal goal, float value) {
    ik_.goals[static_cast<int>(goal)].rotationWeight = value;
}
void HumanoidAvatar::SetIKPosition(AvatarIKGoal goal, Vector3 position) {
    ik_.goals[static_cast<int>(goal)].position = position;
}
void HumanoidAvatar::SetIKRotation(AvatarIKGoal goal, Quaternion rotation) {
    ik_.goals[static_cast<int>(goal)].rotation = rotation;
}
void HumanoidAvatar::SetIKHintPositionWeight(AvatarIKHint hint, float value) {
    ik_.hints[HintSlot(hint)].weight = value;
}
void HumanoidAvatar::SetIKHintPosition(AvatarIKHint hint, Vector3 position) {
    ik_.hints[HintSlot(hint)].position = position;
}
void HumanoidAvatar::SetLookAtWeight(float weight) { ik_.lookAtWeight = weight; }
void HumanoidAvatar::SetLookAtPosition(Vector3 position) { ik_.lookAtPosition = position; }

int HumanoidAvatar::HintSlot(AvatarIKHint hint) {
    // The hint of a limb sits in its goal's slot.
    switch (hint) {
        case AvatarIKHint::LeftKnee:
            return static_cast<int>(AvatarIKGoal::LeftFoot);
        case AvatarIKHint::RightKnee:
            return static_cast<int>(AvatarIKGoal::RightFoot);
        case AvatarIKHint::LeftElbow:
            return static_cast<int>(AvatarIKGoal::LeftHand);
        case AvatarIKHint::RightElbow:
            return static_cast<int>(AvatarIKGoal::RightHand);
    }
    return 0;
}

void HumanoidAvatar::LateUpdate() {
    // After the animation engine has stepped the animator (it runs before LateUpdate).
    if (!iKPass) return;
    auto* animator = gameObject()->GetComponent<Animator>();
    if (!animator || !animator->isActiveAndEnabled()) return;
    // Runs before the hooks so that they see the animated pose and not the last bend.
    BeginPass();
    ik_.Clear();
    // A hook may destroy this component, after which no member may be touched.
    Ref<HumanoidAvatar> self(this);
    for (Component* c : gameObject()->GetComponents<Component>()) {
        auto* hook = dynamic_cast<IAnimatorIK*>(c);
        if (!hook || !c->isActiveAndEnabled()) continue;
        hook->OnAnimatorIK(0);
        if (!self) return;
    }
    Solve(ik_);
    EndPass();
}

}  // namespace engine
