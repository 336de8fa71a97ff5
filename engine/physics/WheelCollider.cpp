/*
 * Answers wheel queries from the suspension, spin and contact state kept in the collider's private
 * members.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void WheelCollider::GetWorldPose(Vector3& pos, Quaternion& rot) const {
    Transform* t = transform();
    Quaternion r = t->rotation();
    Vector3 up = r * Vector3::up();
    // Distance below center: a suspension of 0.3 compressed by 0.1 leaves 0.2.
    float drop = std::max(suspensionDistance, 0.f) - compression_;
    pos = t->TransformPoint(center) - up * drop;
    // Spin applies first, then steer, so the axle turns with the steering.
    rot = r * Quaternion::AngleAxis(steerAngle, Vector3::up()) *
          Quaternion::AngleAxis(spinAngle_, Vector3::right());
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

}  // namespace engine
