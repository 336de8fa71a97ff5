// Bodies under gravity, forces, triggers and collisions, kinematic bodies, queries and settings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vector3;
using physics_test::Make;
using physics_test::PhysicsTest;
using physics_test::Recorder;

namespace {

// The default centre and size put the top face at y = 0 (-0.5 plus half of 1), so a ball of radius
// 0.5 at rest on it has its centre at 0.5. Several checks below count on that height. No Rigidbody
// is added, so collisions report the ground with a null rigidbody.
BoxCollider* Ground(Vector3 center = {0, -0.5f, 0}, Vector3 size = {200, 1, 200}) {
    auto* box = Make<BoxCollider>("Ground", center);
    box->size = size;
    return box;
}

// Returns the body rather than the collider, since most callers go on to set velocity, mass or
// gravity. The sphere is sized before the body is added, and both sit on the same object.
Rigidbody* Ball(const std::string& name, Vector3 at, float radius = 0.5f) {
    auto* s = Make<SphereCollider>(name, at);
    s->radius = radius;
    return s->gameObject()->AddComponent<Rigidbody>();
}

}  // namespace

TEST_F(PhysicsTest, BodyFallsAsFreeFall) {
    engine::testkit::TestWorld world;
    Rigidbody* rb = Ball("Ball", {0, 100, 0});
    // Time is counted in fixed steps that really ran, so the expected figures don't depend on how
    // RunFor rounds 1.5 s to whole steps.
    long long start = engine::Time::fixedStepCount;
    world.RunFor(1.5f, 0.02f);
    float t = static_cast<float>(engine::Time::fixedStepCount - start) * 0.02f;
    float expected = 0.5f * 9.81f * t * t;
    // At 75 steps t is 1.5: the exact fall is about 11.04 and the stepped one about 0.15 more. The
    // tolerance of 9.81 * 0.02 * 1.5, about 0.29, is twice that lead, so it grows with t as the
    // error does.
    float fallen = 100 - rb->transform()->position().y;
    // Semi-implicit Euler runs ahead of the exact fall by about g·dt·t/2.
    EXPECT_NEAR(fallen, expected, 9.81f * 0.02f * t);
    // Speed gains the same g·dt in each step and has no such lead, so a fixed, tighter tolerance
    // will do: about -14.7 after 1.5 s.
    EXPECT_NEAR(rb->velocity().y, -9.81f * t, 0.05f);
    EXPECT_NEAR(rb->transform()->position().x, 0, 1e-4f);
}

TEST_F(PhysicsTest, GravityIsASettingAndCanBeSwitchedOffPerBody) {
    engine::testkit::TestWorld world;
    // Gravity is a global, not part of the world. The fixture's TearDown puts it back, so the
    // change doesn't leak into the next test.
    Physics::gravity = {0, -2, 0};
    Rigidbody* light = Ball("Light", {0, 50, 0});
    Rigidbody* floating = Ball("Floating", {10, 50, 0});
    floating->useGravity = false;
    world.RunFor(1, 0.02f);
    EXPECT_NEAR(light->velocity().y, -2, 0.1f);
    // Exact equality is meant: with gravity off and no force, the step must write back the very
    // same height, without rounding drift.
    EXPECT_EQ(floating->transform()->position().y, 50);
}

// The ball falls 2.5 units before it touches. Four seconds leave time to settle, and the speed
// check rules out a ball that merely passes through 0.5 at the last step.
TEST_F(PhysicsTest, BallComesToRestOnTheGround) {
    engine::testkit::TestWorld world;
    Ground();
    Rigidbody* rb = Ball("Ball", {0, 3, 0});
    world.RunFor(4, 0.02f);
    EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.05f);
    EXPECT_NEAR(rb->velocity().magnitude(), 0, 0.05f);
}

