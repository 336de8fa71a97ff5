// The camera's conversions, ray casts through screen points, and pointer presses on 3D objects.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using engine::Camera;
using engine::GameObject;
using engine::HeadlessInput;
using engine::Physics;
using engine::Vector2;
using engine::Vector3;
using physics_test::Make;
using physics_test::PhysicsTest;
using physics_test::Recorder;

namespace {

Camera* MainCamera(Vector3 at = {0, 0, -10}) {
    engine::Screen::SetResolution(1920, 1080);
    auto* cam = Make<Camera>("Main Camera", at);
    cam->gameObject()->tag = "MainCamera";
    return cam;
}

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST_F(PhysicsTest, MainCameraIsTheFirstEnabledOneTaggedSo) {
    engine::testkit::TestWorld world;
    auto* other = Make<Camera>("Inset", {});
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* cam = MainCamera();
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    cam->set_enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
    cam->set_enabled(true);
    engine::DestroyImmediate(cam->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(PhysicsTest, PerspectiveCameraProjectsLikeAPinhole) {
    engine::testkit::TestWorld world;
    Camera* cam = MainCamera();
    // The origin is 10 in front: the screen centre.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {960, 540, 10});
    ExpectNear(cam->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10});
    // The top edge at 10 units is tan(30°)·10 above the axis.
    float top = std::tan(30 * engine::Mathf::Deg2Rad) * 10;
    ExpectNear(cam->WorldToViewportPoint({0, top, 0}), {0.5f, 1, 10});
    ExpectNear(cam->WorldToViewportPoint({top * 16 / 9, 0, 0}), {1, 0.5f, 10});
    // Round trips.
    for (Vector3 p : {Vector3(1, 2, 3), Vector3(-4, 0.5f, 20), Vector3(0, -3, 1)})
        ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p, 1e-3f);
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 5}), {0, 0, -5});
    // A turned camera looks where its transform's forward points.
    cam->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    ExpectNear(cam->WorldToScreenPoint({10, 0, -10}), {960, 540, 10});
}

TEST_F(PhysicsTest, OrthographicCameraAndViewportRectangle) {
    engine::testkit::TestWorld world;
    Camera* cam = MainCamera();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    ExpectNear(cam->WorldToViewportPoint({0, 5, 0}), {0.5f, 1, 10});
    ExpectNear(cam->WorldToViewportPoint({5 * 16.f / 9, 0, 3}), {1, 0.5f, 13});
    engine::Ray r = cam->ScreenPointToRay({0, 0, 0});
    ExpectNear(r.direction, {0, 0, 1});
    ExpectNear(r.origin, {-5 * 16.f / 9, -5, -10 + cam->nearClipPlane});

    // The right half of the screen: pixel rectangle and aspect follow.
    cam->orthographic = false;
    cam->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(cam->pixelRect(), (engine::Rect{960, 0, 960, 1080}));
    EXPECT_NEAR(cam->aspect(), 960.f / 1080, 1e-5f);
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {1440, 540, 10});
    // A camera drawing into a texture measures pixels in the texture.
    cam->rect = {0, 0, 1, 1};
    cam->targetTexture = std::make_shared<engine::RenderTexture>(256, 128);
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {128, 64, 10});
}

TEST_F(PhysicsTest, RayFromAScreenPointHitsTheNearestCollider) {
    engine::testkit::TestWorld world;
    Camera* cam = MainCamera();
    auto* front = Make<engine::BoxCollider>("Front", {0, 0, 0});
    Make<engine::BoxCollider>("Back", {0, 0, 5})->size = {10, 10, 1};
    Make<engine::BoxCollider>("Aside", {4, 0, 0});
    engine::Ray ray = cam->ScreenPointToRay(Vector3(960, 540, 0));
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 1000));
    EXPECT_EQ(hit.collider.get(), front);
    ExpectNear(hit.point, {0, 0, -0.5f});
    EXPECT_NEAR(hit.distance, 9.5f - cam->nearClipPlane, 1e-3f);
    // Through the point where the side box shows on screen.
    Vector3 aside = cam->WorldToScreenPoint({4, 0, -0.5f});
    ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay(aside), hit, 1000));
    EXPECT_EQ(hit.collider->gameObject()->name, "Aside");
    // Past the front box's edge the ray reaches the back one.
    Vector3 edge = cam->WorldToScreenPoint({0, 0.7f, -0.5f});
    ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay(edge), hit, 1000));
    EXPECT_EQ(hit.collider->gameObject()->name, "Back");
}

