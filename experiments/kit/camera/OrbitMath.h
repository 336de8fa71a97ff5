#pragma once
// Angles and turns the orbit cameras share.
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace kit {

// The unsigned angle between two directions, in degrees (0 when either is zero).
inline float AngleBetween(engine::Vector3 a, engine::Vector3 b) {
    float m = a.magnitude() * b.magnitude();
    if (m < 1e-15f) return 0.f;
    float c = engine::Mathf::Clamp(engine::Vector3::Dot(a, b) / m, -1.f, 1.f);
    return std::acos(c) * 57.29578f;
}

// The shortest turn that carries direction `from` onto `to`.
inline engine::Quaternion FromTo(engine::Vector3 from, engine::Vector3 to) {
    engine::Vector3 axis = engine::Vector3::Cross(from, to);
    float angle = AngleBetween(from, to);
    if (axis.magnitude() < 1e-6f)
        return angle < 90.f ? engine::Quaternion()
                            : engine::Quaternion::AngleAxis(180.f, engine::Vector3::up());
    return engine::Quaternion::AngleAxis(angle, axis.normalized());
}

// The grab orbit: at a press the pitch (`xRot`) and yaw (`yRot`) are read from where the camera
// stands round the target, with the correction (`adjustment`) that keeps the camera's aim as it was;
// a drag then turns the two angles and puts the camera back on the sphere through its press point.
struct GrabPose {
    float xRot = 0, yRot = 0;
    float distance = 0;
    engine::Quaternion adjustment;
};

inline GrabPose GrabAt(const engine::Transform& camera, engine::Vector3 target) {
    GrabPose g;
    const engine::Vector3 d = camera.position() - target;
    g.distance = d.magnitude();
    const engine::Vector3 h(d.x, 0, d.z);
    g.yRot = AngleBetween(engine::Vector3::forward(), h) * (d.x <= 0 ? -1.f : 1.f) + 180.f;
    g.xRot = AngleBetween(h, d) * (d.y <= 0 ? -1.f : 1.f);
    const engine::Quaternion rotation = engine::Quaternion::Euler(g.xRot, g.yRot, 0);
    g.adjustment = FromTo(rotation * engine::Vector3::forward(), camera.forward());
    return g;
}

// Places the camera on the grab orbit at these angles and distance; returns the orbit's rotation.
inline engine::Quaternion PlaceOnGrabOrbit(engine::Transform& camera, engine::Vector3 target, float xRot, float yRot,
                                           float distance, engine::Quaternion adjustment) {
    const engine::Quaternion rotation = engine::Quaternion::Euler(xRot, yRot, 0);
    camera.SetPosition(target - rotation * (engine::Vector3::forward() * distance));
    camera.SetRotation(engine::Quaternion::LookRotation(adjustment * (rotation * engine::Vector3::forward()),
                                                        engine::Vector3::up()));
    return rotation;
}

}  // namespace kit