TEST_F(PhysicsTest, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        engine::ForceMode mode;
        float expectedSpeed;  // after one step of 0.02 s with a push of 10 on a 2 kg body
    };
    // With a push of 10, mass 2 and a 0.02 s step, the speeds are 0.1, 0.2, 5 and 10. Force and
    // Impulse divide by mass, Force and Acceleration multiply by the step. A mass other than 1
    // keeps all four results apart, so one mode can't pass for another.
    const Case cases[] = {
        {engine::ForceMode::Force, 10.f / 2 * 0.02f},
        {engine::ForceMode::Acceleration, 10.f * 0.02f},
        {engine::ForceMode::Impulse, 10.f / 2},
        {engine::ForceMode::VelocityChange, 10.f},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, so no ball from an earlier case stands at the same spot.
        engine::testkit::TestWorld world;
        Rigidbody* rb = Ball("Ball", {0, 10, 0});
        rb->mass = 2;
        rb->useGravity = false;
        world.Step(0.02f);  // the body exists
        rb->AddForce({10, 0, 0}, c.mode);
        // AddForce shows in the velocity only once a step has run, so the speed is read after this
        // one.
        world.Step(0.02f);
        EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
    }
}

// A constant force (world axes) and a relative one (the body's axes) act every step: a = F / m, a
// body of its own gravity; a kinematic body takes none.
TEST_F(PhysicsTest, AConstantForceAcceleratesItsBodyEveryStep) {
    engine::testkit::TestWorld world;
    struct Case {
        Vector3 force, relative;
        float mass;
        bool kinematic;
        Vector3 velocityAfter1s;
    } cases[] = {{{0, -1.62f, 0}, {}, 1, false, {0, -1.62f, 0}},
                 {{4, 0, 0}, {}, 2, false, {2, 0, 0}},
                 {{}, {0, 0, 3}, 1, false, {0, 0, 3}},
                 {{0, -9.81f, 0}, {}, 1, true, {0, 0, 0}}};
    // All four balls stay in the one world, so each starts 10 further along x than the last, at
    // 10, 20, 30 and 40, instead of on top of an earlier one.
    float x = 0;
    for (const Case& c : cases) {
        Rigidbody* rb = Ball("Driven", {x += 10, 100, 0});
        rb->useGravity = false;
        rb->mass = c.mass;
        rb->isKinematic = c.kinematic;
        // Gravity is off, so the velocity comes from this component alone. In the second case 4 /
        // 2 gives 2 units per second after 1 s. In the third the ball is unrotated, so its own z
        // axis matches the world's and the relative push of 3 appears on z.
        auto* f = rb->gameObject()->AddComponent<engine::ConstantForce>();
        f->force = c.force;
        f->relativeForce = c.relative;
        world.RunFor(1, 0.02f);
        SCOPED_TRACE(c.mass);
        EXPECT_NEAR(rb->velocity().x, c.velocityAfter1s.x, 0.05f);
        EXPECT_NEAR(rb->velocity().y, c.velocityAfter1s.y, 0.05f);
        EXPECT_NEAR(rb->velocity().z, c.velocityAfter1s.z, 0.05f);
    }
}

TEST_F(PhysicsTest, DragSlowsAndConstraintsFreeze) {
    engine::testkit::TestWorld world;
    Rigidbody* rb = Ball("Ball", {0, 10, 0});
    rb->useGravity = false;
    rb->drag = 1;
    rb->constraints =
        engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation;
    // The upward 3 is there to be removed: FreezePositionY must cancel a velocity set by hand, not
    // just keep gravity out.
    rb->SetVelocity({4, 3, 0});
    world.Step(0.02f);
    // Drag divides the speed by 1 + drag * dt in a step: 4 / (1 + 1 * 0.02) is about 3.92.
    EXPECT_NEAR(rb->velocity().x, 4 / 1.02f, 1e-3f);
    EXPECT_EQ(rb->velocity().y, 0);
    // An impulse acts at once, so with rotation free a single step would be enough to show some
    // spin.
    rb->AddTorque({0, 0, 50}, engine::ForceMode::Impulse);
    world.Step(0.02f);
    EXPECT_EQ(rb->angularVelocity().magnitude(), 0);
    EXPECT_EQ(rb->transform()->position().y, 10);
}