TEST_F(PhysicsTest, PressOnAnObjectCallsItsMouseHandlers) {
    engine::testkit::TestWorld world;
    MainCamera();
    auto* box = Make<engine::BoxCollider>("Lever", {0, 0, 0});
    auto* rec = box->gameObject()->AddComponent<Recorder>();
    auto* away = Make<engine::BoxCollider>("Other", {5, 0, 0})->gameObject()->AddComponent<Recorder>();
    world.Step();
    HeadlessInput::Click(Vector2(960, 540));
    world.Step();
    EXPECT_EQ(rec->mouseEnter, 1);
    EXPECT_EQ(rec->mouseDown, 1);
    EXPECT_EQ(rec->mouseUp, 0);
    world.Step();
    EXPECT_EQ(rec->mouseUp, 1);
    EXPECT_EQ(rec->mouseUpAsButton, 1);
    EXPECT_EQ(rec->mouseOver, 2);
    EXPECT_EQ(away->mouseDown, 0);

    // Pressed on it, dragged off and released elsewhere: up, but not as a button.
    HeadlessInput::Drag(Vector2(960, 540), Vector2(100, 100), 3);
    for (int i = 0; i < 6; ++i) world.Step();
    EXPECT_EQ(rec->mouseDown, 2);
    EXPECT_GE(rec->mouseDrag, 2);
    EXPECT_EQ(rec->mouseUp, 2);
    EXPECT_EQ(rec->mouseUpAsButton, 1);
    EXPECT_EQ(rec->mouseExit, 1);
}

TEST_F(PhysicsTest, PressReachesTheBodysObjectAndTriggers) {
    engine::testkit::TestWorld world;
    MainCamera();
    auto* car = GameObject::Create("Car");
    car->AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* carRec = car->AddComponent<Recorder>();
    auto* part = GameObject::Create("Door");
    part->transform()->SetParent(car->transform(), false);
    part->AddComponent<engine::BoxCollider>();
    auto* zone = Make<engine::BoxCollider>("Zone", {3, 0, 0});
    zone->isTrigger = true;
    auto* zoneRec = zone->gameObject()->AddComponent<Recorder>();
    Camera* cam = Camera::main();
    HeadlessInput::Click(Vector2(960, 540));
    world.Step();
    Vector3 at = cam->WorldToScreenPoint({3, 0, -0.5f});
    HeadlessInput::Click(Vector2(at.x, at.y));
    world.Step();
    world.Step();
    EXPECT_EQ(carRec->mouseDown, 1);
    EXPECT_EQ(zoneRec->mouseDown, 1);
}

