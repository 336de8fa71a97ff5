/*
 * Works out, at construction, one joint's anchor and axis in world space and then in the frame of
 * each body. Both bodies' poses are read once, so the values describe the moment of building and
 * do not follow later movement.
 */
#pragma once
// Where a joint's anchor and axis sit in each body's frame (Bullet frames: origin at the centre of mass).
#include <btBulletDynamicsCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

struct JointFrames {
    btRigidBody* a = nullptr;
    btRigidBody* b = nullptr;  // null: the world
    Vector3 worldAnchor, worldAxis;
    btVector3 pivotA, pivotB, axisA, axisB;

    // `bodyA` must not be null, as its pose is read unchecked; RefreshJoints asks for a constraint
    // only once that body exists.
    JointFrames(const Joint& j, btRigidBody* bodyA, btRigidBody* bodyB) : a(bodyA), b(bodyB) {
        const Transform* t = j.transform();
        worldAnchor = t->TransformPoint(j.anchor);
        worldAxis = t->TransformDirection(j.axis).normalized();
        // A zero axis has no direction to constrain along, so a fixed one stands in.
        if (worldAxis == Vector3{}) worldAxis = Vector3::right();
        btTransform ia = a->getWorldTransform().inverse();
        pivotA = ia * ToBt(worldAnchor);
        // The axis takes only the rotation; the body's position must not shift a direction.
        axisA = ia.getBasis() * ToBt(worldAxis);
        Vector3 target = worldAnchor;
        if (!j.autoConfigureConnectedAnchor) {
            Rigidbody* other = j.connectedBody.get();
            target = other ? other->transform()->TransformPoint(j.connectedAnchor) : j.connectedAnchor;
        }
        if (b) {
            // With b unrotated at (2, 0, 0) and the target at (3, 0, 0), pivotB is (1, 0, 0);
            // without b it stays (3, 0, 0).
            btTransform ib = b->getWorldTransform().inverse();
            pivotB = ib * ToBt(target);
            axisB = ib.getBasis() * ToBt(worldAxis);
        } else {
            pivotB = ToBt(target);
            axisB = ToBt(worldAxis);
        }
    }
};

}  // namespace engine
