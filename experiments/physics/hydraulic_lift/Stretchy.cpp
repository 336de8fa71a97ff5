/*
 * Keeps parts stretched between two target points, and turns a billboard by the camera's rotation.
 * A plain part holds its targets as world points; a tethered part works them out again each frame
 * from the transforms it follows, then runs the same stretching step. That step takes the points
 * into the parent's space, stops there if neither has changed, and otherwise sets the part's
 * length, place and turn. The targets start at the part's own ends, so the start step must come
 * before the tether offsets are measured.
 */
#include "experiments/physics/hydraulic_lift/Stretchy.h"

#include <algorithm>

#include "engine/core/ComponentQueries.h"
#include "engine/render/Camera.h"

namespace HydraulicLift {

using engine::Vector3;

// --- a stretched part ------------------------------------------------------------------------

void Stretchy::Pairs() {
    // The other methods index elements 0 and 1 unchecked, and the vectors are public, so this runs
    // before they do. Resizing keeps the values already there.
    targetPoint.resize(2);
    oldTargetPoint.resize(2);
    targetMargin.resize(2);
}

void Stretchy::Awake() {
    Thin::Awake();
    T = transform();
    Pairs();
}

void Stretchy::Start() { StretchyStart(); }

void Stretchy::StretchyStart() {
    Pairs();
    // The ratio of world to local scale is the parent's x scale, used later to turn world margins
    // into the parent's units: under a parent scaled by 2, a margin of 0.4 becomes 0.2. It is
    // taken once, at the start, and a zero scale falls back to 1 to avoid a division by zero or a
    // zero divisor.
    const float lossy = transform()->lossyScale().x, local = transform()->localScale.x;
    scaleFactor = lossy == 0 || local == 0 ? 1 : lossy / local;
    InitTargetPoints();
    stretchAxis = Vector3::forward();
}

std::vector<Vector3> Stretchy::endPoints() const {
    const engine::Transform* t = transform();
    // The z scale counts as the part's whole length, so the mesh must be one unit long. Unrotated
    // at z 10 with scale 4, the ends are at z 8 and 12.
    const Vector3 half = t->rotation() * (stretchAxis * (t->lossyScale().z * 0.5f));
    return {t->position() - half, t->position() + half};
}

void Stretchy::InitTargetPoints() {
    Pairs();
    const std::vector<Vector3> e = endPoints();
    targetPoint = e;
    oldTargetPoint = e;
}

void Stretchy::Update() { StretchyUpdate(); }

void Stretchy::StretchyUpdate() {
    Pairs();
    engine::Transform* t = transform();
    engine::Transform* parent = t->parent();
    Vector3 p[2];
    // The part's local fields are written below, so the world points are first taken into the
    // parent's space. This also makes a parent moving under fixed world points count as a change.
    for (int i = 0; i < 2; ++i) p[i] = parent ? parent->InverseTransformPoint(targetPoint[i]) : targetPoint[i];
    // Nothing is written while both points stand still, so a changed margin shows only after a
    // point has moved.
    if (p[0] == oldTargetPoint[0] && p[1] == oldTargetPoint[1]) return;
    oldTargetPoint[0] = p[0];
    oldTargetPoint[1] = p[1];
    const Vector3 d = p[1] - p[0];
    const float m0 = targetMargin[0] / scaleFactor, m1 = targetMargin[1] / scaleFactor;
    const Vector3 s = t->localScale;
    // With points 10 apart and local margins 1 and 3, the length is 6; the centre then goes from 5
    // to 4, so the part covers 1 to 7. Margins wider than the gap give length 0, not a negative
    // scale that would mirror the part.
    t->localScale = Vector3(s.x, s.y, std::max(d.magnitude() - (m0 + m1), 0.f));
    t->localPosition = (p[0] + p[1]) * 0.5f;
    // Points that nearly coincide give no direction to look along, so the last rotation stays.
    if (d.magnitude() > 0.0001f) t->localRotation = engine::Quaternion::LookRotation(d);
    // The margins shift the part off the midpoint, toward the end with the smaller margin.
    t->localPosition = t->localPosition + t->localRotation * Vector3::forward() * ((m0 - m1) * 0.5f);
}

void Stretchy::TetherEndToWorldPoint(int end, Vector3 point) {
    if (!IsEnd(end)) return;
    Pairs();
    targetPoint[static_cast<std::size_t>(end)] = point;
}

void Stretchy::SwapTargetPoints() {
    Pairs();
    Swap(targetPoint, 0);
}

void Stretchy::SwapTargets() { SwapTargetPoints(); }

// --- a stretched part on two transforms ------------------------------------------------------

void StretchyTethered::TetheredPairs() {
    Pairs();
    targetObj.resize(2);
    targetWorldOffset.resize(2);
    targetLocalOffset.resize(2);
}

void StretchyTethered::Awake() {
    Thin::Awake();
    T = transform();
    TetheredPairs();
}

void StretchyTethered::Start() {
    // The start step puts the target points on the part's ends; the refresh may then exchange
    // them, so the order matters.
    StretchyStart();
    RefreshTargetOffsets();
}

void StretchyTethered::Update() {
    TetheredPairs();
    // The local offset is stored negated, so reflecting its world point through the target gives
    // the end back. For an unrotated, unscaled target at x 4 and an end at x 5, the offset is -1,
    // its world point 3, and 4 * 2 - 3 = 5. An end without a target keeps its last point.
    for (std::size_t i = 0; i < 2; ++i)
        if (engine::Transform* target = targetObj[i].get())
            targetPoint[i] =
                target->position() * 2 - target->TransformPoint(targetLocalOffset[i]) + targetWorldOffset[i];
    StretchyUpdate();
}

void StretchyTethered::Offsets(const std::vector<Vector3>& ends) {
    for (std::size_t i = 0; i < 2; ++i) {
        engine::Transform* target = targetObj[i].get();
        targetLocalOffset[i] = target ? Vector3() - target->InverseTransformPoint(ends[i]) : Vector3();
    }
}

void StretchyTethered::RefreshTargetOffsets() {
    TetheredPairs();
    const bool t0 = targetObj[0] != nullptr, t1 = targetObj[1] != nullptr;
    if (!t0 && !t1) return;
    std::vector<Vector3> ends = endPoints();
    if (t0 != t1) {
        // The tethered end takes the part's end nearer to its target.
        const std::size_t s = t0 ? 0 : 1, u = 1 - s;
        const Vector3 at = targetObj[s]->position();
        if ((ends[u] - at).magnitude() < (ends[s] - at).magnitude()) {
            // The points are exchanged along with the ends, so that the free end takes the part's
            // other end and does not fall on the tethered one.
            Swap(targetPoint, 0);
            Swap(ends, 0);
        }
    } else {
        const Vector3 a = targetObj[0]->position(), b = targetObj[1]->position();
        // Only the measured ends are exchanged here: with both ends tethered, the next update
        // overwrites both target points anyway.
        if ((ends[0] - a).magnitude() > (ends[0] - b).magnitude()) Swap(ends, 0);
    }
    Offsets(ends);
}

void StretchyTethered::RefreshTargetOffset(int end) {
    if (!IsEnd(end)) return;
    TetheredPairs();
    const std::size_t i = static_cast<std::size_t>(end);
    // Measures this end alone, as it lies now, without the pairing by distance that the refresh of
    // both ends does.
    engine::Transform* target = targetObj[i].get();
    targetLocalOffset[i] = target ? Vector3() - target->InverseTransformPoint(endPoints()[i]) : Vector3();
}

void StretchyTethered::TetherEndToTransformWithOffset(int end, engine::Transform* target, Vector3 offset) {
    if (!IsEnd(end)) return;
    TetheredPairs();
    const std::size_t i = static_cast<std::size_t>(end);
    targetObj[i] = target;
    targetWorldOffset[i] = offset;
    targetLocalOffset[i] = offset;
}

void StretchyTethered::TetherEndToTransform(int end, engine::Transform* target) {
    TetherEndToTransformWithOffset(end, target, Vector3());
}

void StretchyTethered::Untether(int end) {
    if (end == -1) {
        TetherEndToTransform(0, nullptr);
        TetherEndToTransform(1, nullptr);
        return;
    }
    TetherEndToTransform(end, nullptr);
}

void StretchyTethered::TetherEndToWorldPoint(int end, Vector3 point) {
    if (!IsEnd(end)) return;
    // The tether goes first, otherwise the next update would overwrite the fixed point with the
    // target's.
    Untether(end);
    Stretchy::TetherEndToWorldPoint(end, point);
}

void StretchyTethered::SwapTargetObjects() {
    TetheredPairs();
    // Offsets and margins belong to a target, so they change ends together with it.
    Swap(targetObj, 0);
    Swap(targetWorldOffset, 0);
    Swap(targetLocalOffset, 0);
    Swap(targetMargin, 0);
}

void StretchyTethered::SwapTargets() {
    SwapTargetPoints();
    SwapTargetObjects();
}

// --- the billboard ---------------------------------------------------------------------------

void BillBoardScript::Update() {
    // The main camera found here is not stored, so a change of main camera is followed from the
    // next frame.
    const engine::Transform* cam = cameraMain.get();
    if (!cam) {
        engine::Camera* main = engine::Camera::main();
        cam = main ? main->transform() : nullptr;
    }
    if (!cam) return;
    engine::Transform* t = transform();
    t->LookAt(t->position() + offset + cam->rotation() * Vector3::down(), cam->rotation() * Vector3::up());
}

}  // namespace HydraulicLift
