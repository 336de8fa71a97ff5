// A car on four wheel colliders: it rests on its springs, drives with motor torque and, braked,
// skids to a stop after v²/(2μg) for the road's friction; a box slides the same distance.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using engine::WheelCollider;
using physics_test::Make;
using physics_test::PhysicsTest;

namespace {

std::shared_ptr<engine::PhysicMaterial> Surface(float mu) {
    auto m = std::make_shared<engine::PhysicMaterial>();
    m->staticFriction = m->dynamicFriction = mu;
    return m;
}

void Road(float mu) {
    auto* road = Make<engine::BoxCollider>("Road", {0, -0.5f, 0});
    road->size = {40, 1, 4000};
    road->material = Surface(mu);
}

struct Car {
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;
};

Car MakeCar(float mass = 1600) {
    Car car;
    auto* go = GameObject::Create("Car");
    go->transform()->SetPosition({0, 0.8f, 0});
    auto* chassis = go->AddComponent<engine::BoxCollider>();
    chassis->size = {1.8f, 0.5f, 4};
    chassis->center = {0, 0.35f, 0};
    car.body = go->AddComponent<Rigidbody>();
    car.body->mass = mass;
    car.body->SetCenterOfMass({0, 0, 0});
    for (Vector3 at : {Vector3(-0.8f, 0, 1.3f), Vector3(0.8f, 0, 1.3f), Vector3(-0.8f, 0, -1.3f),
                       Vector3(0.8f, 0, -1.3f)}) {
        auto* w = GameObject::Create("Wheel");
        w->transform()->SetParent(go->transform(), false);
        w->transform()->localPosition = at;
        auto* wc = w->AddComponent<WheelCollider>();
        wc->radius = 0.35f;
        wc->suspensionDistance = 0.3f;
        car.wheels.push_back(wc);
    }
    return car;
}

}  // namespace

TEST_F(PhysicsTest, CarRestsOnItsSuspension) {
    engine::testkit::TestWorld world;
    Road(0.7f);
    Car car = MakeCar();
    world.RunFor(2, 0.02f);
    // Half of the travel is taken up at rest: centre 0.15 below the top, 0.35 above the road.
    EXPECT_NEAR(car.body->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(car.body->velocity().magnitude(), 0, 0.01f);
    for (WheelCollider* w : car.wheels) {
        EXPECT_TRUE(w->isGrounded());
        Vector3 pos;
        engine::Quaternion rot;
        w->GetWorldPose(pos, rot);
        EXPECT_NEAR(pos.y, 0.35f, 0.02f);
        engine::WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_NEAR(hit.force, 1600 * 9.81f / 4, 100);
        EXPECT_EQ(hit.collider->gameObject()->name, "Road");
    }
}

TEST_F(PhysicsTest, MotorTorqueDrivesTheCarAndTurnsTheWheels) {
    engine::testkit::TestWorld world;
    Road(0.7f);
    Car car = MakeCar();
    world.RunFor(1, 0.02f);
    for (WheelCollider* w : car.wheels) w->motorTorque = -250;  // negative: backwards, towards -z
    world.RunFor(3, 0.02f);
    float v = car.body->velocity().z;
    // Four wheels pushing 250/0.35 N each on 1.6 t give about 1.8 m/s² (less the wheel damping).
    EXPECT_NEAR(v, -3 * 4 * 250 / 0.35f / 1600, 0.6f);
    WheelCollider* w = car.wheels[2];
    // Rolling without slip: rim speed equals the car's speed.
    EXPECT_NEAR(w->rpm() * 2 * engine::Mathf::PI / 60 * w->radius, v, 0.05f);
    // The speed a driver would read from the wheel, in km/h, as the car's scripts work it out.
    float kmh = -(w->radius * 6.28f * w->rpm() * 60 / 1000);
    EXPECT_NEAR(kmh, -v * 3.6f, 0.2f);
    EXPECT_NEAR(car.body->transform()->position().x, 0, 0.01f);
}

TEST_F(PhysicsTest, BrakedCarSkidsTheStoppingDistanceOfTheRoad) {
    struct Case {
        float speed, mu;
    };
    const Case cases[] = {{10, 0.7f}, {20, 0.3f}, {15, 0.15f}, {20, 0.6f}};
    for (const Case& c : cases) {
        engine::testkit::TestWorld world;
        Road(c.mu);
        Car car = MakeCar();
        world.RunFor(1, 0.02f);
        float z0 = car.body->transform()->position().z;
        car.body->SetVelocity({0, 0, c.speed});
        for (WheelCollider* w : car.wheels) w->brakeTorque = 5000;
        world.RunUntil([&] { return car.body->velocity().magnitude() < 0.01f; }, 30, 0.02f);
        float distance = car.body->transform()->position().z - z0;
        float expected = c.speed * c.speed / (2 * c.mu * 9.81f);
        // Within a few per cent: the body pitches on its springs while it skids.
        EXPECT_NEAR(distance, expected, expected * 0.05f) << "v " << c.speed << " mu " << c.mu;
        EXPECT_NEAR(car.body->transform()->position().x, 0, 0.05f);
        for (WheelCollider* w : car.wheels) EXPECT_NEAR(w->rpm(), 0, 1);
    }
}

TEST_F(PhysicsTest, SlidingBoxStopsAfterTheSameDistance) {
    const float speed = 8, mu = 0.4f;
    engine::testkit::TestWorld world;
    Road(mu);
    auto* box = Make<engine::BoxCollider>("Crate", {0, 0.5f, 0});
    box->material = Surface(mu);
    auto* rb = box->gameObject()->AddComponent<Rigidbody>();
    rb->mass = 10;
    world.RunFor(0.5f, 0.02f);
    float z0 = rb->transform()->position().z;
    rb->SetVelocity({0, 0, speed});
    world.RunUntil([&] { return rb->velocity().magnitude() < 0.01f; }, 10, 0.02f);
    float expected = speed * speed / (2 * mu * 9.81f);
    EXPECT_NEAR(rb->transform()->position().z - z0, expected, expected * 0.05f);
}

TEST_F(PhysicsTest, StaticFrictionHoldsABoxUntilThePushExceedsIt) {
    engine::testkit::TestWorld world;
    auto* road = Make<engine::BoxCollider>("Desk", {0, -0.5f, 0});
    road->size = {20, 1, 20};
    auto grip = std::make_shared<engine::PhysicMaterial>();
    grip->staticFriction = 0.6f;
    grip->dynamicFriction = 0.3f;
    grip->frictionCombine = engine::PhysicMaterialCombine::Minimum;
    road->material = grip;
    auto* box = Make<engine::BoxCollider>("Box", {0, 0.5f, 0});
    auto* rb = box->gameObject()->AddComponent<Rigidbody>();
    rb->mass = 1;
    world.RunFor(0.5f, 0.02f);
    // 5 N against 0.6·9.81 N of grip: stays.
    for (int i = 0; i < 25; ++i) {
        rb->AddForce({5, 0, 0});
        world.Step(0.02f);
    }
    EXPECT_NEAR(rb->transform()->position().x, 0, 0.01f);
    // 7 N: slides, against the lower sliding friction: a = 7 - 0.3·9.81.
    float x0 = rb->transform()->position().x;
    for (int i = 0; i < 50; ++i) {
        rb->AddForce({7, 0, 0});
        world.Step(0.02f);
    }
    EXPECT_NEAR(rb->velocity().x, (7 - 0.3f * 9.81f) * 1.0f, 0.3f);
    EXPECT_GT(rb->transform()->position().x - x0, 1.5f);
}
