// A part that turns to the camera: to its place by default; upright and square to the camera's line
// of sight when told, so a bench clock stays standing and faces each fixed view straight on; or
// square to the view from every view, a name card's way; and a card that stands part of the way to
// the eye, where nothing between its place and the eye crosses it, at the same place and size on the
// screen.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/camera/PointerGuard.h"

namespace {

using engine::Vector3;

TEST(FaceCamera, UprightAlongTheViewItStandsSquareToTheSightAndOtherwiseTurnsToTheCamera) {
    struct Case {
        const char* name;
        bool upright;
        Vector3 camera, turn;  // the camera's place and its pitch and yaw
        Vector3 forward;       // the part's forward once turned
    } cases[] = {
        {"a side view looking down along +x", true, {-1, 0.5f, 0.3f}, {17, 90, 0}, {1, 0, 0}},
        {"a front view off to the part's right", true, {0.6f, 0.4f, -1}, {17, 0, 0}, {0, 0, 1}},
        {"a view from behind", true, {0, 0.4f, 1}, {10, 180, 0}, {0, 0, -1}},
        {"the same front view, turned to the camera's place",
         false,
         {0.6f, 0, -1},
         {0, 0, 0},
         {0.5145f, 0, -0.8575f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testkit::TestWorld world;
        auto r = world.LoadSceneText(R"({"objects": [
         {"id": 1, "name": "Camera", "tag": "MainCamera"},
         {"id": 2, "name": "Clock", "transform": {"rotation": [0, 40, 0]}, "components": [{"type": "kit.FaceCamera"}]}]})");
        ASSERT_TRUE(r.ok) << r.error;
        engine::GameObject* clock = engine::testkit::Obj("Clock");
        clock->GetComponent<kit::FaceCamera>()->uprightAlongView = c.upright;
        engine::Transform* cam = engine::testkit::Obj("Camera")->transform();
        cam->SetPosition(c.camera);
        cam->SetEulerAngles(c.turn);
        world.RunFor(0.05f);
        const Vector3 f = clock->transform()->forward();
        EXPECT_NEAR(f.x, c.forward.x, 1e-3f);
        EXPECT_NEAR(f.y, c.forward.y, 1e-3f);
        EXPECT_NEAR(f.z, c.forward.z, 1e-3f);
        if (c.upright) EXPECT_NEAR(clock->transform()->up().y, 1, 1e-4f) << "it stays standing";
    }
}

// Looked at straight down there is no line of sight along the ground: the part keeps its last turn.
TEST(FaceCamera, UprightAlongTheViewKeepsItsTurnUnderACameraLookingStraightDown) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(R"({"objects": [
     {"id": 1, "name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 2, 0], "rotation": [90, 0, 0]}},
     {"id": 2, "name": "Clock", "transform": {"rotation": [0, 40, 0]},
      "components": [{"type": "kit.FaceCamera", "uprightAlongView": true}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    world.RunFor(0.05f);
    EXPECT_NEAR(engine::testkit::Obj("Clock")->transform()->eulerAngles().y, 40, 0.01f);
}

// Square to the view, a name card turns with the camera itself: it faces the sight from a side view
// and from straight above alike, its top to the screen's top.
TEST(FaceCamera, SquareToTheViewItTurnsWithTheCameraFromEveryView) {
    struct Case {
        const char* name;
        Vector3 camera, turn;  // the camera's place and its pitch and yaw
    } cases[] = {
        {"a side view", {-1, 0.5f, 0.3f}, {17, 90, 0}},
        {"a top view, nearly straight down", {0, 1.9f, 0.5f}, {88, 0, 0}},
        {"straight down", {0, 2, 0}, {90, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testkit::TestWorld world;
        auto r = world.LoadSceneText(R"({"objects": [
         {"id": 1, "name": "Camera", "tag": "MainCamera"},
         {"id": 2, "name": "Card", "transform": {"rotation": [0, 40, 0]},
          "components": [{"type": "kit.FaceCamera", "squareToView": true}]}]})");
        ASSERT_TRUE(r.ok) << r.error;
        engine::Transform* cam = engine::testkit::Obj("Camera")->transform();
        cam->SetPosition(c.camera);
        cam->SetEulerAngles(c.turn);
        world.RunFor(0.05f);
        const engine::Transform* card = engine::testkit::Obj("Card")->transform();
        EXPECT_GT(Vector3::Dot(card->forward(), cam->forward()), 0.9999f) << "square to the sight";
        EXPECT_GT(Vector3::Dot(card->up(), cam->up()), 0.9999f) << "its top to the screen's top";
    }
}

float OnScreenApart(const engine::Camera& lens, Vector3 a, Vector3 b) {
    const Vector3 d = lens.WorldToScreenPoint(a) - lens.WorldToScreenPoint(b);
    return std::hypot(d.x, d.y);
}

// Part of the way to the eye, a card keeps its place and its size on the screen from every camera
// place (seen with perspective or without), and stands that share nearer the eye; when the camera
// moves it follows the line from its own place to the new eye, not its last one.
TEST(FaceCamera, TowardTheEyeItKeepsItsPlaceAndSizeOnTheScreen) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 camera, turn;  // the camera's place and its pitch and yaw
    } cases[] = {
        {"a side view", false, {-1.2f, 0.6f, 0.2f}, {20, 90, 0}},
        {"a front view", false, {0.1f, 0.5f, -1.4f}, {15, 0, 0}},
        {"a top view without perspective", true, {0, 2, 0.3f}, {90, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testkit::TestWorld world;
        auto r = world.LoadSceneText(R"({"objects": [
         {"id": 1, "name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
         {"id": 2, "name": "Bench", "transform": {"position": [0.3, 0.1, 0], "scale": [2, 2, 2]}, "children": [
          {"id": 3, "name": "Card", "transform": {"position": [0, 0.1, 0], "scale": [0.5, 0.5, 0.5]},
           "components": [{"type": "kit.FaceCamera", "squareToView": true, "towardEye": 0.5}]}]}]})");
        ASSERT_TRUE(r.ok) << r.error;
        engine::Transform* cam = engine::testkit::Obj("Camera")->transform();
        engine::Camera* lens = engine::testkit::Obj("Camera")->GetComponent<engine::Camera>();
        ASSERT_NE(lens, nullptr);
        lens->orthographic = c.orthographic;
        const Vector3 place{0.3f, 0.3f, 0}, edge{0.3f + 0.5f * 2 * 0.5f, 0.3f, 0};  // its place and a side
        for (const Vector3& from : {c.camera, c.camera + Vector3{0.2f, 0.1f, 0.1f}}) {
            cam->SetPosition(from);
            cam->SetEulerAngles(c.turn);
            world.RunFor(0.05f);
            const engine::Transform* card = engine::testkit::Obj("Bench/Card")->transform();
            const Vector3 seen = lens->WorldToScreenPoint(place),
                          shown = lens->WorldToScreenPoint(card->position());
            EXPECT_NEAR(shown.x, seen.x, 0.5f) << "its place on the screen";
            EXPECT_NEAR(shown.y, seen.y, 0.5f);
            // Its half-width on the screen, at its place and where it stands.
            const Vector3 side = card->TransformPoint({0.5f, 0, 0});
            const Vector3 sideAtPlace = place + card->right() * (edge.x - place.x);
            EXPECT_NEAR(OnScreenApart(*lens, side, card->position()),
                        OnScreenApart(*lens, sideAtPlace, place), 0.5f)
                << "its size";
            const float depth = Vector3::Dot(card->position() - from, cam->forward());
            EXPECT_NEAR(depth, 0.5f * Vector3::Dot(place - from, cam->forward()), 1e-3f)
                << "half-way to the eye";
        }
    }
}

}  // namespace
