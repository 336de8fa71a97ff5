/*
 * Answers geometric queries about one collider and keeps its registration in the current
 * PhysicsWorld in step with its enabled state. bounds(), ClosestPoint() and ContainsPoint() work
 * from Shape(): the point queries undo the centre and rotation, solve in the shape's frame and,
 * where a point is wanted, carry it back to world space. Raycast() instead asks the physics world,
 * so it needs a current world and an active collider. The hit and collision accessors at the end
 * pass null through.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/ComponentClass.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Axis(Vector3 v, int a) { return a == 0 ? v.x : a == 1 ? v.y : v.z; }
Vector3 Unit(int a) { return a == 0 ? Vector3::right() : a == 1 ? Vector3::up() : Vector3::forward(); }

// Nearest point of the shape to q, both in the shape's frame; q itself when inside.
Vector3 ClosestInShape(const ColliderShape& s, Vector3 q) {
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 h = s.halfExtents;
            return {std::clamp(q.x, -h.x, h.x), std::clamp(q.y, -h.y, h.y), std::clamp(q.z, -h.z, h.z)};
        }
        case ColliderShape::Kind::Sphere: {
            float m = q.magnitude();
            // Dividing by m is reached only when m exceeds the radius, so a point at the centre
            // never divides by zero. With radius 1, (3, 4, 0) has m = 5 and becomes (0.6, 0.8, 0).
            return m <= s.radius ? q : q * (s.radius / m);
        }
        case ColliderShape::Kind::Capsule: {
            // Half the length of the segment between the cap centres: height 2 and radius 0.5 give
            // 0.5. A capsule shorter than its two caps clamps to 0 and is treated as a sphere.
            float half = std::max(s.height * 0.5f - s.radius, 0.f);
            Vector3 on = Unit(s.axis) * std::clamp(Axis(q, s.axis), -half, half);
            Vector3 d = q - on;
            float m = d.magnitude();
            return m <= s.radius ? q : on + d * (s.radius / m);
        }
        case ColliderShape::Kind::None:
            break;
    }
    return {};
}

// Half size of the shape's box in its own frame.
Vector3 LocalHalf(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            return s.halfExtents;
        case ColliderShape::Kind::Sphere:
            return Vector3::one() * s.radius;
        case ColliderShape::Kind::Capsule: {
            Vector3 h = Vector3::one() * s.radius;
            if (s.axis == 0)
                h.x = s.height * 0.5f;
            else if (s.axis == 1)
                h.y = s.height * 0.5f;
            else
                h.z = s.height * 0.5f;
            return h;
        }
        case ColliderShape::Kind::None:
            break;
    }
    return {};
}
}  // namespace

void Collider::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (auto* w = PhysicsWorld::Current()) {
        // Registers only if the object is active too; otherwise OnEnable does it later, since it
        // checks enabled_.
        if (on && Component::isActiveAndEnabled())
            w->Register(this);
        else if (!on)
            w->Unregister(this);
    }
}

bool Collider::isActiveAndEnabled() const { return enabled_ && Component::isActiveAndEnabled(); }

void Collider::OnEnable() {
    if (auto* w = PhysicsWorld::Current(); w && enabled_) w->Register(this);
}
void Collider::OnDisable() {
    // Also runs for a collider that set_enabled(false) has already taken out, so Unregister must
    // accept a repeat.
    if (auto* w = PhysicsWorld::Current()) w->Unregister(this);
}
void Collider::OnDestroy() { OnDisable(); }

Rigidbody* Collider::attachedRigidbody() const {
    // The walk starts at the collider's own object, so the nearest body wins over one higher up.
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* rb = FirstByClass<Rigidbody>(t->gameObject())) return rb;
    return nullptr;
}

Vector3 Collider::WorldCenter() const { return transform()->TransformPoint(ShapeCenter()); }
Quaternion Collider::WorldRotation() const { return transform()->rotation(); }

Bounds Collider::bounds() const {
    ColliderShape s = Shape();
    Vector3 h = LocalHalf(s);
    Quaternion r = WorldRotation();
    Vector3 ax = r * Vector3::right(), ay = r * Vector3::up(), az = r * Vector3::forward();
    // The skewed axes carry stretch as well as direction, matching half sizes given in the shape's
    // own units.
    if (s.skewed) ax = r * s.axes.x, ay = r * s.axes.y, az = r * s.axes.z;
    // Each world extent sums what the three turned axes reach along it. A box of half size 1
    // turned 45 degrees about y gets x and z extents of about 1.414 and keeps y at 1.
    Vector3 ext = Abs(ax) * h.x + Abs(ay) * h.y + Abs(az) * h.z;
    Bounds b;
    b.center = WorldCenter();
    b.extents = ext;
    return b;
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    ColliderShape s = Shape();
    if (s.kind == ColliderShape::Kind::None) return point;
    Quaternion r = WorldRotation();
    Vector3 c = WorldCenter();
    Vector3 q = Quaternion::Inverse(r) * (point - c);
    // A skewed shape is worked in its own units: a point inside stays itself, one outside goes to
    // the surface point nearest in those units (near the nearest, not always it).
    if (AffineMap back; s.skewed && InvertAxes(s.axes, back)) {
        const Vector3 own = back.Direction(q), nearest = ClosestInShape(s, own);
        // Handing back the caller's point for the inside case avoids rounding from the trip into
        // the shape's units and back.
        return nearest == own ? point : c + r * s.axes.Direction(nearest);
    }
    return c + r * ClosestInShape(s, q);
}

bool Collider::ContainsPoint(Vector3 point) const {
    const ColliderShape s = Shape();
    if (s.kind == ColliderShape::Kind::None) return false;
    if (AffineMap back; s.skewed && InvertAxes(s.axes, back)) {
        const Vector3 own = back.Direction(Quaternion::Inverse(WorldRotation()) * (point - WorldCenter()));
        // The tolerance is on squared length, so 1e-10 means a distance of 1e-5, measured here in
        // the shape's own units.
        return (ClosestInShape(s, own) - own).sqrMagnitude() < 1e-10f;
    }
    return (ClosestPoint(point) - point).sqrMagnitude() < 1e-10f;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    auto* w = PhysicsWorld::Current();
    if (!w || !isActiveAndEnabled()) return false;
    // The mask ~0 lets every layer through and triggers count as hits; passing this limits the
    // query to this collider. On a miss, hit keeps its previous contents.
    auto hits =
        w->RayHits(ray.origin, ray.direction, maxDistance, ~0, QueryTriggerInteraction::Collide, this);
    if (hits.empty()) return false;
    hit.collider = hits[0].collider;
    hit.point = hits[0].point;
    hit.normal = hits[0].normal;
    hit.distance = hits[0].distance;
    return true;
}

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const {
    // The body's transform comes first, so a hit on a child collider reports the object that
    // carries the body.
    if (Rigidbody* rb = rigidbody()) return rb->transform();
    return collider ? collider->transform() : nullptr;
}
GameObject* RaycastHit::gameObject() const {
    Transform* t = transform();
    return t ? t->gameObject() : nullptr;
}

Transform* Collision::transform() const { return gameObject ? gameObject->transform() : nullptr; }

}  // namespace engine
