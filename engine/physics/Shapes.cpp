// The shapes of the simple colliders, scale applied.
#include <algorithm>
#include <cmath>

#include "engine/assets/Mesh.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformMatrix.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"

namespace engine {

// Tells whether scale alone can describe the object's stretch. On true, axes holds the whole
// linear map and the caller must leave its dimensions unscaled, or the scale would count twice. On
// false, axes is untouched and scale is to be used.
bool SkewedAxes(const Transform& t, Vector3& scale, AffineMap& axes) {
    scale = t.lossyScale();
    // A stretch of the object's own is along its own axes; only a parent's can skew it.
    bool stretchedAbove = false;
    for (const Transform* p = t.parent(); p && !stretchedAbove; p = p->parent()) {
        // Compared exactly: a parent scale of (2, 2, 2) keeps angles and is passed over, (1, 2, 1)
        // ends the walk.
        const Vector3 s = p->localScale;
        stretchedAbove = s.x != s.y || s.y != s.z;
    }
    if (!stretchedAbove) return false;
    const AffineMap world = LocalToWorld(t);
    // Taking the object's rotation out of the world axes leaves only stretch and skew, expressed
    // in its own frame.
    const Quaternion back = Quaternion::Inverse(t.rotation());
    const AffineMap m{back * world.x, back * world.y, back * world.z, {}};
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    // Relative to the size of the object: a largest scale of 10 allows an error of 0.001.
    const float tolerance = 1e-4f * largest;
    auto near = [tolerance](Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() <= tolerance * tolerance; };
    // What the lossy scale says, kept to the bit: the usual case changes nothing.
    if (near(m.x, {scale.x, 0, 0}) && near(m.y, {0, scale.y, 0}) && near(m.z, {0, 0, scale.z})) return false;
    // Along the frame's axes still, the stretch across them.
    if (near(m.x, {m.x.x, 0, 0}) && near(m.y, {0, m.y.y, 0}) && near(m.z, {0, 0, m.z.z})) {
        // Each axis kept its direction, so the three lengths suffice: (2, 0, 0), (0, 1, 0), (0, 0,
        // 3) become a scale of (2, 1, 3).
        scale = {m.x.x, m.y.y, m.z.z};
        return false;
    }
    AffineMap inverse;
    // The inverse itself is dropped; only whether one exists matters here.
    if (!InvertAxes(m, inverse)) return false;  // flattened: the scaled shape is as good
    axes = m;
    return true;
}

namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Max3(Vector3 v) { return std::max({v.x, v.y, v.z}); }
ColliderShape BoxShape(const Collider& c, Vector3 size) {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    Vector3 scale;
    s.skewed = SkewedAxes(*c.transform(), scale, s.axes);
    // Abs keeps a mirrored object's extents positive: size 1 under scale -2 gives a half extent of
    // 1.
    s.halfExtents = Abs(s.skewed ? size : Vector3::Scale(size, scale)) * 0.5f;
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
    // The solid shape is the mesh's bounding box, not its triangles; ShapeCenter picks its source
    // by the same test, so size and centre match.
    return BoxShape(*this, m ? m->bounds.size() : size);
}
Vector3 MeshCollider::ShapeCenter() const {
    const Mesh* m = UsedMesh();
    return m ? m->bounds.center : center;
}

// Tries the triangles one by one and keeps the nearest within maxDistance. hit is written only
// when the result is true.
bool MeshCollider::RaycastTriangles(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Mesh* m = UsedMesh();
    if (!m || !isActiveAndEnabled()) return false;
    const Transform* t = transform();
    const int n = m->vertexCount();
    float best = maxDistance;
    int found = -1;
    Vector3 normal;
    // The i + 2 test drops an incomplete last triple.
    for (size_t i = 0; i + 2 < m->triangles.size(); i += 3) {
        int ia = m->triangles[i], ib = m->triangles[i + 1], ic = m->triangles[i + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;
        // Moller-Trumbore, in world space.
        Vector3 a = t->TransformPoint(m->vertices[ia]);
        Vector3 e1 = t->TransformPoint(m->vertices[ib]) - a, e2 = t->TransformPoint(m->vertices[ic]) - a;
        Vector3 p = Vector3::Cross(ray.direction, e2);
        float det = Vector3::Dot(e1, p);
        // Near zero the ray runs along the triangle's plane, or the triangle has no area, and the
        // divisions below would blow up. The sign is ignored, so both faces can be hit.
        if (std::fabs(det) < 1e-12f) continue;
        Vector3 s = ray.origin - a;
        float u = Vector3::Dot(s, p) / det;
        if (u < 0 || u > 1) continue;
        Vector3 q = Vector3::Cross(s, e1);
        float v = Vector3::Dot(ray.direction, q) / det;
        // u and v are weights along e1 and e2: 0.7 and 0.5 are each in range, but their sum of 1.2
        // lies outside the triangle.
        if (v < 0 || u + v > 1) continue;
        float d = Vector3::Dot(e2, q) / det;
        // best starts at maxDistance and shrinks with each hit; on a tie the later triangle wins.
        if (d < 0 || d > best) continue;
        best = d;
        found = static_cast<int>(i / 3);
        normal = Vector3::Cross(e1, e2).normalized();
    }
    if (found < 0) return false;
    hit.collider = const_cast<MeshCollider*>(this);
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    // Turned to face against the ray, whatever the winding.
    hit.normal = Vector3::Dot(normal, ray.direction) > 0 ? -normal : normal;
    hit.triangleIndex = found;
    return true;
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    Vector3 scale;
    s.skewed = SkewedAxes(*transform(), scale, s.axes);
    // A sphere stays round, so the largest scale wins: radius 0.5 under (1, -3, 2) becomes 1.5.
    s.radius = std::fabs(radius) * (s.skewed ? 1.f : Max3(Abs(scale)));
    return s;
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    Vector3 scale;
    s.skewed = SkewedAxes(*transform(), scale, s.axes);
    const Vector3 sc = s.skewed ? Vector3::one() : Abs(scale);
    // Out-of-range directions fall to the nearest axis, so 5 means z.
    s.axis = std::clamp(direction, 0, 2);
    float along = s.axis == 0 ? sc.x : s.axis == 1 ? sc.y : sc.z;
    float across = s.axis == 0   ? std::max(sc.y, sc.z)
                   : s.axis == 1 ? std::max(sc.x, sc.z)
                                 : std::max(sc.x, sc.y);
    s.radius = std::fabs(radius) * across;
    // The height includes both round ends and cannot be less than them: radius 1.5 with height 2
    // gives 3, which is a sphere.
    s.height = std::max(std::fabs(height) * along, 2 * s.radius);
    return s;
}

}  // namespace engine
