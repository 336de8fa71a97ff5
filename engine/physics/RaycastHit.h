#pragma once
// What a ray cast found: the collider, the point and surface normal, and how far along the ray.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    int triangleIndex = -1;  // the triangle hit, by a ray against a mesh's triangles (else -1)

    // The body the collider belongs to, if any.
    Rigidbody* rigidbody() const;
    // The body's transform when the collider belongs to one, else the collider's own.
    Transform* transform() const;
    GameObject* gameObject() const;
};

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
