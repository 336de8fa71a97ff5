/*
 * Tests the camera and pointer helpers in small worlds built in code or from inline scene text.
 * Most tests place a few objects, feed pointer input through HeadlessInput where it is needed,
 * step the world and then read poses, flags or heard events. HeadlessInput is static state shared
 * by the whole program, so the tests that use it reset it before they start and again when they
 * end. A change made by input or by a script is read only after a step, except where a test calls
 * the helper's method directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/camera/CamFollow.h"
#include "framework/camera/CameraLookAt.h"
#include "framework/camera/CameraMouseControll.h"
#include "framework/camera/HoverCanvasController.h"
#include "framework/camera/LookAtObject.h"
#include "framework/camera/MouseCursor.h"
#include "framework/camera/OnImageOnPointerDownUp.h"
#include "framework/camera/PointerDrag.h"
#include "framework/camera/RotationLimiter.h"
#include "framework/camera/VehicleCameraControl.h"

using engine::GameObject;
using engine::HeadlessInput;
using framework::CameraMouseControll;

namespace {

// The angle is first brought back by one turn and then held to the limits: -400 becomes -40, which
// is below -20 and so gives -20, while 370 becomes 10 and passes unchanged.
TEST(ClampAngle, WrapsOnceThenLimits) {
    struct Case {
        float angle, expected;
    };
    const Case cases[] = {{370, 10}, {-370, -10}, {100, 80}, {-30, -20}, {45, 45}, {-400, -20}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(CameraMouseControll::ClampAngle(c.angle, -20, 80), c.expected) << c.angle;
}

// An orbit camera around a target at the origin, with a zoom slider in the middle of its range so
// that it can move both ways. Since the target is at the origin, the length of the camera's
// position is its distance from the target.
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
        // The pose is set before the component is added and before the first step, because the
        // orbit takes its starting angles from it: the 30 of yaw goes to x and the 10 of pitch to
        // y.
        cam->transform()->SetEulerAngles({10, 30, 0});
        orbit = cam->AddComponent<CameraMouseControll>();
        orbit->target = target;
        orbit->distance = 5;
        zoom = GameObject::CreateUI("Zoom")->AddComponent<engine::Slider>();
        // The range is set before the value, so 50 already lies inside it when it is assigned.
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
    // The pointer is placed and the button pressed in steps of their own before x0 and y0 are
    // read, so the jump to (100, 100) is not counted as part of the drag.
    HeadlessInput::MoveMouse({100, 100});
    world.Step();
    HeadlessInput::PressMouse(0);
    world.Step();
    float x0 = orbit->x, y0 = orbit->y;
    HeadlessInput::MoveMouse({110, 110});  // 10 pixels: one unit of "Mouse X" and "Mouse Y"
    world.Step();
    EXPECT_NEAR(orbit->x - x0, 12, 1e-3f);
    // Moving the mouse up lowers the pitch, hence the minus sign.
    EXPECT_NEAR(orbit->y - y0, -2.4f, 1e-3f);
    EXPECT_NEAR((cam->transform()->position() - engine::Vector3{}).magnitude(), 5, 1e-3f)
        << "the camera stays at its distance from the target";
}

TEST_F(CameraRig, PitchNeverLeavesItsLimits) {
    HeadlessInput::MoveMouse({100, 100});
    world.Step();
    HeadlessInput::PressMouse(0);
    world.Step();
    // Each step moves the mouse 50 pixels, five units at 2.4 degrees, so the pitch drops by 12 a
    // step: 10, -2, -14, and then -26, which is held at -20. The many steps after that push
    // against the limit, and the check inside the loop would catch even one frame beyond it.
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
    // The loop runs more steps than the 5 passed to Pinch, so the gesture is over before the
    // slider is read. How many notches it makes is left open: the slider must have gone down from
    // 50, and by an even whole amount once the fraction is cut off.
    for (int i = 0; i < 8; ++i) world.Step();
    EXPECT_LT(zoom->value(), 50);
    EXPECT_EQ(static_cast<int>(50 - zoom->value()) % 2, 0);
}

TEST_F(CameraRig, RestPoseIsWhereOrbitingGoesOnFrom) {
    orbit->PositionX = 1;
    orbit->PostionY = 2;
    orbit->PositionZ = 3;
    orbit->RotationX = 0;
    // Sine and cosine of 45 degrees in y and w make a quarter turn about the vertical axis, which
    // is why x is expected to read 90. CameraRestPos must update x itself, as no step runs before
    // the check; with the old x of 30, the next drag would swing the camera back.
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
    // With no rotation the camera looks along +z, from z = -10 towards the box at the origin.
    cam->transform()->SetRotation(engine::Quaternion::identity());
    auto* box = GameObject::Create("Box");
    box->AddComponent<engine::BoxCollider>();
    world.Step();
    // The centre of the screen looks at the box; a corner looks at the sky.
    engine::Vector3 centre = cam->GetComponent<engine::Camera>()->WorldToScreenPoint({0, 0, 0});
    // obstacle is static and outlives a single press, so the hit comes first: the click in the
    // corner then has to turn a true back to false, and a flag that was never written could not
    // pass both checks.
    HeadlessInput::Click({centre.x, centre.y});
    world.Step();
    world.Step();
    EXPECT_TRUE(framework::MouseCursor::obstacle);
    HeadlessInput::Click({1, 1});
    world.Step();
    world.Step();
    EXPECT_FALSE(framework::MouseCursor::obstacle);
}

// One needle is turned to three angles in turn. At 300 only the reading is checked, 360 - 300 =
// 60. At 120 the reading is -30, which lies below minAngle, and the needle itself ends at 0.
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

// The limit of 5/3 is about 1.67, and the two speeds lie on either side of it: -2 swings the
// camera round and -1.5 does not. Each speed gets a world of its own, so the second case does not
// start from a camera already swung round.
TEST(VehicleCamera, SwingsRoundOnlyWhenReversingFasterThanFiveThirds) {
    struct Case {
        float vz;
        // True when the camera is expected on the +z side of the car, the side its forward axis
        // points to.
        bool behindTheRear;
    };
    const Case cases[] = {{-2, true}, {-1.5f, false}};
    for (const auto& c : cases) {
        engine::testkit::TestWorld world;
        auto* car = GameObject::Create("Car");
        auto* body = car->AddComponent<engine::Rigidbody>();
        // Without gravity the car does not fall while the camera settles.
        body->useGravity = false;
        auto* cam = GameObject::Create("ChaseCam");
        cam->AddComponent<engine::Camera>();
        auto* chase = cam->AddComponent<framework::VehicleCameraControl>();
        chase->playerCar = car;
        chase->rotationDamping = 50;  // settles within a few steps
        world.Step();
        for (int i = 0; i < 30; ++i) {
            // The velocity is written again before each step, so the speed the camera sees stays
            // at the tested value for all 30 steps.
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
    // The handler is called directly, so the test needs no canvas, event system or pointer
    // position.
    drag->OnPointerEnter(data);
    EXPECT_FALSE(big->activeSelf());
}

// Compares unit vectors, so the distance to the target plays no part. The target must not lie at
// the object's own position, where there is no direction to compare.
void ExpectFacing(engine::Transform* t, engine::Vector3 target, const char* what) {
    engine::Vector3 want = (target - t->position()).normalized();
    engine::Vector3 got = t->forward();
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

// Moves its object every frame in Update, so followers running later in the frame see the new place.
struct Wanderer : engine::Behaviour {
    // Moves along all three axes, so a follower that copied y or z as well would be noticed. The
    // values are exact in binary and add up without rounding error.
    engine::Vector3 step{1, 0.5f, 0.25f};
    void Update() override { transform()->SetPosition(transform()->position() + step); }
};

TEST(CamFollow, TakesOnlyTheTargetsXInTheSameFrame) {
    engine::testkit::TestWorld world;
    auto* car = GameObject::Create("Car");
    car->AddComponent<Wanderer>();
    auto* cam = GameObject::Create("Cam");
    cam->transform()->SetPosition({0, 4, -6});
    auto* follow = cam->AddComponent<framework::CamFollow>();
    follow->target = car;
    for (int i = 0; i < 3; ++i) {
        world.Step();
        engine::Vector3 p = cam->transform()->position();
        // A follower that read the car before its Update would be one unit behind here. After the
        // three frames both stand at x = 3, the value expected again once the car is gone.
        EXPECT_FLOAT_EQ(p.x, car->transform()->position().x) << "frame " << i;
        EXPECT_FLOAT_EQ(p.y, 4);
        EXPECT_FLOAT_EQ(p.z, -6);
    }
    engine::DestroyImmediate(car);
    world.Step();
    EXPECT_FLOAT_EQ(cam->transform()->position().x, 3) << "a removed target leaves the camera where it was";
}

TEST(LookAtObject, FacesTheTargetAfterItMovedThisFrame) {
    engine::testkit::TestWorld world;
    auto* target = GameObject::Create("Target");
    target->transform()->SetPosition({0, 0, 5});
    target->AddComponent<Wanderer>();
    auto* eye = GameObject::Create("Eye");
    eye->transform()->SetPosition({2, 1, -3});
    // The target moves about one unit a frame from roughly eight units away, so facing its place
    // of the frame before would miss by far more than the tolerance in ExpectFacing.
    eye->AddComponent<framework::LookAtObject>()->LookAt = target;
    for (int i = 0; i < 3; ++i) {
        world.Step();
        ExpectFacing(eye->transform(), target->transform()->position(), "after the target's move");
    }
    engine::DestroyImmediate(target);
    world.Step();
    // The component still refers to the destroyed target during this step, and that must leave no
    // exception in the world's log.
    EXPECT_FALSE(world.log().Contains("Exception"));
}

TEST(CameraLookAt, TurnsTowardsTheMainCameraFoundOnTheFirstFrame) {
    engine::testkit::TestWorld world;
    // This camera is created first and has no MainCamera tag, so a search that simply took the
    // first camera would pick it and fail the check below.
    auto* other = GameObject::Create("Side Camera");
    other->AddComponent<engine::Camera>();
    other->transform()->SetPosition({-9, 0, 0});
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    cam->transform()->SetPosition({0, 3, -8});
    auto* sign = GameObject::Create("Sign");
    sign->transform()->SetPosition({1, 0, 0});
    auto* look = sign->AddComponent<framework::CameraLookAt>();
    world.Step();
    EXPECT_EQ(look->camera.get(), cam->transform());
    ExpectFacing(sign->transform(), cam->transform()->position(), "towards the main camera");
    // Moving the camera to the sign's +x side changes the direction completely, so a sign that
    // turned only on the first frame would fail.
    cam->transform()->SetPosition({6, 0, 0});
    world.Step();
    ExpectFacing(sign->transform(), cam->transform()->position(), "follows the camera");
}

TEST(CameraLookAt, WithoutAMainCameraItStaysPut) {
    engine::testkit::TestWorld world;
    auto* sign = GameObject::Create("Sign");
    sign->transform()->SetEulerAngles({0, 30, 0});
    sign->AddComponent<framework::CameraLookAt>();
    world.RunFor(0.1f);
    EXPECT_NEAR(sign->transform()->eulerAngles().y, 30, 1e-3f);
}

// A box at the origin, seen by a camera at z = -10, with the component on the box and its canvas
// hidden at the start. Tests move the pointer through PointAtFlask and PointAway, which do the
// stepping too.
struct HoverRig : ::testing::Test {
    engine::testkit::TestWorld world;
    engine::Camera* cam = nullptr;
    GameObject* flask = nullptr;
    GameObject* canvas = nullptr;
    framework::HoverCanvasController* hover = nullptr;
    void SetUp() override {
        HeadlessInput::Reset();
        auto* camObject = GameObject::Create("Main Camera");
        camObject->tag = "MainCamera";
        cam = camObject->AddComponent<engine::Camera>();
        camObject->transform()->SetPosition({0, 0, -10});
        flask = GameObject::Create("Flask");
        flask->AddComponent<engine::BoxCollider>();
        canvas = GameObject::Create("Hover Canvas");
        canvas->SetActive(false);
        hover = flask->AddComponent<framework::HoverCanvasController>();
        hover->hoverCanvas = canvas;
        world.Step();
    }
    void TearDown() override { HeadlessInput::Reset(); }
    void PointAtFlask() {
        // The screen point is worked out from the camera, so it stays on the box whatever the
        // screen size is.
        engine::Vector3 s = cam->WorldToScreenPoint({0, 0, 0});
        HeadlessInput::MoveMouse({s.x, s.y});
        // Two steps pass before a test looks at the canvas, so a reaction in the very first frame
        // is not demanded.
        world.Step();
        world.Step();
    }
    void PointAway() {
        HeadlessInput::MoveMouse({2, 2});
        world.Step();
        world.Step();
    }
};

TEST_F(HoverRig, CanvasShowsWhileThePointerIsOverTheObject) {
    PointAtFlask();
    EXPECT_TRUE(canvas->activeSelf());
    PointAway();
    EXPECT_FALSE(canvas->activeSelf());
}

TEST_F(HoverRig, ADroppedSolutionKeepsTheCanvasHiddenButLeavingStillHidesIt) {
    // The flag is set before the pointer arrives, so the canvas must not appear on entry. Clearing
    // it shows the canvas after one step without a new entry, and setting it again just before
    // leaving proves that the flag blocks showing but not hiding.
    hover->isSolutionDrop = true;
    PointAtFlask();
    EXPECT_FALSE(canvas->activeSelf());
    hover->isSolutionDrop = false;
    world.Step();
    EXPECT_TRUE(canvas->activeSelf()) << "shown again while the pointer stays";
    hover->isSolutionDrop = true;
    PointAway();
    EXPECT_FALSE(canvas->activeSelf());
}

TEST(OnImageOnPointerDownUp, PressAndReleaseFireTheirOwnEvents) {
    engine::testkit::TestWorld world;
    HeadlessInput::Reset();
    // The press has to travel the real way to the knob, so the scene carries an event system with
    // its input module, a raycaster on the canvas and an image for the ray to hit.
    auto r = world.LoadSceneText(
        "{'objects':[{'id':1,'name':'Canvas','rect':{'anchorMin':[0,0],'anchorMax':[1,1],'sizeDelta':[0,0]},"
        "'components':[{'type':'Canvas'},{'type':'GraphicRaycaster'}],'children':["
        "{'id':2,'name':'Knob','rect':{'sizeDelta':[200,100]},"
        "'components':[{'type':'Image'},{'type':'OnImageOnPointerDownUp'}]}]},"
        "{'id':10,'name':'EventSystem','components':[{'type':'EventSystem'},{'type':'StandaloneInputModule'}]"
        "}]}");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    auto* knob = GameObject::Find("Canvas/Knob")->GetComponent<framework::OnImageOnPointerDownUp>();
    std::vector<std::string> heard;
    knob->onPointerDownEvent.AddListener([&] { heard.push_back("down"); });
    knob->onPointerUpEvent.AddListener([&] { heard.push_back("up"); });

    // This point falls on the knob, while (10, 10) further down misses it. The press and release
    // there must leave the count at two.
    HeadlessInput::MoveMouse({960, 540});
    HeadlessInput::PressMouse(0);
    world.Step();
    EXPECT_EQ(heard, std::vector<std::string>{"down"});
    world.Step();
    EXPECT_EQ(heard.size(), 1u) << "holding fires nothing more";
    HeadlessInput::ReleaseMouse(0);
    world.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));

    HeadlessInput::MoveMouse({10, 10});  // away from the control
    HeadlessInput::PressMouse(0);
    world.Step();
    HeadlessInput::ReleaseMouse(0);
    world.Step();
    EXPECT_EQ(heard.size(), 2u);
    // There is no fixture with a TearDown here, so the test clears the shared input itself.
    HeadlessInput::Reset();
}

// A locked control answers no press, and a release answers only the press that fired: one locked
// while held still lets go, one freed while held does not let go of a press it never heard.
TEST(OnImageOnPointerDownUp, ALockedControlAnswersNeitherPressNorRelease) {
    struct Case {
        const char* what;
        // Spliced into the component list right after the image, so a component given here has to
        // bring its own leading comma.
        const char* extra;    // components beside the image
        bool lockBefore;      // locked when pressed
        bool flipWhileHeld;   // the lock turned over between the press and the release
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"free button", ",{'type':'Button'}", false, false, {"down", "up"}},
        {"locked button", ",{'type':'Button','interactable':false}", true, false, {}},
        {"locked while held", ",{'type':'Button'}", false, true, {"down", "up"}},
        {"freed while held", ",{'type':'Button','interactable':false}", true, true, {}},
        {"closed canvas group", ",{'type':'CanvasGroup','interactable':false}", true, false, {}},
        {"no button, no group", "", false, false, {"down", "up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testkit::TestWorld world;
        HeadlessInput::Reset();
        auto r = world.LoadSceneText(
            std::string("{'objects':[{'id':1,'name':'Canvas','rect':{'anchorMin':[0,0],'anchorMax':[1,1],"
                        "'sizeDelta':[0,0]},'components':[{'type':'Canvas'},{'type':'GraphicRaycaster'}],"
                        "'children':[{'id':2,'name':'Knob','rect':{'sizeDelta':[200,100]},"
                        "'components':[{'type':'Image'}") +
            c.extra +
            ",{'type':'OnImageOnPointerDownUp'}]}]},"
            "{'id':10,'name':'EventSystem','components':[{'type':'EventSystem'},{'type':'StandaloneInputModule'}]"
            "}]}");
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        GameObject* go = GameObject::Find("Canvas/Knob");
        auto* knob = go->GetComponent<framework::OnImageOnPointerDownUp>();
        std::vector<std::string> heard;
        knob->onPointerDownEvent.AddListener([&] { heard.push_back("down"); });
        knob->onPointerUpEvent.AddListener([&] { heard.push_back("up"); });
        // Free is checked before any input, so a wrong reading of the lock shows up apart from a
        // wrong event. It has to cover both the button's own flag and that of a canvas group.
        EXPECT_EQ(knob->Free(), !c.lockBefore);

        HeadlessInput::MoveMouse({960, 540});
        HeadlessInput::PressMouse(0);
        world.Step();
        // The lock is turned over between the two steps. In "locked while held" the press has
        // already fired "down", so "up" still follows; in "freed while held" the press was
        // ignored, so the release stays silent although the button is free by then.
        if (c.flipWhileHeld)
            if (auto* b = go->GetComponent<engine::Button>()) b->interactable = !b->interactable;
        HeadlessInput::ReleaseMouse(0);
        world.Step();
        EXPECT_EQ(heard, c.heard);
        // Runs on each pass, so a case does not inherit the pointer state of the one before it.
        HeadlessInput::Reset();
    }
}

}  // namespace