// The zone spans z from -1 to 1 and the ball has radius 0.25, so they touch while its centre goes
// from -1.25 to 1.25. At 5 units per second that is 0.5 s, or about 25 steps, which is why more
// than 10 stay calls are expected. Only the ball has a Rigidbody, yet both objects get the
// callbacks.
TEST_F(PhysicsTest, TriggerReportsEnterAndExitOnceOnBothObjects) {
    engine::testkit::TestWorld world;
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 0});
    zone->size = {2, 2, 2};
    zone->isTrigger = true;
    auto* zoneRec = zone->gameObject()->AddComponent<Recorder>();
    Rigidbody* ball = Ball("Ball", {0, 0, -5}, 0.25f);
    ball->useGravity = false;
    ball->SetVelocity({0, 0, 5});
    auto* ballRec = ball->gameObject()->AddComponent<Recorder>();
    world.RunFor(3, 0.02f);
    // An assertion that stops the test: unless the ball is well past the zone, the exit counts
    // below mean nothing.
    ASSERT_GT(ball->transform()->position().z, 5);
    for (Recorder* r : {zoneRec, ballRec}) {
        EXPECT_EQ(r->triggerEnter, 1);
        EXPECT_EQ(r->triggerExit, 1);
        EXPECT_GT(r->triggerStay, 10);
        EXPECT_EQ(r->collisionEnter, 0);
    }
    EXPECT_EQ(zoneRec->others, std::vector<std::string>{"Ball"});
    EXPECT_EQ(ballRec->others, std::vector<std::string>{"Zone"});
    // The ball went straight through.
    EXPECT_NEAR(ball->velocity().z, 5, 1e-4f);
}

// Two unit boxes at the same place overlap fully, but neither has a Rigidbody. A trigger pair
// needs a body on at least one side before it reports.
TEST_F(PhysicsTest, StaticTriggerIgnoresStaticColliders) {
    engine::testkit::TestWorld world;
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 0});
    zone->isTrigger = true;
    auto* rec = zone->gameObject()->AddComponent<Recorder>();
    Make<BoxCollider>("Wall", {0, 0, 0});
    world.RunFor(0.5f, 0.02f);
    EXPECT_EQ(rec->triggerEnter, 0);
}

// The ball's centre falls from 2 to 0.5. One enter, many stays and no exit in 2 s mean it stays
// down after landing; a bounce would show as an exit.
TEST_F(PhysicsTest, CollisionEnterAndExitWithTheOtherObjectsView) {
    engine::testkit::TestWorld world;
    auto* ground = Ground();
    auto* groundRec = ground->gameObject()->AddComponent<Recorder>();
    Rigidbody* ball = Ball("Ball", {0, 2, 0});
    auto* ballRec = ball->gameObject()->AddComponent<Recorder>();
    world.RunFor(2, 0.02f);
    EXPECT_EQ(ballRec->collisionEnter, 1);
    EXPECT_EQ(groundRec->collisionEnter, 1);
    EXPECT_GT(ballRec->collisionStay, 10);
    EXPECT_EQ(ballRec->collisionExit, 0);

    // Recorder copies the Collision it is given, so the details can still be read here, long after
    // the callback returned.
    const engine::Collision& c = ballRec->lastEnter;
    EXPECT_EQ(c.gameObject.get(), ground->gameObject());
    EXPECT_EQ(c.collider.get(), ground);
    EXPECT_EQ(c.rigidbody.get(), nullptr);
    // The ground comes up at the falling ball: about sqrt(2 g h) with h = 1.5.
    EXPECT_NEAR(c.relativeVelocity.y, std::sqrt(2 * 9.81f * 1.5f), 0.3f);
    ASSERT_FALSE(c.contacts.empty());
    // The contact normal points towards the object that receives the callback: up (+1) for the
    // ball, down (-1) for the ground. Each side gets its own view of the same contact.
    EXPECT_NEAR(c.contacts[0].normal.y, 1, 1e-3f);
    EXPECT_NEAR(c.contacts[0].point.y, 0, 0.15f);  // a fast body sinks in a little in its first step
    EXPECT_EQ(groundRec->lastEnter.rigidbody.get(), ball);
    EXPECT_NEAR(groundRec->lastEnter.contacts[0].normal.y, -1, 1e-3f);

    // At 8 units per second the ball rises nearly 2 units in 0.3 s, so it is still clear of the
    // ground when the exits are counted and can't have landed again.
    ball->SetVelocity({0, 8, 0});
    world.RunFor(0.3f, 0.02f);
    EXPECT_EQ(ballRec->collisionExit, 1);
    EXPECT_EQ(groundRec->collisionExit, 1);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndCarriesWhatRestsOnIt) {
    engine::testkit::TestWorld world;
    auto* platform = Make<BoxCollider>("Platform", {0, 0, 0});
    platform->size = {4, 0.2f, 4};
    auto* lift = platform->gameObject()->AddComponent<Rigidbody>();
    lift->isKinematic = true;
    // The platform's top is at 0.1 (half of 0.2) and the crate's half height is 0.5, so 0.6 places
    // the crate exactly on it.
    Rigidbody* box = Make<BoxCollider>("Crate", {0, 0.6f, 0})->gameObject()->AddComponent<Rigidbody>();
    world.RunFor(1, 0.02f);
    EXPECT_EQ(platform->transform()->position(), Vector3(0, 0, 0));  // gravity does not move it
    float rest = box->transform()->position().y;
    EXPECT_NEAR(rest, 0.6f, 0.03f);

    // Raised by its transform, 1 unit per second for 2 s.
    for (int i = 0; i < 100; ++i) {
        // Each step raises the platform by 0.02 in 0.02 s. The last value of i is 99, so it ends
        // at 1.98, not 2, and the crate is expected to have risen by the same 1.98.
        platform->transform()->SetPosition({0, i * 0.02f, 0});
        world.Step(0.02f);
    }
    EXPECT_NEAR(box->transform()->position().y, rest + 1.98f, 0.05f);
    engine::RaycastHit hit;
    // The ray runs sideways at the platform's raised height and meets its edge at x = 2. The
    // crate's underside is near 2.08, above the ray, so only a platform whose collider moved with
    // its transform can be hit.
    ASSERT_TRUE(Physics::Raycast(Vector3(3, 1.98f, 0), Vector3(-1, 0, 0), hit));
    EXPECT_EQ(hit.collider.get(), platform);

    // MovePosition takes it there in the next step.
    lift->MovePosition({0, 5, 0});
    world.Step(0.02f);
    EXPECT_EQ(platform->transform()->position(), Vector3(0, 5, 0));
}

