/*
 * Stores a box as a centre and a full size and derives its corners from them on each call. Growing
 * the box goes through the corners and back by SetMinMax.
 */
#pragma once
// An axis-aligned box in world or local space (renderer and mesh bounds).
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 size;

    Bounds() = default;
    Bounds(Vector3 c, Vector3 s) : center(c), size(s) {}

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
    void SetMinMax(Vector3 lo, Vector3 hi) {
        center = (lo + hi) * 0.5f;
        size = hi - lo;
    }
    // The box only grows: one spanning 0 to 2 on x, given x = 5, becomes centre 2.5 and size 5.
    // Its old centre stays inside, so start from a first real point.
    void Encapsulate(Vector3 p) {
        Vector3 lo = min(), hi = max();
        SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                  {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }
};

}  // namespace engine
