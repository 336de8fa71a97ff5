/*
 * On each FixedUpdate, adds the non-zero force and relativeForce to the object's Rigidbody, doing
 * nothing without a body or when it is kinematic.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void ConstantForce::FixedUpdate() {
    Rigidbody* body = gameObject()->GetComponent<Rigidbody>();
    if (!body || body->isKinematic) return;
    if (force != Vector3::zero()) body->AddForce(force);
    if (relativeForce != Vector3::zero()) body->AddRelativeForce(relativeForce);
}

}  // namespace engine