TEST_F(PhysicsTest, ScriptMovingADynamicBodyTeleportsIt) {
    engine::testkit::TestWorld world;
    Rigidbody* rb = Ball("Ball", {0, 10, 0});
    rb->useGravity = false;
    world.Step(0.02f);
    // The body was already set up at y = 10 by the step before. The next step has to take this new
    // position first and move from there, giving 5 + 1 * 0.02 = 5.02 on x; otherwise it would
    // write the old place back.
    rb->transform()->SetPosition({5, 5, 5});
    rb->SetVelocity({1, 0, 0});
    world.Step(0.02f);
    EXPECT_NEAR(rb->transform()->position().x, 5.02f, 1e-4f);
    EXPECT_NEAR(rb->transform()->position().y, 5, 1e-4f);
}

TEST_F(PhysicsTest, ChildCollidersMakeOneBodyCentredOnTheirMass) {
    engine::testkit::TestWorld world;
    auto* root = GameObject::Create("Dumbbell");
    root->transform()->SetPosition({0, 10, 0});
    auto* rb = root->AddComponent<Rigidbody>();
    rb->useGravity = false;
    for (float x : {-1.f, 1.f}) {
        auto* end = GameObject::Create(x < 0 ? "Left" : "Right");
        end->transform()->SetParent(root->transform(), false);
        // The local x values are 0 and 2, so the equal spheres balance at x = 1 while the root's
        // own origin is at 0. The offset is deliberate in the checks: a body that spun about its
        // origin would swing the centre of mass out along z.
        end->transform()->localPosition = {x + 1, 0, 0};
        end->AddComponent<SphereCollider>();
    }
    world.Step(0.02f);
    EXPECT_NEAR(rb->centerOfMass().x, 1, 1e-5f);
    EXPECT_NEAR(rb->worldCenterOfMass().x, 1, 1e-5f);
    // Spinning about its centre of mass keeps that point in place.
    rb->SetAngularVelocity({0, 2, 0});
    world.RunFor(1, 0.02f);
    EXPECT_NEAR(rb->worldCenterOfMass().x, 1, 1e-3f);
    EXPECT_NEAR(rb->worldCenterOfMass().z, 0, 1e-3f);
    // Between the two balls there is nothing to hit.
    EXPECT_FALSE(Physics::Raycast(Vector3(1, 20, 0), Vector3(0, -1, 0), 100));
}

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderAndHonoursMasks) {
    engine::testkit::TestWorld world;
    // Unit boxes have their near face 0.5 before their centre, so along z the ray meets Zone at
    // 0.5, Hidden at 1.5, Near at 4.5 and Far at 9.5. They are created out of order, so the
    // nearest can't be found by creation order, and no step runs before the queries.
    auto* nearBox = Make<BoxCollider>("Near", {0, 0, 5});
    nearBox->gameObject()->layer = 8;
    auto* farBox = Make<BoxCollider>("Far", {0, 0, 10});
    auto* hidden = Make<BoxCollider>("Hidden", {0, 0, 2});
    hidden->gameObject()->layer = 2;  // "Ignore Raycast"
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 1});
    zone->isTrigger = true;

    struct Case {
        int mask;
        engine::QueryTriggerInteraction q;
        const char* expected;
        float distance;
    };
    // Each case removes or adds one obstacle: the trigger counts under the global default, Ignore
    // drops it, clearing bit 8 drops Near, and AllLayers brings back Hidden, which the default
    // mask leaves out. The last mask holds bit 8 alone, so even with triggers allowed the zone on
    // another layer is passed over.
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, engine::QueryTriggerInteraction::UseGlobal, "Zone", 0.5f},
        {Physics::DefaultRaycastLayers, engine::QueryTriggerInteraction::Ignore, "Near", 4.5f},
        {Physics::DefaultRaycastLayers & ~(1 << 8), engine::QueryTriggerInteraction::Ignore, "Far", 9.5f},
        {Physics::AllLayers, engine::QueryTriggerInteraction::Ignore, "Hidden", 1.5f},
        {1 << 8, engine::QueryTriggerInteraction::Collide, "Near", 4.5f},
    };
    for (const Case& c : cases) {
        engine::RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100, c.mask, c.q))
            << c.expected;
        EXPECT_EQ(hit.collider->gameObject()->name, c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.expected;
        EXPECT_NEAR(hit.normal.z, -1, 1e-3f) << c.expected;
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f) << c.expected;
    }
    // Near is on the right layer, but its face at 4.5 lies beyond the maximum distance of 4.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 4, 1 << 8));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::back(), 100));
    auto all = Physics::RaycastAll(engine::Ray(Vector3::zero(), Vector3::forward()), 100);
    ASSERT_EQ(all.size(), 3u);  // zone, near, far (hidden is on the ignored layer)
    // Far must be the last entry, though it was created before Zone.
    EXPECT_EQ(all[2].collider.get(), farBox);
    // Turns triggers off for queries that follow the global setting, which leaves Near and Far.
    Physics::queriesHitTriggers = false;
    EXPECT_EQ(Physics::RaycastAll(engine::Ray(Vector3::zero(), Vector3::forward()), 100).size(), 2u);
}

