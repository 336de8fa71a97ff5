#include "engine/core/TransformMatrix.h"

namespace engine {

AffineMap LocalToParent(const Transform& t) {
    const Quaternion q = t.localRotation.normalized();
    const Vector3 s = t.localScale;
    return {q * Vector3{s.x, 0, 0}, q * Vector3{0, s.y, 0}, q * Vector3{0, 0, s.z}, t.localPosition};
}

AffineMap LocalToWorld(const Transform& t) {
    AffineMap m = LocalToParent(t);
    for (const Transform* p = t.parent(); p; p = p->parent()) m = LocalToParent(*p) * m;
    return m;
}

}  // namespace engine
