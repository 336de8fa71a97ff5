#pragma once
// A contact between two solid colliders, as the callbacks of one of the two objects see it:
// the fields describe the other object.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // points from the other object towards this one
    float separation = 0;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

struct Collision {
    Ref<GameObject> gameObject;  // the other object (its body's object when it has one)
    Ref<Collider> collider;      // the other collider
    Ref<Rigidbody> rigidbody;    // the other body, null for a static collider
    Vector3 relativeVelocity;    // the other object's velocity relative to this one
    std::vector<ContactPoint> contacts;
    Vector3 impulse;  // total impulse the solver applied at this contact in the step

    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
};

}  // namespace engine