TEST_F(PhysicsTest, QueriesSeeCollidersMovedThisFrame) {
    engine::testkit::TestWorld world;
    auto* box = Make<BoxCollider>("Box", {0, 0, 5});
    world.Step(0.02f);
    box->transform()->SetPosition({0, 0, 20});
    world.Step(0.02f);
    engine::RaycastHit hit;
    // The box's face is now at 20 - 0.5 = 19.5; a stale collider would still answer 4.5.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
    // Disabling or destroying takes it out.
    box->set_enabled(false);
    // No step runs between these changes and the queries, so switching a collider off or on has to
    // take effect at once.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
    box->set_enabled(true);
    EXPECT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
}

TEST_F(PhysicsTest, OverlapSphereAndBoxFindTouchingColliders) {
    engine::testkit::TestWorld world;
    Make<SphereCollider>("A", {1, 0, 0});
    Make<SphereCollider>("B", {3, 0, 0})->gameObject()->layer = 9;
    Make<SphereCollider>("C", {10, 0, 0});
    auto* zone = Make<BoxCollider>("Zone", {0, 2, 0});
    zone->isTrigger = true;
    // Sorts the names, so the comparisons don't depend on the order in which a query returns its
    // colliders.
    auto names = [](const std::vector<engine::Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject()->name);
        std::sort(out.begin(), out.end());
        return out;
    };
    using V = std::vector<std::string>;
    // Spheres have radius 0.5, so B begins 2.5 from the origin: 2.7 reaches it and 2.4 doesn't.
    // Zone's lower face is at 1.5, within both. The third query drops B by its layer bit and Zone
    // as a trigger.
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3::zero(), 2.7f)), (V{"A", "B", "Zone"}));
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3::zero(), 2.4f)), (V{"A", "Zone"}));
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3::zero(), 2.7f, ~(1 << 9),
                                           engine::QueryTriggerInteraction::Ignore)),
              (V{"A"}));
    EXPECT_EQ(names(Physics::OverlapBox({10, 0, 0}, {0.1f, 0.1f, 0.1f})), (V{"C"}));
    EXPECT_TRUE(Physics::CheckSphere({3, 0, 0}, 0.1f));
    // This sphere covers x from 5 to 7, in the gap between B, which ends at 3.5, and C, which
    // starts at 9.5.
    EXPECT_FALSE(Physics::CheckSphere({6, 0, 0}, 1));
}

