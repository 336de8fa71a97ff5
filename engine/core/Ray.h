#pragma once
// A half-line in world space: where it starts and the way it points (kept unit length).
#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
