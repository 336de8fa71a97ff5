#include "engine/core/TransformMatrix.h"

#include <algorithm>
#include <cmath>

namespace engine {

AffineMap LocalToParent(const Transform& t) {
    // The rotation's matrix straight from the quaternion, divided by its squared length so that
    // it is the normalised quaternion's (no root taken: it runs for every part every frame).
    const Quaternion q = t.localRotation;
    const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (!(n > 1e-18f))
        return {{t.localScale.x, 0, 0}, {0, t.localScale.y, 0}, {0, 0, t.localScale.z}, t.localPosition};
    const float k = 2 / n;
    const float xx = q.x * q.x * k, yy = q.y * q.y * k, zz = q.z * q.z * k;
    const float xy = q.x * q.y * k, xz = q.x * q.z * k, yz = q.y * q.z * k;
    const float wx = q.w * q.x * k, wy = q.w * q.y * k, wz = q.w * q.z * k;
    const Vector3 s = t.localScale;
    return {Vector3{1 - (yy + zz), xy + wz, xz - wy} * s.x, Vector3{xy - wz, 1 - (xx + zz), yz + wx} * s.y,
            Vector3{xz + wy, yz - wx, 1 - (xx + yy)} * s.z, t.localPosition};
}

AffineMap LocalToWorld(const Transform& t) {
    AffineMap m = LocalToParent(t);
    for (const Transform* p = t.parent(); p; p = p->parent()) m = LocalToParent(*p) * m;
    return m;
}

bool InvertAxes(const AffineMap& m, AffineMap& out) {
    const float det = m.Determinant();
    const float size = std::max({m.x.sqrMagnitude(), m.y.sqrMagnitude(), m.z.sqrMagnitude()});
    if (!(std::fabs(det) > 1e-12f * size * std::sqrt(size))) return false;
    // The rows of the inverse are the cross products of the columns, over the determinant.
    const Vector3 r0 = Vector3::Cross(m.y, m.z) / det, r1 = Vector3::Cross(m.z, m.x) / det,
                  r2 = Vector3::Cross(m.x, m.y) / det;
    out = {{r0.x, r1.x, r2.x}, {r0.y, r1.y, r2.y}, {r0.z, r1.z, r2.z}, {}};
    return true;
}

}  // namespace engine
