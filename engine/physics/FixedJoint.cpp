/*
 * Builds a Bullet constraint that locks the body to the connected body, or to Bullet's fixed body
 * when there is none.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/core/ComponentQueries.h"
#include "engine/physics/JointFrames.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

btTypedConstraint* FixedJoint::MakeConstraint(PhysicsWorld& world) {
    btRigidBody* a = world.BodyOf(GetComponent<Rigidbody>());
    btRigidBody* b = world.BodyOf(connectedBody.get());
    if (!a) return nullptr;
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    // Keep the bodies where they are relative to each other now.
    btTransform frameA;
    frameA.setIdentity();
    // Expresses a's pose in the other body's space, so both frames coincide at creation and the
    // solver has no offset to correct.
    btTransform frameB = other.getWorldTransform().inverse() * a->getWorldTransform();
    return new btFixedConstraint(*a, other, frameA, frameB);
}

}  // namespace engine
