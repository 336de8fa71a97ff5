#pragma once
// The base of every collider: a solid shape or a trigger volume on an object. A collider belongs
// to the nearest rigid body among its object and parents; without one it is static.
#include <memory>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/core/TransformMatrix.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Rigidbody;

// A collider's shape in its own world-space frame (centre at the origin, axes of the transform's
// world rotation), with the object's scale already applied. A part turned inside a parent stretched
// along one axis is skewed, which no scale says: its shape is then `skewed`, its numbers in the
// collider's own units and `axes` taking them into the frame (a box becomes a parallelepiped).
struct ColliderShape {
    enum class Kind { None, Box, Sphere, Capsule };
    Kind kind = Kind::None;
    Vector3 halfExtents;  // box
    float radius = 0;     // sphere, capsule
    float height = 0;     // capsule, end to end
    int axis = 1;         // capsule: 0 x, 1 y, 2 z
    bool skewed = false;
    AffineMap axes;  // skewed: where the shape's own axes go (its origin unused)
};

// How a transform's own axes lie in the frame of its world rotation. Most often along that frame
// scaled by its lossy scale: `scale` is that, and the answer false. A part turned a quarter inside a
// stretched parent has its stretch across: `scale` says so. A part turned otherwise inside one is
// skewed: true, with `axes` where its axes go. Only objects under a stretched parent pay for more
// than a look at their parents' scales.
bool SkewedAxes(const Transform& t, Vector3& scale, AffineMap& axes);

class Collider : public Component {
  public:
    Vector3 center;
    bool isTrigger = false;
    std::shared_ptr<PhysicMaterial> material;
    float contactOffset = 0.01f;

    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    bool isActiveAndEnabled() const override;

    // The body this collider moves with (on its object or a parent), or null when static.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the collider.
    Bounds bounds() const;
    // The point of the collider nearest to `point`; the point itself when it lies inside.
    Vector3 ClosestPoint(Vector3 point) const;
    Vector3 ClosestPointOnBounds(Vector3 point) const { return bounds().ClosestPoint(point); }
    // True when the point lies inside the collider or on its surface.
    bool ContainsPoint(Vector3 point) const;
    // Casts a ray against this collider only.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // The shape as the physics world builds it.
    virtual ColliderShape Shape() const = 0;
    // The shape's centre in the object's local space.
    virtual Vector3 ShapeCenter() const { return center; }
    Vector3 WorldCenter() const;
    Quaternion WorldRotation() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    bool enabled_ = true;
    int registrySlot_ = -1;
};

}  // namespace engine
