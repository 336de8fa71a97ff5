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

bool MeshCollider::RaycastTriangles(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Mesh* m = UsedMesh();
    if (!m || !isActiveAndEnabled()) return false;
    const Transform* t = transform();
    const int n = m->vertexCount();
    float best = maxDistance;
    int found = -1;
    Vector3 normal;
    for (size_t i = 0; i + 2 < m->triangles.size(); i += 3) {
        int ia = m->triangles[i], ib = m->triangles[i + 1], ic = m->triangles[i + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;
        // Moller-Trumbore, in world space.
        Vector3 a = t->TransformPoint(m->vertices[ia]);
        Vector3 e1 = t->TransformPoint(m->vertices[ib]) - a, e2 = t->TransformPoint(m->vertices[ic]) - a;
        Vector3 p = Vector3::Cross(ray.direction, e2);
        float det = Vector3::Dot(e1, p);
        if (std::fabs(det) < 1e-12f) continue;
        Vector3 s = ray.origin - a;
        float u = Vector3::Dot(s, p) / det;
        if (u < 0 || u > 1) continue;
        Vector3 q = Vector3::Cross(s, e1);
        float v = Vector3::Dot(ray.direction, q) / det;
        if (v < 0 || u + v > 1) continue;
        float d = Vector3::Dot(e2, q) / det;
        if (d < 0 || d > best) continue;
        best = d;
        found = static_cast<int>(i / 3);
        normal = Vector3::Cross(e1, e2).normalized();
    }
    if (found < 0) return false;
    hit.collider = const_cast<MeshCollider*>(this);
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    hit.normal = Vector3::Dot(normal, ray.direction) > 0 ? -normal : normal;
    hit.triangleIndex = found;
    return true;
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
