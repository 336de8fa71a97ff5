// Point-inside tests and closest points of colliders, bounds, and joints.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using physics_test::Make;
using physics_test::PhysicsTest;

// Places colliders and jointed bodies in a test world and compares them with positions worked out
// by hand. The first test only asks geometric questions, closest point, containment and bounds,
// and runs no physics. The joint tests step the world by 0.02 s for long enough to reach a known
// state, then allow a tolerance for what the solver leaves over. None of the joints has a
// connected body, so each ties its body to the world itself.
TEST_F(PhysicsTest, ClosestPointIsThePointItselfInsideAndOnTheSurfaceOutside) {
    engine::testkit::TestWorld world;
    auto* box = Make<engine::BoxCollider>("Box", {10, 0, 0});
    box->size = {2, 2, 2};
    // Size times scale gives 4 by 2 by 2, so the box reaches from 8 to 12 in x and from -1 to 1 in
    // y and z.
    box->transform()->localScale = {2, 1, 1};  // 4 wide
    auto* ball = Make<engine::SphereCollider>("Ball", {0, 10, 0});
    auto* cap = Make<engine::CapsuleCollider>("Capsule", {0, 0, 10});
    // Ball and capsule keep their default sizes, which the cases rely on: radius 0.5 for both and
    // a capsule height of 2, so it now reaches from -1 to 1 in x.
    cap->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 90));  // lying along x

    struct Case {
        engine::Collider* c;
        Vector3 point, closest;
        bool inside;
    };
    // A point inside is its own closest point, and a point on the surface counts as inside. In the
    // last case x = 0.2 lies along the straight part of the capsule, so x is kept and only y is
    // cut from 2 to the radius 0.5.
    const Case cases[] = {
        {box, {11.9f, 0.5f, 0}, {11.9f, 0.5f, 0}, true},
        {box, {15, 0, 0}, {12, 0, 0}, false},
        {box, {10, 3, 3}, {10, 1, 1}, false},
        {box, {12, 1, 1}, {12, 1, 1}, true},  // on a corner
        {ball, {0, 10.2f, 0}, {0, 10.2f, 0}, true},
        {ball, {0, 13, 0}, {0, 10.5f, 0}, false},
        {cap, {0.9f, 0, 10}, {0.9f, 0, 10}, true},
        {cap, {3, 0, 10}, {1, 0, 10}, false},
        {cap, {0.2f, 2, 10}, {0.2f, 0.5f, 10}, false},
    };
    for (const Case& c : cases) {
        Vector3 p = c.c->ClosestPoint(c.point);
        EXPECT_NEAR((p - c.closest).magnitude(), 0, 1e-4f) << c.c->gameObject()->name << " " << c.point.x;
        EXPECT_EQ(c.c->ContainsPoint(c.point), c.inside) << c.c->gameObject()->name << " " << c.point.x;
    }
    engine::Bounds b = box->bounds();
    EXPECT_EQ(b.center, Vector3(10, 0, 0));
    EXPECT_EQ(b.size(), Vector3(4, 2, 2));
    // 11.5 is inside only because of the scale; unscaled, the box would end at 11.
    EXPECT_TRUE(b.Contains({11.5f, 0.9f, -0.9f}));
    EXPECT_FALSE(b.Contains({12.5f, 0, 0}));
    engine::Bounds cb = cap->bounds();
    // Extents are half sizes: half the height along x, the radius along y. The rotation is not
    // exact in floats, hence the tolerance.
    EXPECT_NEAR(cb.extents.x, 1, 1e-5f);
    EXPECT_NEAR(cb.extents.y, 0.5f, 1e-5f);
}

TEST_F(PhysicsTest, FixedJointHoldsABodyInTheAir) {
    engine::testkit::TestWorld world;
    auto* go = Make<engine::BoxCollider>("Lamp", {0, 5, 0})->gameObject();
    go->AddComponent<Rigidbody>();
    go->AddComponent<engine::FixedJoint>();
    world.RunFor(2, 0.02f);
    // Nothing lies below the lamp, so without the joint it would fall about 19.6 units in these 2
    // seconds.
    EXPECT_NEAR(go->transform()->position().y, 5, 0.02f);
}

TEST_F(PhysicsTest, HingeMotorTurnsTheBodyAtItsTargetSpeedWithinLimits) {
    engine::testkit::TestWorld world;
    auto* door = Make<engine::BoxCollider>("Door", {0.5f, 1, 0})->gameObject();
    door->GetComponent<engine::BoxCollider>()->size = {1, 2, 0.1f};
    door->AddComponent<Rigidbody>()->useGravity = false;
    auto* hinge = door->AddComponent<engine::HingeJoint>();
    // The door is 1 wide with its centre at x = 0.5, so this anchor puts the hinge line on its
    // edge at x = 0, z = 0.
    hinge->anchor = {-0.5f, 0, 0};
    hinge->axis = {0, 1, 0};
    hinge->useMotor = true;
    hinge->motor = {90, 1000, false};
    world.RunFor(0.5f, 0.02f);
    // Speed and angle are in degrees, and the absolute value leaves the direction of turning open.
    // 90 degrees a second for 0.5 s gives the 45 below, less what the motor needs to get up to
    // speed.
    EXPECT_NEAR(std::fabs(hinge->velocity()), 90, 5);
    EXPECT_NEAR(std::fabs(hinge->angle()), 45, 6);
    // The hinge line stays where it was.
    Vector3 line = door->transform()->TransformPoint(hinge->anchor);
    EXPECT_NEAR(line.x, 0, 0.02f);
    EXPECT_NEAR(line.z, 0, 0.02f);

    // Switched on while the door stands at about 45 degrees, still within the limits. The motor
    // keeps driving and would add 180 degrees in 2 seconds, so the door ends up pressed against
    // the 60 degree stop.
    hinge->useLimits = true;
    hinge->limits = {-60, 60, 0};
    world.RunFor(2, 0.02f);
    EXPECT_NEAR(std::fabs(hinge->angle()), 60, 3);
}

TEST_F(PhysicsTest, SpringJointPullsTowardsItsAnchorBeyondMaxDistance) {
    engine::testkit::TestWorld world;
    auto* weight = Make<engine::SphereCollider>("Weight", {0, 5, 0})->gameObject();
    auto* rb = weight->AddComponent<Rigidbody>();
    rb->mass = 1;
    rb->drag = 2;
    auto* spring = weight->AddComponent<engine::SpringJoint>();
    // Otherwise the joint would work out the connected anchor itself and not use the point set
    // next.
    spring->autoConfigureConnectedAnchor = false;
    spring->connectedAnchor = {0, 10, 0};
    spring->spring = 100;
    spring->damper = 5;
    // The weight starts 5 below the anchor, 3 beyond this distance, so the spring first pulls it
    // up with 100 * 3 = 300 N against a weight of 9.81 N. Drag and damper then have to calm the
    // swing within the 5 seconds, leaving it at about y = 7.90.
    spring->maxDistance = 2;
    world.RunFor(5, 0.02f);
    // Hangs where the spring's pull beyond 2 units carries its weight: 2 + g/k below the anchor.
    EXPECT_NEAR(weight->transform()->position().y, 10 - 2 - 9.81f / 100, 0.05f);
}
