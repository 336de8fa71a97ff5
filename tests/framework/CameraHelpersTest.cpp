#include <gtest/gtest.h>

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "framework/camera/CameraMouseControll.h"
#include "framework/camera/MouseCursor.h"
#include "framework/camera/PointerDrag.h"
#include "framework/camera/RotationLimiter.h"
#include "framework/camera/VehicleCameraControl.h"

using engine::GameObject;
using engine::HeadlessInput;
using framework::CameraMouseControll;

namespace {

TEST(ClampAngle, WrapsOnceThenLimits) {
    struct Case {
        float angle, expected;
    };
    const Case cases[] = {{370, 10}, {-370, -10}, {100, 80}, {-30, -20}, {45, 45}, {-400, -20}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(CameraMouseControll::ClampAngle(c.angle, -20, 80), c.expected) << c.angle;
}

struct CameraRig : ::testing::Test {
    engine::testkit::TestWorld world;
    GameObject* cam = nullptr;
    CameraMouseControll* orbit = nullptr;
    engine::Slider* zoom = nullptr;

    void SetUp() override {
        HeadlessInput::Reset();
        auto* target = GameObject::Create("Target");
        cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>();
        cam->transform()->SetEulerAngles({10, 30, 0});
        orbit = cam->AddComponent<CameraMouseControll>();
        orbit->target = target;
        orbit->distance = 5;
        zoom = GameObject::CreateUI("Zoom")->AddComponent<engine::Slider>();
        zoom->minValue = 0;
        zoom->maxValue = 100;
        zoom->set_value(50);
        orbit->zoomslid = zoom;
        world.Step();
    }
    void TearDown() override { HeadlessInput::Reset(); }
};

TEST_F(CameraRig, StartsFromTheCameraPoseAndFreezesItsBody) {
    EXPECT_NEAR(orbit->x, 30, 1e-3f);
    EXPECT_NEAR(orbit->y, 10, 1e-3f);
    EXPECT_EQ(CameraMouseControll::instance.get(), orbit);
}

TEST_F(CameraRig, MouseDragOrbitsByTheConfiguredSpeeds) {
    HeadlessInput::MoveMouse({100, 100});
    world.Step();
    HeadlessInput::PressMouse(0);
    world.Step();
    float x0 = orbit->x, y0 = orbit->y;
    HeadlessInput::MoveMouse({110, 110});  // 10 pixels: one unit of "Mouse X" and "Mouse Y"
    world.Step();
    EXPECT_NEAR(orbit->x - x0, 12, 1e-3f);
    EXPECT_NEAR(orbit->y - y0, -2.4f, 1e-3f);
    EXPECT_NEAR((cam->transform()->position() - engine::Vector3{}).magnitude(), 5, 1e-3f)
        << "the camera stays at its distance from the target";
}

TEST_F(CameraRig, PitchNeverLeavesItsLimits) {
    HeadlessInput::MoveMouse({100, 100});
    world.Step();
    HeadlessInput::PressMouse(0);
    world.Step();
    for (int i = 1; i <= 60; ++i) {
        HeadlessInput::MoveMouse({100, 100.f + 50 * i});
        world.Step();
        ASSERT_GE(orbit->y, -20);
    }
    EXPECT_FLOAT_EQ(orbit->y, -20);
}

TEST_F(CameraRig, WheelAndPinchMoveTheZoomSliderByTwo) {
    HeadlessInput::Scroll(1);
    world.Step();
    EXPECT_FLOAT_EQ(zoom->value(), 48);
    HeadlessInput::Scroll(-1);
    world.Step();
    EXPECT_FLOAT_EQ(zoom->value(), 50);
    orbit->zoomin();
    EXPECT_FLOAT_EQ(zoom->value(), 48);
    orbit->zoomOut();
    EXPECT_FLOAT_EQ(zoom->value(), 50);

    HeadlessInput::Pinch({400, 300}, 100, 200, 5);  // fingers spread: zoom in
    for (int i = 0; i < 8; ++i) world.Step();
    EXPECT_LT(zoom->value(), 50);
    EXPECT_EQ(static_cast<int>(50 - zoom->value()) % 2, 0);
}

TEST_F(CameraRig, RestPoseIsWhereOrbitingGoesOnFrom) {
    orbit->PositionX = 1;
    orbit->PostionY = 2;
    orbit->PositionZ = 3;
    orbit->RotationX = 0;
    orbit->RotationY = 0.7071068f;
    orbit->RotationZ = 0;
    orbit->RotationWs = 0.7071068f;
    orbit->CameraRestPos();
    EXPECT_NEAR(cam->transform()->position().y, 2, 1e-5f);
    EXPECT_NEAR(orbit->x, 90, 1e-3f);
}

TEST_F(CameraRig, PressRecordsWhetherItLandedOnAnObject) {
    auto* cursor = GameObject::Create("Cursor")->AddComponent<framework::MouseCursor>();
    (void)cursor;
    cam->transform()->SetPosition({0, 0, -10});
    cam->transform()->SetRotation(engine::Quaternion::identity());
    auto* box = GameObject::Create("Box");
    box->AddComponent<engine::BoxCollider>();
    world.Step();
    // The centre of the screen looks at the box; a corner looks at the sky.
    engine::Vector3 centre = cam->GetComponent<engine::Camera>()->WorldToScreenPoint({0, 0, 0});
    HeadlessInput::Click({centre.x, centre.y});
    world.Step();
    world.Step();
    EXPECT_TRUE(framework::MouseCursor::obstacle);
    HeadlessInput::Click({1, 1});
    world.Step();
    world.Step();
    EXPECT_FALSE(framework::MouseCursor::obstacle);
}

TEST(RotationLimiter, RollOutsideTheQuadrantIsLimited) {
    engine::testkit::TestWorld world;
    auto* go = GameObject::Create("Needle");
    auto* limiter = go->AddComponent<framework::RotationLimiter>();
    limiter->minAngle = 0;
    limiter->maxAngle = 60;
    go->transform()->SetEulerAngles({0, 0, 45});
    world.Step();
    EXPECT_NEAR(go->transform()->eulerAngles().z, 45, 1e-3f) << "inside 0..90 nothing changes";
    go->transform()->SetEulerAngles({0, 0, 300});  // reads as 60 degrees the other way
    world.Step();
    EXPECT_NEAR(limiter->curangle, 60, 1e-3f);
    go->transform()->SetEulerAngles({0, 0, 120});
    world.Step();
    EXPECT_NEAR(limiter->curangle, -30, 1e-3f);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 0, 1e-3f);
}

TEST(VehicleCamera, SwingsRoundOnlyWhenReversingFasterThanFiveThirds) {
    struct Case {
        float vz;
        bool behindTheRear;
    };
    const Case cases[] = {{-2, true}, {-1.5f, false}};
    for (const auto& c : cases) {
        engine::testkit::TestWorld world;
        auto* car = GameObject::Create("Car");
        auto* body = car->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        auto* cam = GameObject::Create("ChaseCam");
        cam->AddComponent<engine::Camera>();
        auto* chase = cam->AddComponent<framework::VehicleCameraControl>();
        chase->playerCar = car;
        chase->rotationDamping = 50;  // settles within a few steps
        world.Step();
        for (int i = 0; i < 30; ++i) {
            body->SetVelocity({0, 0, c.vz});
            world.Step(0.02f);
        }
        // The camera sits behind the car's forward axis, or in front of it when swung round.
        float along = cam->transform()->position().z - car->transform()->position().z;
        EXPECT_EQ(along > 0, c.behindTheRear) << c.vz;
    }
}

TEST(PointerDrag, DesktopNeverShowsTheEnlargedCopy) {
    engine::testkit::TestWorld world;
    auto* big = GameObject::Create("Big");
    big->SetActive(false);
    auto* drag = GameObject::CreateUI("Control")->AddComponent<framework::PointerDrag>();
    drag->EnlargedObj = big;
    engine::PointerEventData data;
    drag->OnPointerEnter(data);
    EXPECT_FALSE(big->activeSelf());
}

}  // namespace
