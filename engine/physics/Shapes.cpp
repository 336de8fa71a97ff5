// The shapes of the simple colliders, scale applied.
#include <cmath>

#include "engine/assets/Mesh.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"

namespace engine {

namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Max3(Vector3 v) { return std::max({v.x, v.y, v.z}); }
ColliderShape BoxShape(const Collider& c, Vector3 size) {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.halfExtents = Abs(Vector3::Scale(size, c.transform()->lossyScale())) * 0.5f;
    return s;
}
}  // namespace

ColliderShape BoxCollider::Shape() const { return BoxShape(*this, size); }
const Mesh* MeshCollider::UsedMesh() const {
    if (sharedMesh) return sharedMesh.get();
    if (auto* f = GetComponent<MeshFilter>(); f && f->sharedMesh) return f->sharedMesh.get();
    return nullptr;
}
ColliderShape MeshCollider::Shape() const {
    const Mesh* m = UsedMesh();
    return BoxShape(*this, m ? m->bounds.size() : size);
}
Vector3 MeshCollider::ShapeCenter() const {
    const Mesh* m = UsedMesh();
    return m ? m->bounds.center : center;
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = std::fabs(radius) * Max3(Abs(transform()->lossyScale()));
    return s;
}

ColliderShape CapsuleCollider::Shape() const {
    Vector3 sc = Abs(transform()->lossyScale());
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.axis = std::clamp(direction, 0, 2);
    float along = s.axis == 0 ? sc.x : s.axis == 1 ? sc.y : sc.z;
    float across = s.axis == 0   ? std::max(sc.y, sc.z)
                   : s.axis == 1 ? std::max(sc.x, sc.z)
                                 : std::max(sc.x, sc.y);
    s.radius = std::fabs(radius) * across;
    s.height = std::max(std::fabs(height) * along, 2 * s.radius);
    return s;
}

}  // namespace engine
