/*
 * Checks scripts that depend on ray casts, triggers, collisions and rigid bodies, by building tiny
 * scenes whose hits can be worked out by hand. Clicks go through the headless input and the camera
 * into the world, while trigger and collision handlers are reached either by stepping the physics
 * or by calling them directly. The fixtures place the bodies and hold raw pointers to them, and
 * the tests then move, retag or destroy those objects and step again. Several tests run their
 * cases in one world, so what one case leaves behind is the start of the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "framework/scripts/Balancer.h"
#include "framework/scripts/Laser.h"
#include "framework/scripts/MovementController.h"
#include "framework/scripts/SlowMotion.h"
#include "framework/scripts/ToggleKinematic.h"

using engine::GameObject;
using engine::HeadlessInput;
using engine::Vector3;

namespace {

// A main camera at z = -10 looking along +z at a 1-unit box at the origin.
struct ClickRig : ::testing::Test {
    engine::testkit::TestWorld world;
    engine::Camera* cam = nullptr;
    GameObject* box = nullptr;
    void SetUp() override {
        // The input state is static and outlives a test's world, so it is cleared both before and
        // after each test; a leftover click could otherwise drop a cube in the next one.
        HeadlessInput::Reset();
        auto* camObject = GameObject::Create("Main Camera");
        camObject->tag = "MainCamera";
        cam = camObject->AddComponent<engine::Camera>();
        camObject->transform()->SetPosition({0, 0, -10});
        box = GameObject::Create("Beam");
        box->AddComponent<engine::BoxCollider>();
        world.Step();
    }
    void TearDown() override { HeadlessInput::Reset(); }
    // Turns a world point into the pixel that shows it, so a test can name its target in world
    // units. The steps that follow let the scripts see the click and act on it.
    void ClickAt(Vector3 world3) {
        Vector3 s = cam->WorldToScreenPoint(world3);
        HeadlessInput::Click({s.x, s.y});
        world.Step();
        world.Step();
    }
    // Finds dropped cubes by name, as the balancer hands out no pointer to them. The rig's own box
    // is called Beam and so is not counted.
    static std::vector<GameObject*> Cubes() {
        std::vector<GameObject*> out;
        engine::World::Current().ForEachObject(
            [&](GameObject* go) {
                if (go->name == "Cube") out.push_back(go);
            },
            true);
        return out;
    }
};

TEST_F(ClickRig, BalancerDropsAColouredCubeOnItsPlaneWhereTheClickLands) {
    auto* balancerObject = GameObject::Create("Balancer");
    balancerObject->transform()->SetPosition({0, 0, -2});
    auto* balancer = balancerObject->AddComponent<framework::Balancer>();
    world.Step();
    // The plane faces the camera, which looks along +z from z = -10.
    EXPECT_EQ(balancer->plane.normal, (Vector3{0, 0, -1}));

    ClickAt({0.2f, 0.1f, 0});
    auto cubes = Cubes();
    ASSERT_EQ(cubes.size(), 1u);
    auto* cube = cubes[0];
    auto* body = cube->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->drag, 1);
    EXPECT_NE(cube->GetComponent<engine::BoxCollider>(), nullptr);
    // Dropped at the balancer's depth, under the pointer (it may have fallen a little since).
    EXPECT_NEAR(cube->transform()->position().z, -2, 0.05f);
    // The camera is 10 units from the clicked point but only 8 from the balancer's plane at z =
    // -2, so the same pointer ray crosses that plane at x = 0.2 * 8 / 10 = 0.16.
    EXPECT_NEAR(cube->transform()->position().x, 0.2f * 8 / 10, 0.05f);
    engine::Color c = cube->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color();
    const auto& colours = balancer->colors;
    EXPECT_NE(std::find(colours.begin(), colours.end(), c), colours.end());
}

TEST_F(ClickRig, BalancerIgnoresClicksOnEmptySkyAndCopesWithNoColours) {
    auto* balancer = GameObject::Create("Balancer")->AddComponent<framework::Balancer>();
    world.Step();
    // A pixel near the screen's corner, whose ray passes beside the box. Without a hit no cube may
    // drop, even though the ray could still cross the balancer's plane.
    HeadlessInput::Click({2, 2});
    world.Step();
    world.Step();
    EXPECT_TRUE(Cubes().empty());

    // With no colours there is nothing to pick from, so a random index into the list would have no
    // valid value.
    balancer->colors.clear();
    ClickAt({0, 0, 0});
    ASSERT_EQ(Cubes().size(), 1u) << "a cube still drops, in the material's own colour";
    EXPECT_EQ(Cubes()[0]->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color(),
              engine::Color::white());
}

TEST(Laser, BeamEndsOnWhatItHitsAndKeepsItsEndWhenItMisses) {
    engine::testkit::TestWorld world;
    auto* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({5, 0, 0});
    wall->AddComponent<engine::BoxCollider>();
    auto* emitter = GameObject::Create("Laser");
    emitter->transform()->SetPosition({0, 0.2f, 0});
    auto* line = emitter->AddComponent<engine::LineRenderer>();
    emitter->AddComponent<framework::Laser>();
    world.Step();
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), (Vector3{0, 0.2f, 0}));
    // The beam runs along +x at height 0.2, inside the wall's half height of 0.5. The wall is
    // centred at x = 5 and one unit thick, so its near face is at 5 - 0.5 = 4.5.
    EXPECT_NEAR(line->GetPosition(1).x, 4.5f, 1e-3f) << "the wall's near face";

    emitter->transform()->SetPosition({0, 3, 0});  // the beam now passes over the wall
    world.Step();
    EXPECT_EQ(line->GetPosition(0), (Vector3{0, 3, 0}));
    // On a miss only the start follows the emitter. The end keeps the last hit, so its y is still
    // 0.2 and not the emitter's new 3.
    EXPECT_NEAR(line->GetPosition(1).x, 4.5f, 1e-3f);
    EXPECT_NEAR(line->GetPosition(1).y, 0.2f, 1e-3f);
    EXPECT_FALSE(world.log().Contains("index"));
}

TEST(Laser, WithoutALineNothingHappens) {
    engine::testkit::TestWorld world;
    GameObject::Create("Laser")->AddComponent<framework::Laser>();
    world.RunFor(0.1f);
    EXPECT_FALSE(world.log().Contains("Exception"));
}

// Gravity is off, so velocity that appears without a contact comes from the script's own pushes.
struct Jiggle : ::testing::Test {
    engine::testkit::TestWorld world;
    GameObject* go = GameObject::Create("Molecule");
    engine::Rigidbody* body = go->AddComponent<engine::Rigidbody>();
    framework::MovementController* mover = nullptr;
    void SetUp() override {
        body->useGravity = false;
        go->AddComponent<engine::SphereCollider>();
        mover = go->AddComponent<framework::MovementController>();
        mover->speed = 50;
    }
    // Builds a trigger box, which reports an overlap without pushing the body away. The tag goes
    // into the name too, and the std::string is needed because two char pointers cannot be added.
    GameObject* Zone(const char* tag, Vector3 at) {
        auto* zone = GameObject::Create(std::string("Zone ") + tag);
        zone->tag = tag;
        zone->transform()->SetPosition(at);
        zone->AddComponent<engine::BoxCollider>()->isTrigger = true;
        return zone;
    }
};

TEST_F(Jiggle, RandomPushesMoveTheBody) {
    world.RunFor(0.5f);
    EXPECT_GT(body->velocity().magnitude(), 0.1f);
    EXPECT_FALSE(body->isKinematic);
}

TEST_F(Jiggle, TriggerTaggedTriggeredStopsTheBodyOthersOnlyLog) {
    struct Case {
        const char* tag;
        bool stops;
    };
    // The order matters: the log and the kinematic flag carry over, so Wall has to come before
    // Triggered. The other way round, the Wall case would find the body already stopped and the
    // message already logged.
    for (const Case& c : {Case{"Wall", false}, Case{"Triggered", true}}) {
        auto* zone = Zone(c.tag, go->transform()->position());
        world.Step();
        world.Step(0.02f);
        EXPECT_TRUE(world.log().Contains(std::string("triggered :") + c.tag)) << c.tag;
        EXPECT_EQ(body->isKinematic, c.stops) << c.tag;
        EXPECT_EQ(world.log().Contains("speed reduced to zero"), c.stops) << c.tag;
        // Removed so that the next zone is the sole one overlapping the body.
        engine::DestroyImmediate(zone);
    }
    EXPECT_EQ(body->collisionDetectionMode, engine::CollisionDetectionMode::ContinuousSpeculative);
}

TEST(MovementController, WithoutABodyItOnlyLogs) {
    engine::testkit::TestWorld world;
    auto* go = GameObject::Create("Loose");
    auto* mover = go->AddComponent<framework::MovementController>();
    world.Step();
    auto* zone = GameObject::Create("Zone");
    zone->tag = "Triggered";
    auto* trigger = zone->AddComponent<engine::BoxCollider>();
    // The handler is called by hand, since the object has neither body nor collider to set off a
    // real trigger. The later null call passes if it simply returns.
    mover->OnTriggerEnter(trigger);
    EXPECT_TRUE(world.log().Contains("triggered :Triggered"));
    mover->OnTriggerEnter(nullptr);
}

// Neither object has a collider here, so the bodies cannot touch and the tests decide when a
// collision is reported. Gravity is off to keep the striker's velocity at exactly the value set,
// which the tests compare without a margin.
struct Release : ::testing::Test {
    engine::testkit::TestWorld world;
    GameObject* striker = GameObject::Create("Striker");
    engine::Rigidbody* strikerBody = striker->AddComponent<engine::Rigidbody>();
    framework::ToggleKinematic* strikerToggle = striker->AddComponent<framework::ToggleKinematic>();
    GameObject* held = GameObject::Create("Held");
    engine::Rigidbody* heldBody = held->AddComponent<engine::Rigidbody>();
    void SetUp() override {
        held->tag = "Player";
        heldBody->isKinematic = true;
        held->AddComponent<framework::ToggleKinematic>();
        strikerBody->useGravity = false;
        heldBody->useGravity = false;
        world.Step();
        strikerBody->SetVelocity({0, 0, 3});
    }
    engine::Collision HitBy(GameObject* other) {
        engine::Collision c;
        c.gameObject = other;
        return c;
    }
};

TEST_F(Release, APlayerHitByAMovingBodyIsSetFreeWithItsVelocity) {
    strikerToggle->OnCollisionEnter(HitBy(held));
    EXPECT_FALSE(heldBody->isKinematic);
    EXPECT_EQ(heldBody->velocity(), (Vector3{0, 0, 3}));
}

TEST_F(Release, NothingHappensUnlessEveryConditionHolds) {
    struct Case {
        const char* what;
        bool strikerKinematic;
        const char* heldTag;
        bool heldHasToggle;
    };
    // Each row breaks one condition and keeps the others. The row without the component must stay
    // last, because it destroys the component and nothing adds it back.
    const Case cases[] = {{"striker held itself", true, "Player", true},
                          {"not a player", false, "Untagged", true},
                          {"player without the component", false, "Player", false}};
    for (const Case& c : cases) {
        strikerBody->isKinematic = c.strikerKinematic;
        held->tag = c.heldTag;
        if (!c.heldHasToggle)
            if (auto* t = held->GetComponent<framework::ToggleKinematic>()) engine::DestroyImmediate(t);
        strikerToggle->OnCollisionEnter(HitBy(held));
        EXPECT_TRUE(heldBody->isKinematic) << c.what;
    }
    strikerBody->isKinematic = false;
    strikerToggle->OnCollisionEnter(engine::Collision{});  // a static collider: no object
}

TEST_F(Release, ARealCollisionSetsThePlayerFree) {
    striker->AddComponent<engine::SphereCollider>();
    held->AddComponent<engine::BoxCollider>();
    striker->transform()->SetPosition({0, 0, -2});
    held->tag = "Player";
    world.Step();
    strikerBody->SetVelocity({0, 0, 5});
    // The centres start about 2 units apart and close at 5 units a second, so contact comes within
    // about 0.4 s and the limit of 2 s leaves ample room.
    ASSERT_TRUE(world.RunUntil([&] { return !heldBody->isKinematic; }, 2.f));
    // The striker's velocity as the contact left it.
    EXPECT_EQ(heldBody->velocity(), strikerBody->velocity());
}

// Sun at the origin, earth at x = 10, moon at x = 20: the moon's line to the sun crosses the earth.
struct Eclipse : ::testing::Test {
    engine::testkit::TestWorld world;
    GameObject* sun = Body("Sun", {0, 0, 0});
    GameObject* earth = Body("Earth", {10, 0, 0});
    GameObject* moon = Body("Moon_2K", {20, 0, 0});
    engine::Animator* moonAnim = moon->AddComponent<engine::Animator>();
    engine::Animator* earthAnim = earth->AddComponent<engine::Animator>();

    static GameObject* Body(const char* name, Vector3 at) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::SphereCollider>();
        return go;
    }
    // Sets the animation speeds before the script is added, because it records them as the full
    // speeds to return to. The references are filled in before the step that first casts the line,
    // and target stands in for the sun when a test wants another aim.
    framework::SlowMotion* On(GameObject* go, GameObject* target = nullptr) {
        moonAnim->speed = 2;
        earthAnim->speed = 0.5f;
        auto* slow = go->AddComponent<framework::SlowMotion>();
        slow->Moon = moonAnim;
        slow->Earth = earthAnim;
        slow->Sun = target ? target : sun;
        world.Step();
        return slow;
    }
};

TEST_F(Eclipse, MoonBehindTheEarthSlowsBothToAnEighth) {
    auto* slow = On(moon);
    EXPECT_FLOAT_EQ(slow->MoonSpeed, 2);
    EXPECT_FLOAT_EQ(slow->EarthSpeed, 0.5f);
    // Both speeds are divided by 8: 2 / 8 = 0.25 and 0.5 / 8 = 0.0625.
    EXPECT_FLOAT_EQ(moonAnim->speed, 0.25f);
    EXPECT_FLOAT_EQ(earthAnim->speed, 0.0625f);
    earth->transform()->SetPosition({10, 5, 0});  // out of the line: only the sun is hit
    world.Step();
    world.Step();
    EXPECT_FLOAT_EQ(moonAnim->speed, 0.25f) << "any other hit changes nothing";
    // Only the collider goes, so the sun remains as the aim while the line meets nothing. That is
    // what brings the recorded speeds back.
    engine::DestroyImmediate(sun->GetComponent<engine::SphereCollider>());
    world.Step();
    world.Step();
    EXPECT_FLOAT_EQ(moonAnim->speed, 2) << "a clear line: full speed again";
    EXPECT_FLOAT_EQ(earthAnim->speed, 0.5f);
}

TEST_F(Eclipse, FromTheSunOnlyAMoonCloserThanOneAndAHalfSlowsThem) {
    struct Case {
        float moonX;
        float moonSpeed;
        const char* why;
    };
    // On the sun, the line is cast towards a mark beyond the moon's path.
    earth->transform()->SetPosition({0, 50, 0});
    auto* mark = GameObject::Create("Mark");
    mark->transform()->SetPosition({100, 0, 0});
    On(sun, mark);
    // The distance runs to the moon's surface, not its centre: with a radius of 0.5, a moon at 1.9
    // is hit at 1.4, and one at 3 at 2.5. The last case relies on the one before it, since the
    // slowed speed must persist.
    const Case cases[] = {
        {20, 2, "far away"}, {1.9f, 0.25f, "closer than 1.5"}, {3, 0.25f, "a far hit changes nothing"}};
    for (const Case& c : cases) {
        moon->transform()->SetPosition({c.moonX, 0, 0});
        world.Step();
        world.Step();
        EXPECT_FLOAT_EQ(moonAnim->speed, c.moonSpeed) << c.why;
    }
}

TEST_F(Eclipse, AimedAtItselfTheLineCountsAsClear) {
    auto* slow = On(moon);
    EXPECT_FLOAT_EQ(moonAnim->speed, 0.25f);
    // Start and aim coincide, so the line has no direction. The speed was slowed first so that the
    // return to 2 is visible.
    slow->Sun = moon;
    world.Step();
    EXPECT_FLOAT_EQ(moonAnim->speed, 2);
}

TEST_F(Eclipse, MissingAnimationsAreSkipped) {
    // Added without On, so that Moon and Earth stay unassigned while the sun is still there to aim
    // at.
    auto* slow = moon->AddComponent<framework::SlowMotion>();
    slow->Sun = sun;
    world.RunFor(0.1f);
    EXPECT_FALSE(world.log().Contains("Exception"));
}

}  // namespace