TEST_F(PhysicsTest, LayerCollisionMatrixLetsBodiesPassThrough) {
    engine::testkit::TestWorld world;
    auto* floor = Ground();
    floor->gameObject()->layer = 9;
    Rigidbody* ghost = Ball("Ghost", {0, 2, 0});
    ghost->gameObject()->layer = 8;
    Physics::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): the order of the two layers must not matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    world.RunFor(1, 0.02f);
    // In 1 s the ghost falls about 4.9 units from 2. Below -1 it is past the underside of the
    // ground, not just sunk into it.
    EXPECT_LT(ghost->transform()->position().y, -1);

    // Back on: the next one lands.
    Physics::IgnoreLayerCollision(8, 9, false);
    Rigidbody* solid = Ball("Solid", {5, 2, 0});
    solid->gameObject()->layer = 8;
    world.RunFor(2, 0.02f);
    EXPECT_NEAR(solid->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, SettingsAreSavedAndRestoredWhole) {
    engine::testkit::TestWorld world;
    // The fixture has just reset the settings, so this snapshot holds the defaults and the literal
    // values below can be checked against it.
    engine::PhysicsSettings saved = Physics::GetSettings();
    // The changes cover different kinds of setting: a number, a vector, pairs in the layer matrix
    // and a flag. A kind missed by SetSettings or by the comparison would show in the separate
    // checks.
    Physics::defaultSolverIterations = 20;
    Physics::gravity = {0, -1, 0};
    Physics::IgnoreLayerCollision(8, 9);
    Physics::IgnoreLayerCollision(0, 11);
    Physics::autoSyncTransforms = false;
    EXPECT_NE(Physics::GetSettings(), saved);
    Physics::SetSettings(saved);
    EXPECT_EQ(Physics::GetSettings(), saved);
    EXPECT_EQ(Physics::defaultSolverIterations, 6);
    EXPECT_EQ(Physics::gravity, Vector3(0, -9.81f, 0));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(11, 0));
    EXPECT_TRUE(Physics::autoSyncTransforms);
}

// With automatic simulation off, RunFor advances time but leaves the ball exactly at 10. Simulate
// then makes one step of 0.1 s: 9.81 * 0.1 = 0.981 downwards.
TEST_F(PhysicsTest, WithoutAutoSimulationOnlySimulateSteps) {
    engine::testkit::TestWorld world;
    Rigidbody* rb = Ball("Ball", {0, 10, 0});
    Physics::autoSimulation = false;
    world.RunFor(0.5f, 0.02f);
    EXPECT_EQ(rb->transform()->position().y, 10);
    Physics::Simulate(0.1f);
    EXPECT_NEAR(rb->velocity().y, -0.981f, 1e-4f);
}

TEST_F(PhysicsTest, SleepAndWake) {
    engine::testkit::TestWorld world;
    Ground();
    // The ball starts at its resting height, so the 3 s go to falling asleep rather than to
    // landing.
    Rigidbody* rb = Ball("Ball", {0, 0.5f, 0});
    world.RunFor(3, 0.02f);
    EXPECT_TRUE(rb->IsSleeping());
    rb->WakeUp();
    // Read before another step, as WakeUp has to act immediately.
    EXPECT_FALSE(rb->IsSleeping());
    rb->AddForce({0, 500, 0}, engine::ForceMode::Impulse);
    world.Step(0.02f);
    EXPECT_GT(rb->transform()->position().y, 0.6f);
}

