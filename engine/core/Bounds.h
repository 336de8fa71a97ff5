#pragma once
// An axis-aligned box in world space, as colliders report their extent.
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    Bounds() = default;
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 lo, Vector3 hi);
    // Points on the faces count as inside.
    bool Contains(Vector3 p) const;
    Vector3 ClosestPoint(Vector3 p) const;
    float SqrDistance(Vector3 p) const;
    bool Intersects(const Bounds& o) const;
    void Encapsulate(Vector3 p);
    void Encapsulate(const Bounds& b);
    void Expand(float amount) { extents += Vector3::one() * (amount * 0.5f); }
    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
