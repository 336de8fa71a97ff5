#pragma once
// Angles and turns the orbit cameras share.
#include <cmath>

#include "engine/core/Math.h"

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

}  // namespace kit