// A sleeping pair keeps touching without callbacks; when the ground under it is rebuilt (here by a
// new size) the pair is looked at afresh instead of through the ground's old, freed object; when the
// ground goes, the body wakes and falls.
TEST_F(PhysicsTest, ASleepingBodyStaysTouchingThroughARebuildOfWhatItRestsOn) {
    engine::testkit::TestWorld world;
    BoxCollider* ground = Ground();
    auto* crate = Make<BoxCollider>("Crate", {0, 0.5f, 0});
    auto* rb = crate->gameObject()->AddComponent<Rigidbody>();
    auto* rec = crate->gameObject()->AddComponent<Recorder>();
    world.RunFor(3, 0.02f);
    ASSERT_TRUE(rb->IsSleeping());
    EXPECT_EQ(rec->collisionEnter, 1);
    // The count is kept while the body sleeps. Another second must add nothing to it, and no exit
    // either, since the two still touch.
    int stays = rec->collisionStay;
    world.RunFor(1, 0.02f);
    EXPECT_EQ(rec->collisionStay, stays);
    EXPECT_EQ(rec->collisionExit, 0);

    ground->size = {100, 1, 100};
    world.RunFor(3, 0.02f);
    // A rebuild may report an exit and a new enter, or neither: 2 - 1 and 1 - 0 both give 1, which
    // means still touching. Checking the difference allows either course but not a lost or doubled
    // contact.
    EXPECT_EQ(rec->collisionEnter - rec->collisionExit, 1);
    EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.05f);

    // Taking the ground away wakes what slept on it, which falls.
    ground->gameObject()->SetActive(false);
    world.RunFor(1, 0.02f);
    EXPECT_LT(rb->transform()->position().y, 0.f);
}

TEST_F(PhysicsTest, BouncinessBouncesAboveTheThreshold) {
    engine::testkit::TestWorld world;
    auto* floor = Ground();
    auto bouncy = std::make_shared<engine::PhysicMaterial>();
    bouncy->bounciness = 1;
    // Maximum lets the floor's 1 win over a lower bounciness on the ball, which is given no
    // material here.
    bouncy->bounceCombine = engine::PhysicMaterialCombine::Maximum;
    floor->material = bouncy;
    Rigidbody* rb = Ball("Ball", {0, 5, 0});
    float top = 0;
    bool landed = false;
    // 150 steps make 3 s. The fall of 4.5 units takes just under 1 s and the rise about as long,
    // so the first peak falls inside the loop.
    for (int i = 0; i < 150; ++i) {
        world.Step(0.02f);
        if (rb->transform()->position().y < 0.6f) landed = true;
        // Heights count only after landing; otherwise the starting height of 5 would pass the
        // check without a bounce.
        if (landed) top = std::max(top, rb->transform()->position().y);
    }
    EXPECT_GT(top, 3.5f);
}

// A height of 2 puts the centre 1 above the ground when upright; lying on its side it would be at
// 0.5. Rotation is frozen, so it can't topple.
TEST_F(PhysicsTest, CapsuleStandsOnItsEnd) {
    engine::testkit::TestWorld world;
    Ground();
    auto* cap = Make<engine::CapsuleCollider>("Capsule", {0, 3, 0});
    cap->height = 2;
    cap->radius = 0.5f;
    auto* rb = cap->gameObject()->AddComponent<Rigidbody>();
    rb->constraints = engine::RigidbodyConstraints::FreezeRotation;
    world.RunFor(3, 0.02f);
    EXPECT_NEAR(rb->transform()->position().y, 1, 0.05f);
}

TEST_F(PhysicsTest, DestroyingABodyInsideATriggerIsSafe) {
    engine::testkit::TestWorld world;
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 0});
    zone->size = {4, 4, 4};
    zone->isTrigger = true;
    auto* rec = zone->gameObject()->AddComponent<Recorder>();
    Rigidbody* rb = Ball("Ball", {0, 0, 0});
    rb->useGravity = false;
    world.RunFor(0.2f, 0.02f);
    EXPECT_EQ(rec->triggerEnter, 1);
    engine::Destroy(rb->gameObject());
    world.RunFor(0.2f, 0.02f);
    // The one body left is the zone: a collider without a Rigidbody counts too, and the destroyed
    // ball must be gone from the world.
    EXPECT_EQ(engine::PhysicsWorld::Current()->bodyCount(), 1);
}

