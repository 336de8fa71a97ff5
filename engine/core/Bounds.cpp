/*
 * Tests, measures and grows axis-aligned boxes stored as centre and half-size. The queries work on
 * the low and high corners, and growing a box folds new corners back in through SetMinMax.
 */
#include "engine/core/Bounds.h"

namespace engine {

// Expects lo <= hi on each axis: lo 2 and hi 6 give centre 4 and extents 2.
void Bounds::SetMinMax(Vector3 lo, Vector3 hi) {
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

Vector3 Bounds::ClosestPoint(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
}

// Zero for a point inside or on a face, where ClosestPoint returns p itself.
float Bounds::SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

void Bounds::Encapsulate(Vector3 p) {
    Vector3 lo = min(), hi = max();
    SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
              {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
}

void Bounds::Encapsulate(const Bounds& b) {
    Encapsulate(b.min());
    Encapsulate(b.max());
}

}  // namespace engine
