/*
 * Adds a spring and damper force between two anchors before a step, with the opposite force on the
 * connected body if that is dynamic. Nothing happens unless the joint's own object has a dynamic
 * body. Without a connected body, connectedAnchor is a world point.
 */
#include "engine/physics/SpringJoint.h"

#include "engine/core/ComponentQueries.h"
#include "engine/physics/JointFrames.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void SpringJoint::BeforeStep(PhysicsWorld& world, float) {
    Rigidbody* own = GetComponent<Rigidbody>();
    btRigidBody* a = world.BodyOf(own);
    if (!a || own->isKinematic) return;
    Rigidbody* other = connectedBody.get();
    btRigidBody* b = world.BodyOf(other);
    Vector3 pa = transform()->TransformPoint(anchor);
    if (!configured_) {
        // The connected anchor starts where the anchor is, unless the scene gives it.
        if (autoConfigureConnectedAnchor)
            connectedAnchor = other ? other->transform()->InverseTransformPoint(pa) : pa;
        configured_ = true;
    }
    Vector3 pb = other ? other->transform()->TransformPoint(connectedAnchor) : connectedAnchor;
    Vector3 d = pb - pa;
    float len = d.magnitude();
    if (len < 1e-6f) return;
    Vector3 dir = d / len;
    float lo = std::min(minDistance, maxDistance), hi = std::max(minDistance, maxDistance);
    // With limits 1 and 2 and tolerance 0.025, a length of 2.5 gives 0.5, 0.5 gives -0.5 and 2.02
    // gives 0.
    float stretch = len > hi + tolerance ? len - hi : len < lo - tolerance ? len - lo : 0.f;
    btVector3 ra = ToBt(pa) - a->getCenterOfMassPosition();
    Vector3 va = FromBt(a->getVelocityInLocalPoint(ra));
    Vector3 vb;
    btVector3 rbp;
    if (b) {
        rbp = ToBt(pb) - b->getCenterOfMassPosition();
        vb = FromBt(b->getVelocityInLocalPoint(rbp));
    }
    // Positive when the anchors move apart, so the damper then pulls them together, even within
    // the limits.
    float closing = Vector3::Dot(vb - va, dir);
    float f = spring * stretch + damper * closing;
    if (stretch == 0 && closing == 0) return;
    a->activate(true);
    a->applyForce(ToBt(dir * f), ra);
    if (b && !other->isKinematic) {
        b->activate(true);
        b->applyForce(ToBt(dir * -f), rbp);
    }
}

}  // namespace engine