TEST_F(PhysicsTest, RemovingABodyLeavesTheOthersMovingAsTheyWere) {
    engine::testkit::TestWorld world;
    // Without gravity each velocity stays as it was set. Every ball has its own speed (i + 1) and
    // its own x (10 * i), so motion handed to the wrong body would show.
    Physics::gravity = {};
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < 4; ++i) {
        balls.push_back(Ball("Ball" + std::to_string(i), {10.f * static_cast<float>(i), 0, 0}));
        balls.back()->SetVelocity({0, static_cast<float>(i + 1), 0});
    }
    world.RunFor(0.2f, 0.02f);
    // The first goes (the last body takes its place in the list), a new one comes, and a moved
    // body's setting changes: each body keeps its own motion.
    engine::Destroy(balls[0]->gameObject());
    Rigidbody* late = Ball("Late", {50, 0, 0});
    late->SetVelocity({0, -1, 0});
    world.RunFor(0.1f, 0.02f);
    balls[3]->mass = 2;
    // Positions are taken after the removal and the mass change, so only movement from here on is
    // measured. Index 0 is skipped because that ball was destroyed, hence the i - 1 below. Ball 1,
    // at 2 units per second, should rise about 1 unit in 0.5 s.
    std::vector<float> before;
    for (int i = 1; i < 4; ++i) before.push_back(balls[static_cast<size_t>(i)]->transform()->position().y);
    float lateBefore = late->transform()->position().y;
    long long start = engine::Time::fixedStepCount;
    world.RunFor(0.5f, 0.02f);
    float t = static_cast<float>(engine::Time::fixedStepCount - start) * 0.02f;
    for (int i = 1; i < 4; ++i) {
        Rigidbody* rb = balls[static_cast<size_t>(i)];
        EXPECT_NEAR(rb->velocity().y, static_cast<float>(i + 1), 1e-4f) << i;
        EXPECT_NEAR(rb->transform()->position().y - before[static_cast<size_t>(i - 1)],
                    static_cast<float>(i + 1) * t, 1e-3f)
            << i;
        EXPECT_NEAR(rb->transform()->position().x, 10.f * static_cast<float>(i), 1e-4f) << i;
    }
    EXPECT_NEAR(late->transform()->position().y - lateBefore, -t, 1e-3f);
    // Four balls, less the destroyed one, plus the late one.
    EXPECT_EQ(engine::PhysicsWorld::Current()->bodyCount(), 4);
}

// A push of nothing leaves a sleeping body asleep; a collider put under a sleeping body joins it at
// the next step, so a ball dropped on the new part lands on it instead of falling through.
TEST_F(PhysicsTest, ASleepingBodyIgnoresAPushOfNothingAndTakesANewCollider) {
    engine::testkit::TestWorld world;
    Ground();
    auto* crate = Make<BoxCollider>("Crate", {0, 0.5f, 0});
    auto* rb = crate->gameObject()->AddComponent<Rigidbody>();
    world.RunFor(3, 0.02f);
    ASSERT_TRUE(rb->IsSleeping());
    rb->AddForce({0, 0, 0}, engine::ForceMode::Impulse);
    rb->AddTorque({0, 0, 0});
    // The step gives the zero pushes a chance to wake the body; asking before it could miss a wake
    // that happens during the step.
    world.Step(0.02f);
    EXPECT_TRUE(rb->IsSleeping());

    auto* shelf = Make<BoxCollider>("Shelf", {3, 0.5f, 0});
    // The shelf is expected to keep its world position when parented, so its top stays at 1. The
    // ball then rests at 1 + 0.5 = 1.5; had it fallen through to the ground it would be at 0.5.
    shelf->transform()->SetParent(crate->transform());
    Rigidbody* ball = Ball("Ball", {3, 4, 0});
    world.RunFor(3, 0.02f);
    EXPECT_NEAR(ball->transform()->position().y, 1.5f, 0.05f);
}
