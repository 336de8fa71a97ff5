/*
 * Builds a Bullet hinge and drives it around each physics step. BeforeStep applies the limits,
 * motor and spring from the current settings, and AfterStep reads back the angle and velocity that
 * the next step's spring uses.
 */
#include "engine/physics/HingeJoint.h"

#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/physics/JointFrames.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

btTypedConstraint* HingeJoint::MakeConstraint(PhysicsWorld& world) {
    btRigidBody* a = world.BodyOf(GetComponent<Rigidbody>());
    btRigidBody* b = world.BodyOf(connectedBody.get());
    if (!a) return nullptr;
    JointFrames f(*this, a, b);
    btHingeConstraint* h = b ? new btHingeConstraint(*a, *b, f.pivotA, f.pivotB, f.axisA, f.axisB)
                             : new btHingeConstraint(*a, f.pivotA, f.axisA);
    // Angles read from here on count from the pose at creation.
    zeroAngle_ = h->getHingeAngle();
    return h;
}

void HingeJoint::BeforeStep(PhysicsWorld&, float dt) {
    auto* h = static_cast<btHingeConstraint*>(constraint_);
    if (!h) return;
    if (useLimits)
        h->setLimit(zeroAngle_ + limits.min * Mathf::Deg2Rad, zeroAngle_ + limits.max * Mathf::Deg2Rad);
    else
        h->setLimit(1, -1);  // no limit
    // Bullet takes the motor's strength as an impulse per step, hence the dt: 10 N·m at 0.02 s
    // gives 0.2.
    h->enableAngularMotor(useMotor, motor.targetVelocity * Mathf::Deg2Rad, std::max(motor.force, 0.f) * dt);
    if (useSpring) {
        btRigidBody& a = h->getRigidBodyA();
        btRigidBody& b = h->getRigidBodyB();
        btVector3 axis = a.getWorldTransform().getBasis() * h->getAFrame().getBasis().getColumn(2);
        float torque = -spring.spring * (angle_ - spring.targetPosition) * Mathf::Deg2Rad -
                       spring.damper * velocity_ * Mathf::Deg2Rad;
        a.activate(true);
        a.applyTorque(axis * torque);
        // The equal and opposite torque goes only to a body that can move.
        if (!b.isStaticOrKinematicObject()) b.applyTorque(axis * -torque);
    }
}

void HingeJoint::AfterStep(PhysicsWorld&, float) {
    auto* h = static_cast<btHingeConstraint*>(constraint_);
    if (!h) return;
    float a = h->getHingeAngle() - zeroAngle_;
    // Wraps the difference into half a turn either way: -340 degrees reads as 20.
    a = std::remainder(a, 2 * Mathf::PI);
    angle_ = a * Mathf::Rad2Deg;
    btRigidBody& ra = h->getRigidBodyA();
    btRigidBody& rb = h->getRigidBodyB();
    btVector3 axis = ra.getWorldTransform().getBasis() * h->getAFrame().getBasis().getColumn(2);
    velocity_ = (ra.getAngularVelocity() - rb.getAngularVelocity()).dot(axis) * Mathf::Rad2Deg;
}

}  // namespace engine