TEST_F(PhysicsTest, PressOverTheUiDoesNotReachTheObject) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(R"({"objects": [
        {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera"}]},
        {"id": 2, "name": "Lever", "components": [{"type": "BoxCollider"}]},
        {"id": 3, "name": "Canvas", "layer": 5,
         "rect": {"sizeDelta": [1920, 1080], "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0]},
         "components": [{"type": "Canvas"}],
         "children": [{"id": 4, "name": "Panel", "layer": 5,
                       "rect": {"anchoredPosition": [0, 0], "sizeDelta": [200, 200]},
                       "components": [{"type": "Image"}]}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    engine::Screen::SetResolution(1920, 1080);
    auto* rec = GameObject::Find("Lever")->AddComponent<Recorder>();
    HeadlessInput::Click(Vector2(960, 540));  // on the panel in the middle
    world.Step();
    world.Step();
    EXPECT_EQ(rec->mouseDown, 0);
    EXPECT_EQ(rec->mouseEnter, 0);
    GameObject::Find("Canvas/Panel")->SetActive(false);
    HeadlessInput::Click(Vector2(960, 540));
    world.Step();
    world.Step();
    EXPECT_EQ(rec->mouseDown, 1);
}

// A panel closed by a click on its button: the very next press where it stood reaches the object
// behind it (the press is judged where the screen is now, not where it was when hovered).
TEST_F(PhysicsTest, PressRightAfterAPanelClosesReachesTheObject) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(R"({"objects": [
        {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera"}]},
        {"id": 2, "name": "Lever", "components": [{"type": "BoxCollider"}]},
        {"id": 3, "name": "Canvas", "layer": 5,
         "rect": {"sizeDelta": [1920, 1080], "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0]},
         "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
         "children": [{"id": 4, "name": "Panel", "layer": 5,
                       "rect": {"anchoredPosition": [0, 0], "sizeDelta": [200, 200]},
                       "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    engine::Screen::SetResolution(1920, 1080);
    auto* rec = GameObject::Find("Lever")->AddComponent<Recorder>();
    GameObject* panel = GameObject::Find("Canvas/Panel");
    panel->GetComponent<engine::Button>()->onClick.AddListener([panel] { panel->SetActive(false); });
    HeadlessInput::Click(Vector2(960, 540));
    world.Step();
    world.Step();
    ASSERT_FALSE(panel->activeSelf());
    HeadlessInput::Click(Vector2(960, 540));
    world.Step();
    world.Step();
    EXPECT_EQ(rec->mouseDown, 1);
    EXPECT_EQ(rec->mouseUpAsButton, 1);
}

// Small parts of a bench (a needle's head, a switch's knob) are boxes a few millimetres wide,
// often scaled down and offset from their object's origin.
TEST_F(PhysicsTest, RayHitsSmallScaledBoxesWithAnOffsetCentre) {
    struct Case {
        float scale;
        Vector3 size, center;
    };
    const Case cases[] = {
        {1.f, {0.02f, 0.02f, 0.02f}, {0, 0, 0}},
        {0.01f, {1, 1, 1}, {0, 0, 0}},
        {0.01f, {1, 1, 1}, {2, 0, 0}},
        {0.005f, {2, 1, 1}, {0, 3, 0}},
        {1.f, {0.01f, 0.01f, 0.01f}, {0.05f, 0, 0}},
    };
    for (const Case& c : cases) {
        engine::testkit::TestWorld world;
        Camera* cam = MainCamera({0, 0, -1});
        auto* box = Make<engine::BoxCollider>("Knob", {0.1f, 0.05f, 0});
        box->transform()->localScale = {c.scale, c.scale, c.scale};
        box->size = c.size;
        box->center = c.center;
        Vector3 centre = box->transform()->TransformPoint(c.center);
        engine::RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay(cam->WorldToScreenPoint(centre)), hit, 100))
            << "scale " << c.scale << " size.x " << c.size.x << " center " << c.center.x << "," << c.center.y;
        EXPECT_EQ(hit.collider.get(), box);
        EXPECT_NEAR(hit.point.z, -c.size.z * c.scale * 0.5f, 1e-4f);
    }
}

// A part turned inside a parent stretched along one axis is drawn skewed (a square becomes a
// diamond tall along the stretch). A click lands on the part where it is drawn: just inside its
// drawn edge it is hit, just outside it is not, whichever kind of collider it has, on a body or
// not. Points are the part's own, placed as the engine places points.
TEST_F(PhysicsTest, AClickOnATurnedPartOfAStretchedParentLandsWhereThePartIsDrawn) {
    enum class Kind { Box, Sphere, Capsule };
    // A box of side 2, a ball of radius 1, a capsule 3 long and 1 thick along its y, with points
    // of their own just inside and just outside them.
    struct Part {
        Kind kind;
        std::vector<Vector3> inside, outside;
    };
    const Part box{Kind::Box,
                   {{0.9f, 0.9f, 0}, {-0.9f, 0.9f, 0}, {0.9f, -0.9f, 0}, {-0.9f, -0.9f, 0}},
                   {{1.1f, 0, 0}, {-1.1f, 0, 0}, {0, 1.1f, 0}, {0, -1.1f, 0}, {1.05f, 1.05f, 0}}};
    const Part ball{Kind::Sphere,
                    {{0.9f, 0, 0}, {0, -0.9f, 0}, {0.63f, 0.63f, 0}, {-0.63f, 0.63f, 0}},
                    {{1.1f, 0, 0}, {0, -1.1f, 0}, {0.78f, 0.78f, 0}, {-0.78f, 0.78f, 0}}};
    const Part capsule{Kind::Capsule,
                       {{0, 1.4f, 0}, {0, -1.4f, 0}, {0.45f, 0, 0}, {-0.45f, 0.9f, 0}},
                       {{0, 1.6f, 0}, {0.55f, 0, 0}, {-0.55f, 0, 0}, {0.4f, 1.4f, 0}}};
    struct Case {
        const char* what;
        const Part* part;
        Vector3 parentScale, childTurn, center;
        bool onBody;
    };
    const Case cases[] = {
        {"box turned 45 degrees, the parent twice as wide", &box, {2, 1, 1}, {0, 0, 45}, {}, false},
        {"box turned 30 degrees, the parent three times as tall", &box, {1, 3, 1}, {0, 0, 30}, {}, false},
        {"box turned a quarter, its stretch across it", &box, {2, 1, 1}, {0, 0, 90}, {}, false},
        {"box with its centre off its object", &box, {2, 1, 1}, {0, 0, 45}, {0.5f, 0, 0}, false},
        {"box of a body's part", &box, {2, 1, 1}, {0, 0, 45}, {}, true},
        {"ball turned 30 degrees", &ball, {1, 3, 1}, {0, 0, 30}, {}, false},
        {"ball of a body's part", &ball, {2, 1, 1}, {0, 0, 45}, {}, true},
        {"capsule turned 45 degrees", &capsule, {2, 1, 1}, {0, 0, 45}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testkit::TestWorld world;
        Camera* cam = MainCamera();
        // Rays square to the screen: a point's ray meets the part just where the point is.
        cam->orthographic = true;
        cam->orthographicSize = 5;
        auto* parent = GameObject::Create("Stretched");
        parent->transform()->localScale = c.parentScale;
        if (c.onBody) parent->AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* child = GameObject::Create("Turned");
        child->transform()->SetParent(parent->transform(), false);
        child->transform()->localRotation = engine::Quaternion::Euler(c.childTurn);
        engine::Collider* collider = nullptr;
        if (c.part->kind == Kind::Box) {
            auto* box = child->AddComponent<engine::BoxCollider>();
            box->size = {2, 2, 2};
            collider = box;
        } else if (c.part->kind == Kind::Sphere) {
            child->AddComponent<engine::SphereCollider>()->radius = 1;
            collider = child->GetComponent<engine::SphereCollider>();
        } else {
            auto* capsule = child->AddComponent<engine::CapsuleCollider>();
            capsule->radius = 0.5f;
            capsule->height = 3;
            collider = capsule;
        }
        collider->center = c.center;
        world.Step();
        const engine::Transform* t = child->transform();
        auto hits = [&](Vector3 local, engine::RaycastHit& hit) {
            const Vector3 world = t->TransformPoint(c.center + local);
            return Physics::Raycast(cam->ScreenPointToRay(cam->WorldToScreenPoint(world)), hit, 1000);
        };
        for (Vector3 p : c.part->inside) {
            engine::RaycastHit hit;
            EXPECT_TRUE(hits(p, hit) && hit.collider.get() == collider) << "inside at " << p.x << ", " << p.y;
            EXPECT_TRUE(collider->ContainsPoint(t->TransformPoint(c.center + p)))
                << "inside at " << p.x << ", " << p.y;
        }
        for (Vector3 p : c.part->outside) {
            engine::RaycastHit hit;
            EXPECT_FALSE(hits(p, hit)) << "outside at " << p.x << ", " << p.y;
            EXPECT_FALSE(collider->ContainsPoint(t->TransformPoint(c.center + p)))
                << "outside at " << p.x << ", " << p.y;
        }
        // The box's front face is where it is drawn, and faces the camera.
        if (c.part->kind == Kind::Box) {
            engine::RaycastHit hit;
            ASSERT_TRUE(hits({0, 0, 0}, hit));
            EXPECT_NEAR(hit.point.z, t->TransformPoint(c.center + Vector3{0, 0, -1}).z, 1e-4f);
            ExpectNear(hit.normal, {0, 0, -1});
        }
    }
}
