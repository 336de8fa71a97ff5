// The scene drawer draws meshes from copies it uploads once: a lab drawn for many frames uploads
// each of its meshes once, a mesh changed (replaced or edited in place) is drawn as it now is, a
// mesh the camera cannot see is not drawn at all, and a mesh that cannot be drawn is left out
// without harm to the rest; a trail is drawn along the path its object took. A lab standing
// still is not drawn again frame after frame, and what a student changes is drawn at once. A thin
// cylinder seen small is drawn with fewer sides and looks as it did. A part is drawn where the
// engine places its points, skewed under a stretched parent; an outline runs round its part, in
// the colour it asks for.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "WindowDriver.h"
#include "XvfbDisplay.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/window/WindowFrontEnd.h"
#include "engine/window/WindowSystem.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A camera at z = -10 looking along +z at a white background; nothing else.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [1, 1, 1, 1]}]}]})";

// A flat square of side 2 facing the camera, in one colour, unlit (it has no normals).
std::shared_ptr<engine::Mesh> Square() {
    auto m = std::make_shared<engine::Mesh>();
    m->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    m->triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

// A closed box of side 2, each face wound the same way seen from outside (or all the other way).
std::shared_ptr<engine::Mesh> Box(bool insideOut) {
    auto m = std::make_shared<engine::Mesh>();
    for (int i = 0; i < 8; ++i) m->vertices.push_back({i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f});
    const int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& q : quads) {
        const Vector3 a = m->vertices[q[0]], b = m->vertices[q[1]], c = m->vertices[q[2]];
        bool outward = Vector3::Dot(Vector3::Cross(b - a, c - a), a + c) > 0;
        if (insideOut) outward = !outward;
        for (int t : {1, 2}) {
            const int u = q[t], v = q[t + 1];
            for (int k : {q[0], outward ? u : v, outward ? v : u}) m->triangles.push_back(k);
        }
    }
    return m;
}

GameObject* Place(const std::string& name, const std::shared_ptr<engine::Mesh>& mesh, Vector3 at,
                  engine::Color color) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto material = std::make_shared<engine::Material>();
    material->set_color(color);
    go->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(material);
    return go;
}

// Pixels of an outline's colour over a part that faces the camera (its square of side 2, more than
// a pixel inside its edges) and in a band of 8 pixels round it, and the square's perimeter.
struct LinePixels {
    int over = 0, round = 0;
    float perimeter = 0;
};
LinePixels CountLine(const engine::Texture2D& shot, const engine::Transform* part, engine::Color line) {
    const engine::Camera* camera = engine::Camera::main();
    const Vector3 lo = camera->WorldToScreenPoint(part->TransformPoint({-1, -1, 0}));
    const Vector3 hi = camera->WorldToScreenPoint(part->TransformPoint({1, 1, 0}));
    LinePixels n;
    n.perimeter = 2 * ((hi.x - lo.x) + (hi.y - lo.y));
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            auto p = shot.GetPixel(x, y);
            if (std::abs(p[0] - line.r * 255) > 40 || std::abs(p[1] - line.g * 255) > 40 ||
                std::abs(p[2] - line.b * 255) > 40)
                continue;
            const float sx = static_cast<float>(x) + 0.5f, sy = static_cast<float>(shot.height - y) - 0.5f;
            if (sx > lo.x + 1 && sx < hi.x - 1 && sy > lo.y + 1 && sy < hi.y - 1)
                ++n.over;
            else if (sx > lo.x - 8 && sx < hi.x + 8 && sy > lo.y - 8 && sy < hi.y + 8)
                ++n.round;
        }
    return n;
}

class SceneDrawerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!quillet_test::XvfbDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed";
        std::string error;
        ASSERT_TRUE(quillet_test::OpenTestWindow(error)) << error;
        system = engine::window::Attach(world.player());
        ASSERT_NE(system, nullptr);
        ASSERT_TRUE(world.LoadSceneText(kScene).ok);
    }
    // Whether the window shows mostly red at a point of the world.
    bool RedAt(Vector3 world) {
        auto shot = engine::window::Capture();
        if (!shot) return false;
        Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        auto p = shot->GetPixel(static_cast<int>(s.x), shot->height - 1 - static_cast<int>(s.y));
        return p[0] > 200 && p[1] < 80 && p[2] < 80;
    }
    engine::testkit::TestWorld world;
    engine::window::WindowSystem* system = nullptr;
};

TEST_F(SceneDrawerTest, ALabDrawnForManyFramesUploadsEachMeshOnce) {
    auto shared = Square();
    for (int i = 0; i < 5; ++i) Place("Tile" + std::to_string(i), shared, {-4.f + 2 * i, 0, 0}, {1, 0, 0, 1});
    Place("Other", Square(), {0, 3, 0}, {1, 0, 0, 1});
    world.RunFor(0.1f);
    const auto& drawer = system->sceneDrawer();
    const long long uploads = drawer.meshes().uploads();
    EXPECT_EQ(uploads, 2) << "five tiles share one mesh";
    world.RunFor(2.f);
    EXPECT_EQ(drawer.meshes().uploads(), uploads) << "meshes that stay as they are are not sent again";
    EXPECT_EQ(drawer.counts().meshes, 6);
    EXPECT_TRUE(RedAt({-4, 0, 0}));
    EXPECT_TRUE(RedAt({0, 3, 0}));
}

TEST_F(SceneDrawerTest, AChangedMeshIsDrawnAsItNowIs) {
    auto mesh = Square();
    Place("Square", mesh, {0, 0, 0}, {1, 0, 0, 1});
    world.RunFor(0.1f);
    ASSERT_TRUE(RedAt({0, 0, 0}));
    ASSERT_FALSE(RedAt({3, 0, 0}));
    // Moved in place (the same list, the same size): seen within a few seconds' frames.
    for (auto& v : mesh->vertices.edit()) v.x += 3;
    world.RunFor(2.5f);
    EXPECT_TRUE(RedAt({3, 0, 0}));
    EXPECT_FALSE(RedAt({0, 0, 0}));
    // A new list of vertices: seen in the next frame.
    mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {0, 0, 0}};
    world.Step();
    EXPECT_TRUE(RedAt({0, 0, 0}));
}

TEST_F(SceneDrawerTest, WhatTheCameraCannotSeeIsNotDrawn) {
    Place("InView", Square(), {0, 0, 0}, {1, 0, 0, 1});
    Place("Behind", Square(), {0, 0, -20}, {1, 0, 0, 1});
    Place("FarLeft", Square(), {-100, 0, 0}, {1, 0, 0, 1});
    // Reaching into the view from outside it: its sphere overlaps the view, so it is drawn.
    auto* edge = Place("Edge", Square(), {0, 0, 0}, {1, 0, 0, 1});
    edge->transform()->localScale = {40, 1, 1};
    world.RunFor(0.1f);
    EXPECT_EQ(system->sceneDrawer().counts().meshes, 2);
    EXPECT_EQ(system->sceneDrawer().counts().culled, 2);
    EXPECT_TRUE(RedAt({0, 0, 0}));
}

TEST_F(SceneDrawerTest, AMeshThatCannotBeDrawnIsLeftOut) {
    struct Case {
        const char* what;
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
    };
    const Case cases[] = {
        {"an index past the vertices", {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}}, {0, 1, 3}},
        {"a negative index", {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}}, {0, -1, 2}},
        {"triangles not in threes", {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}}, {0, 1}},
        {"no vertices", {}, {}},
    };
    int i = 0;
    for (const Case& c : cases) {
        auto bad = std::make_shared<engine::Mesh>();
        bad->vertices = c.vertices;
        bad->triangles = c.triangles;
        Place("Bad" + std::to_string(i++), bad, {0, 0, 0}, {0, 0, 1, 1});
    }
    Place("Good", Square(), {3, 0, 0}, {1, 0, 0, 1});
    world.RunFor(0.1f);
    EXPECT_EQ(system->sceneDrawer().counts().meshes, 1);
    EXPECT_TRUE(RedAt({3, 0, 0}));
}

TEST_F(SceneDrawerTest, ALabStandingStillIsKeptAndAChangeIsDrawnInTheNextFrame) {
    struct Case {
        const char* what;
        void (*change)(GameObject* square);
        bool redAtCentre;  // after the change
    };
    const Case cases[] = {
        {"moved away", [](GameObject* g) { g->transform()->SetPosition({3, 0, 0}); }, false},
        {"turned blue",
         [](GameObject* g) { g->GetComponent<engine::MeshRenderer>()->sharedMaterial()->set_color({0, 0, 1, 1}); },
         false},
        {"hidden", [](GameObject* g) { g->SetActive(false); }, false},
        {"the camera turned away",
         [](GameObject*) { engine::Camera::main()->transform()->SetPosition({0, 30, -10}); }, false},
        {"nothing", [](GameObject*) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Camera::main()->transform()->SetPosition({0, 0, -10});
        auto* square = Place("Square", Square(), {0, 0, 0}, {1, 0, 0, 1});
        world.RunFor(0.2f);
        const int kept = system->stats().kept;
        world.RunFor(0.5f);
        EXPECT_GE(system->stats().kept - kept, 25) << "a still lab's frames are kept as shown";
        ASSERT_TRUE(RedAt({0, 0, 0}));
        c.change(square);
        const int before = system->stats().kept;
        world.Step();
        if (c.redAtCentre) {
            EXPECT_EQ(system->stats().kept, before + 1);
        } else {
            EXPECT_EQ(system->stats().kept, before) << "the changed frame is drawn";
        }
        EXPECT_EQ(RedAt({0, 0, 0}), c.redAtCentre);
        engine::Destroy(square);
        world.Step();
    }
}

// A solid box hides what is inside it however it is wound or mirrored, and is drawn whole where
// the eye is inside it or its near plane cuts into it (the student sees its inner walls).
TEST_F(SceneDrawerTest, ASolidPartLeavesOutOnlyTheSideThatCannotBeSeen) {
    struct Case {
        const char* what;
        Vector3 scale;
        bool insideOut;
        float cameraZ, nearClip;
        Vector3 redAt;     // a point whose pixel shows the box
        bool farSideLeft;  // the box's far side was left out
    };
    const Case cases[] = {
        {"seen from outside", {1, 1, 1}, false, -10, 0.3f, {0, 0, 0}, true},
        {"mirrored", {-1, 1, 1}, false, -10, 0.3f, {0, 0, 0}, true},
        {"wound inside out", {1, 1, 1}, true, -10, 0.3f, {0, 0, 0}, true},
        {"round the camera", {30, 30, 30}, false, -10, 0.3f, {3, 0, 0}, false},
        {"cut open by the near plane", {1, 1, 1}, false, -1.2f, 0.3f, {0.5f, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* camera = engine::Camera::main();
        camera->transform()->SetPosition({0, 0, c.cameraZ});
        camera->nearClipPlane = c.nearClip;
        auto* box = Place("Box", Box(c.insideOut), {0, 0, 0}, {1, 0, 0, 1});
        box->transform()->localScale = c.scale;
        // Inside the box: seen only where the box is open.
        auto* inside = Place("Inside", Square(), {0, 0, 0}, {0, 1, 0, 1});
        inside->transform()->localScale = {0.2f, 0.2f, 0.2f};
        world.Step();
        EXPECT_TRUE(RedAt(c.redAt));
        EXPECT_EQ(system->sceneDrawer().counts().closed, c.farSideLeft ? 1 : 0);
        engine::Destroy(box);
        engine::Destroy(inside);
        world.Step();
    }
}

// A menu laid over the whole window hides the bench: while it is there the bench is not drawn and
// its motion (or that of what the menu covers on the screen) makes no new frame; a menu that lets the bench show through, or leaves a strip of
// it, does not hide it; and the bench shows again as soon as the menu goes.
TEST_F(SceneDrawerTest, AMenuOverTheWholeWindowHidesTheMovingBench) {
    struct Case {
        const char* what;
        const char* rect;  // the menu's box
        float alpha;
        bool hides;
        bool benchAtCentre;  // the bench shows at the window's centre, under the menu
    };
    const Case cases[] = {
        {"the whole window, opaque", R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})", 1, true,
         false},
        {"the whole window, see-through", R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})",
         0.98f, false, true},
        {"all but a strip", R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, 0]})", 1, false,
         false},
        {"larger than the window", R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [200, 200]})", 1,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string scene = std::string(R"({"objects": [
  {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [1, 1, 1, 1]}]},
  {"id": 2, "name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
   "components": [{"type": "Canvas"}],
   "children": [{"id": 4, "name": "Gauge", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 100]},
                 "components": [{"type": "Image", "color": [0, 0, 1, 1]}]},
                {"id": 3, "name": "Menu", "rect": )") +
                                  c.rect + R"(, "components": [{"type": "Image", "color": [0.9, 0.9, 0.95, )" +
                                  std::to_string(c.alpha) + R"(]}]}]}]})";
        ASSERT_TRUE(world.LoadSceneText(scene).ok);
        auto* bench = Place("Bench", Square(), {0, 0, 0}, {1, 0, 0, 1});
        world.RunFor(0.2f);
        const int kept = system->stats().kept;
        // The bench moves, and so does a gauge drawn before the menu.
        auto* gauge = GameObject::Find("Canvas/Gauge")->GetComponent<engine::Image>();
        for (int i = 0; i < 30; ++i) {
            bench->transform()->SetPosition({0.01f * static_cast<float>(i % 2 + 1), 0, 0});
            gauge->color = {0, 0, i % 2 ? 1.f : 0.5f, 1};
            world.Step();
        }
        if (c.hides) {
            EXPECT_GE(system->stats().kept - kept, 29) << "the bench moving under the menu makes no new frame";
        } else {
            EXPECT_EQ(system->stats().kept, kept) << "the bench moving where it shows is drawn";
        }
        auto shot = engine::window::Capture();
        ASSERT_TRUE(shot);
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({0, 0, 0});
        const auto p = shot->GetPixel(static_cast<int>(s.x), shot->height - 1 - static_cast<int>(s.y));
        if (c.benchAtCentre) {
            EXPECT_NE(p[1], 230) << "the bench shows through";
        } else {
            EXPECT_EQ(p[0], 230);  // the menu's colour, nothing of the bench through it
            EXPECT_EQ(p[1], 230);
        }
        GameObject::Find("Canvas/Menu")->SetActive(false);
        const int before = system->stats().kept;
        world.Step();
        EXPECT_EQ(system->stats().kept, before) << "the frame without the menu is drawn";
        EXPECT_TRUE(RedAt({0, 0, 0}));
    }
}

}  // namespace

// A software renderer frees the memory it sorted a frame into once the frame is shown and takes
// as much again for the next: the window keeps it, rather than having the kernel map it anew.
TEST_F(SceneDrawerTest, MemoryAFrameGivesBackIsKeptForTheNext) {
#if defined(__GLIBC__)
    world.RunFor(0.1f);
    constexpr size_t kBlock = 64 << 10;
    std::vector<std::unique_ptr<char[]>> frame;
    for (int i = 0; i < 64; ++i) {
        frame.emplace_back(new char[kBlock]);
        std::memset(frame.back().get(), 1, kBlock);
    }
    frame.clear();
    // glibc's own rule gives all but 128 KB of a freed heap top back.
    EXPECT_GE(mallinfo2().keepcost, size_t{1} << 20) << "the 4 MB the frame gave back stay mapped";
#else
    GTEST_SKIP() << "the heap is glibc's";
#endif
}

TEST_F(SceneDrawerTest, ATrailIsDrawnAlongThePathItsObjectTook) {
    auto* go = GameObject::Create("Trace");
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->startWidth = trail->endWidth = 0.4f;
    trail->startColor = trail->endColor = {1, 0, 0, 1};
    trail->minVertexDistance = 0.05f;
    trail->time = 100;
    go->transform()->SetPosition({-3, 0, 0});
    world.Step();
    EXPECT_FALSE(RedAt({-3, 0, 0})) << "one point is no path yet";
    for (int i = 1; i <= 30; ++i) {
        go->transform()->SetPosition({-3 + 0.2f * static_cast<float>(i), 0, 0});
        world.Step();
    }
    world.Step();
    for (float x : {-2.f, 0.f, 2.f}) EXPECT_TRUE(RedAt({x, 0, 0})) << x;
    EXPECT_FALSE(RedAt({0, 2, 0})) << "only along the path";
    trail->Clear();
    world.Step();
    EXPECT_FALSE(RedAt({0, 0, 0})) << "a cleared trail shows nothing";
}

// A burette across the room is a cylinder a few pixels wide whose 48 side triangles are tall
// slivers, which a software renderer pays for many times the pixels they cover: seen that small it
// is drawn with fewer sides, solid or see-through, and looks as it did within a few levels but
// for single pixels on its outline. Near the eye, or with its vertices edited, it keeps them all.
TEST_F(SceneDrawerTest, AThinCylinderSeenSmallIsDrawnWithFewerSidesAndLooksTheSame) {
    struct Case {
        const char* what;
        Vector3 scale;
        float cameraZ, alpha;
        bool edited, fewer;
    };
    const Case cases[] = {
        {"far, solid", {0.1f, 3, 0.1f}, -10, 1, false, true},
        {"far, see-through", {0.1f, 3, 0.1f}, -10, 0.35f, false, true},
        {"far, edited", {0.1f, 3, 0.1f}, -10, 1, true, false},
        {"near", {1, 1, 1}, -3, 1, false, false},
    };
    auto& drawer = system->sceneDrawer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Camera::main()->transform()->SetPosition({0, 0, c.cameraZ});
        auto mesh = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cylinder);
        if (c.edited) mesh->vertices.edit()[0].x += 1e-3f;
        auto* tube = Place("Tube", mesh, {0, 0, 0}, {0.3f, 0.5f, 0.9f, c.alpha});
        tube->transform()->localScale = c.scale;
        // Turned a little, as a camera rarely faces a part square on.
        tube->transform()->SetRotation(engine::Quaternion::Euler(0, 17, 5));
        world.Step();
        auto fewer = engine::window::Capture();
        const int coarse = drawer.counts().coarse;
        drawer.SetCoarseCylinders(false);
        auto round = engine::window::Capture();
        drawer.SetCoarseCylinders(true);
        ASSERT_TRUE(fewer && round);
        EXPECT_EQ(coarse, c.fewer ? 1 : 0);
        EXPECT_EQ(drawer.counts().coarse, 0);
        // The rows the tube covers on the screen, and how its two pictures differ.
        int rows = 0, differ = 0, far = 0;
        for (int y = 0; y < round->height; ++y) {
            bool covered = false;
            for (int x = 0; x < round->width; ++x) {
                auto a = fewer->GetPixel(x, y), b = round->GetPixel(x, y);
                int most = 0;
                for (int k = 0; k < 3; ++k) most = std::max(most, std::abs(int(a[k]) - int(b[k])));
                covered = covered || b[0] < 200;
                differ += most > 8;
                far += most > 64;
            }
            rows += covered;
        }
        ASSERT_GT(rows, 20) << "the tube is on the screen";
        if (!c.fewer) {
            EXPECT_EQ(differ, 0);
        }
        EXPECT_LE(differ, 2 * rows) << "a few pixels a row, along its outline";
        EXPECT_LE(far, rows) << "only single pixels on its outline stand out";
        engine::Destroy(tube);
        world.Step();
    }
}

// A floor across the room costs a software renderer every pixel it covers, hidden or not: what a
// box drawn opaque in front of it hides (a floor's far part behind a wall, a part wholly behind a
// board) is left out, and the frame looks the same to the pixel. A box that may let what is behind
// it show (a picture on it, see-through, the eye inside it) leaves everything drawn.
TEST_F(SceneDrawerTest, WhatABoxHidesIsLeftOutAndTheFrameLooksTheSame) {
    struct Case {
        const char* what;
        float alpha, z;
        bool picture, wedge, hides;
    };
    const Case cases[] = {
        {"a solid box", 1, 0, false, false, true},
        {"a box with a picture", 1, 0, true, false, false},
        {"a see-through box", 0.5f, 0, false, false, false},
        {"a box round the eye", 1, -10, false, false, false},
        {"a wedge on the box's corners", 1, 0, false, true, false},
    };
    // A closed wedge, half the unit box cut along a diagonal: its corners are the box's, its
    // slanted face is not.
    auto wedge = std::make_shared<engine::Mesh>();
    wedge->vertices = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                       {-0.5f, -0.5f, 0.5f},  {0.5f, -0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f}};
    wedge->triangles = {0, 2, 1, 3, 4, 5, 0, 1, 4, 0, 4, 3, 0, 3, 5, 0, 5, 2, 1, 2, 5, 1, 5, 4};
    auto& drawer = system->sceneDrawer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A grid of 200 triangles facing the camera behind the box, a part wholly behind the box
        // and one in front of it, lit by the default light.
        auto* floor = Place("Floor", engine::Mesh::CreatePrimitive(engine::PrimitiveType::Plane), {0, 0, 4},
                            {0.5f, 0.6f, 0.7f, 1});
        floor->transform()->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
        floor->transform()->localScale = {1.5f, 1, 1.5f};
        auto cube = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube);
        auto* behind = Place("Behind", cube, {0.3f, 0.2f, 2}, {1, 0, 0, 1});
        behind->transform()->localScale = {0.5f, 0.5f, 0.5f};
        auto* before = Place("Before", cube, {0.3f, 0.2f, -3}, {0, 0.8f, 0, 1});
        before->transform()->localScale = {0.5f, 0.5f, 0.5f};
        auto* wall = Place("Wall", c.wedge ? wedge : cube, {0, 0, c.z}, {0.9f, 0.85f, 0.7f, c.alpha});
        wall->transform()->localScale = c.z < -5 ? Vector3{30, 30, 2} : Vector3{4, 3, 0.2f};
        wall->transform()->SetRotation(engine::Quaternion::Euler(0, 12, 4));
        if (c.picture) {
            auto picture = std::make_shared<engine::Texture2D>(4, 4);
            for (int x = 0; x < 4; ++x)
                for (int y = 0; y < 4; ++y) picture->SetPixel(x, y, {200, 180, 120, 255});
            wall->GetComponent<engine::MeshRenderer>()->sharedMaterial()->set_mainTexture(picture);
        }
        world.Step();
        auto left = engine::window::Capture();
        const auto counts = drawer.counts();
        drawer.SetHiddenCulling(false);
        auto whole = engine::window::Capture();
        const auto all = drawer.counts();
        drawer.SetHiddenCulling(true);
        ASSERT_TRUE(left && whole);
        EXPECT_EQ(all.hiddenMeshes + all.hiddenTriangles, 0);
        if (c.hides) {
            EXPECT_EQ(counts.hiddenMeshes, 1) << "the part behind the box";
            EXPECT_GT(counts.hiddenTriangles, 0) << "the floor's triangles behind the box";
            EXPECT_LT(counts.hiddenTriangles, 200) << "the floor round the box";
            EXPECT_EQ(counts.meshes, all.meshes - 1);
        } else {
            EXPECT_EQ(counts.hiddenMeshes + counts.hiddenTriangles, 0);
        }
        int differ = 0;
        for (int y = 0; y < whole->height; ++y)
            for (int x = 0; x < whole->width; ++x) {
                auto a = left->GetPixel(x, y), b = whole->GetPixel(x, y);
                differ += a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
            }
        EXPECT_EQ(differ, 0);
        for (GameObject* go : {floor, behind, before, wall}) engine::Destroy(go);
        world.Step();
    }
}

// A part is drawn where its points are: a square turned inside a parent stretched along one axis
// is skewed by the stretch (a diamond tall along the stretch), not a long strip turned the same way.
TEST_F(SceneDrawerTest, APartIsDrawnWhereItsPointsAreUnderStretchedAndTurnedParents) {
    struct Case {
        const char* what;
        Vector3 parentScale, parentTurn, childScale, childTurn;
    };
    const Case cases[] = {
        {"a turned child of a parent stretched upright",
         {1, 3, 1},
         {0, 0, 0},
         {0.5f, 0.5f, 0.5f},
         {0, 0, 45}},
        {"a turned child of a parent stretched across", {3, 1, 1}, {0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 30}},
        {"a turned, stretched child of a turned, stretched parent",
         {1, 2.5f, 1},
         {0, 0, 20},
         {0.8f, 0.4f, 1},
         {0, 0, -50}},
        {"an unturned child of a stretched parent", {1, 3, 1}, {0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 0}},
        {"a turned child of an evenly stretched parent",
         {2, 2, 2},
         {0, 0, 0},
         {0.5f, 0.5f, 0.5f},
         {0, 0, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* parent = GameObject::Create("Stretched");
        parent->transform()->localScale = c.parentScale;
        parent->transform()->localRotation = engine::Quaternion::Euler(c.parentTurn);
        auto* child = Place("Turned", Square(), {0, 0, 0}, {1, 0, 0, 1});
        child->transform()->SetParent(parent->transform(), false);
        child->transform()->localScale = c.childScale;
        child->transform()->localRotation = engine::Quaternion::Euler(c.childTurn);
        world.Step();
        const engine::Transform* t = child->transform();
        // The square's own points well inside its edges, and just outside them, placed as the
        // engine places points.
        for (Vector3 inside : {Vector3{0.8f, 0.8f, 0}, Vector3{-0.8f, 0.8f, 0}, Vector3{0.8f, -0.8f, 0},
                               Vector3{-0.8f, -0.8f, 0}, Vector3{0, 0, 0}})
            EXPECT_TRUE(RedAt(t->TransformPoint(inside))) << "inside at " << inside.x << ", " << inside.y;
        for (Vector3 outside : {Vector3{1.3f, 0, 0}, Vector3{-1.3f, 0, 0}, Vector3{0, 1.3f, 0},
                                Vector3{0, -1.3f, 0}, Vector3{1.2f, 1.2f, 0}, Vector3{-1.2f, 1.2f, 0}})
            EXPECT_FALSE(RedAt(t->TransformPoint(outside)))
                << "outside at " << outside.x << ", " << outside.y;
        engine::Destroy(parent);
        world.Step();
    }
}

// An outline is drawn round its part's shape on the screen and never over the part itself; where
// outlined parts overlap each one's line still runs round its own shape, over the other part; and
// many outlines in a frame (more than the stencil holds values) are drawn the same way, the last
// one over the larger part that marked the stencil with the same value before the values ran out.
TEST_F(SceneDrawerTest, AnOutlineIsDrawnRoundItsPartAndNeverOverIt) {
    struct Case {
        const char* what;
        int parts;    // squares in a row, each over the one before
        float size;   // each square's half side
        int checked;  // the last this many are checked, each in a line colour of its own
        // The last part and the one that took its stencil value before the values ran out stand
        // apart from the row, that one larger and under the last.
        bool twinUnderLast;
    };
    const Case cases[] = {
        {"one outlined square", 1, 1.2f, 1, false},
        {"two overlapping outlined squares", 2, 1.2f, 2, false},
        {"three hundred outlined squares, the last one over its stencil twin", 300, 0.5f, 1, true},
    };
    world.Step();  // the drawer learns how many values its stencil holds
    const int marks = system->sceneDrawer().stencilMarks();
    auto* effect = engine::Camera::main()->gameObject()->AddComponent<engine::OutlineEffect>();
    const engine::Color lines[2] = {{0, 1, 0, 1}, {0, 0, 1, 1}};
    effect->lineColor0 = lines[0];
    effect->lineColor1 = lines[1];
    effect->lineColor2 = {1, 1, 0, 1};  // the parts not checked
    effect->lineThickness = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<GameObject*> parts;
        const int first = c.parts - c.checked;
        const int twin = c.twinUnderLast ? c.parts - 1 - marks : -1;
        ASSERT_TRUE(!c.twinUnderLast || twin >= 0) << "the stencil holds " << marks << " values";
        for (int i = 0; i < c.parts; ++i) {
            const bool apart = i == twin || (c.twinUnderLast && i == c.parts - 1);
            const float along = c.parts > 1 ? static_cast<float>(i) / static_cast<float>(c.parts - 1) : 0.5f;
            const float x = apart ? 1.5f : -1.5f + 3.f * along;
            auto* part = Place("Part" + std::to_string(i), Square(),
                               {x, apart ? 2.5f : 0, -0.001f * static_cast<float>(i)}, {1, 0, 0, 1});
            const float size = i == twin ? c.size * 1.8f : c.size;
            part->transform()->localScale = {size, size, 1};
            part->AddComponent<engine::MeshOutline>()->color = i >= first ? (i - first) % 2 : 2;
            parts.push_back(part);
        }
        world.Step();
        auto shot = engine::window::Capture();
        ASSERT_TRUE(shot);
        for (int i = first; i < c.parts; ++i) {
            SCOPED_TRACE("part " + std::to_string(i));
            const engine::Color line = lines[(i - first) % 2];
            const LinePixels n = CountLine(*shot, parts[static_cast<size_t>(i)]->transform(), line);
            EXPECT_EQ(n.over, 0) << "line pixels over the part";
            // Round all four sides (half of them where a later part's line may cross it).
            EXPECT_GT(static_cast<float>(n.round), n.perimeter * (i + 1 < c.parts ? 0.5f : 1.f));
        }
        for (GameObject* go : parts) engine::Destroy(go);
        world.Step();
    }
}

// An outline with a colour of its own (a blinking part's, a chosen cloud's white) is drawn in it,
// beside one drawn in the camera effect's line colour: each round its part in its colour only.
TEST_F(SceneDrawerTest, EachOutlineIsDrawnInTheColourItAsksFor) {
    struct OwnColourOutline : engine::MeshOutline {
        engine::Color own;
        engine::Color LineColor(const engine::OutlineEffect&) const override { return own; }
    };
    auto* effect = engine::Camera::main()->gameObject()->AddComponent<engine::OutlineEffect>();
    effect->lineColor0 = {0, 1, 0, 1};
    effect->lineColor1 = {0, 0, 1, 1};
    effect->lineThickness = 1;
    const engine::Color magenta{1, 0, 1, 1};
    auto* byEffect = Place("ByEffect", Square(), {-2, 0, 0}, {1, 0, 0, 1});
    byEffect->AddComponent<engine::MeshOutline>()->color = 1;
    auto* byItself = Place("ByItself", Square(), {2, 0, 0}, {1, 0, 0, 1});
    auto* own = byItself->AddComponent<OwnColourOutline>();
    own->color = 0;  // the effect's green, which it does not take
    own->own = magenta;
    world.Step();
    auto shot = engine::window::Capture();
    ASSERT_TRUE(shot);
    const struct {
        const char* what;
        GameObject* part;
        engine::Color drawn;
        std::vector<engine::Color> notDrawn;
    } cases[] = {
        {"the effect's line colour", byEffect, effect->lineColor1, {magenta, effect->lineColor0}},
        {"a colour of the outline's own", byItself, magenta, {effect->lineColor0, effect->lineColor1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LinePixels drawn = CountLine(*shot, c.part->transform(), c.drawn);
        EXPECT_GT(static_cast<float>(drawn.round), drawn.perimeter);
        for (const engine::Color& other : c.notDrawn) {
            const LinePixels n = CountLine(*shot, c.part->transform(), other);
            EXPECT_EQ(n.over + n.round, 0);
        }
    }
}

// A part that gives light of its own (a sun, a comet's tail) shows its glow's colour at every
// quality, the same at each; beside it a part of the same dark colour without a glow stays dark.
TEST_F(SceneDrawerTest, AGlowingPartShowsItsGlowAtEveryQuality) {
    auto lit = [] {
        auto m = Square();
        m->normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}};  // facing the camera
        return m;
    };
    const engine::Color dark{0.05f, 0.05f, 0.05f, 1};
    auto* glowing = Place("Glowing", lit(), {-1.5f, 0, 0}, dark);
    glowing->GetComponent<engine::MeshRenderer>()->sharedMaterial()->SetColor("_EmissionColor",
                                                                              {1, 0.5f, 0, 1});
    Place("Dull", lit(), {1.5f, 0, 0}, dark);
    using engine::window::Quality;
    const struct {
        const char* setting;
        Quality level;
    } qualities[] = {{"basic", Quality::Basic}, {"software", Quality::Software}};
    auto pixel = [](const engine::Texture2D& shot, Vector3 world) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        auto p = shot.GetPixel(static_cast<int>(s.x), shot.height - 1 - static_cast<int>(s.y));
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    std::vector<std::array<int, 3>> glows;
    for (const auto& q : qualities) {
        SCOPED_TRACE(q.setting);
        system->sceneDrawer().AskQuality(q.setting);
        world.Step();
        ASSERT_EQ(system->sceneDrawer().quality().level, q.level);
        auto shot = engine::window::Capture();
        ASSERT_TRUE(shot);
        const auto glow = pixel(*shot, {-1.5f, 0, 0}), dull = pixel(*shot, {1.5f, 0, 0});
        EXPECT_GT(glow[0], 215) << "orange";
        EXPECT_NEAR(glow[1], 128, 40);
        EXPECT_LT(glow[2], 60);
        for (int c = 0; c < 3; ++c) EXPECT_LT(dull[c], 80) << "channel " << c;
        glows.push_back(glow);
    }
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(glows[0][c], glows[1][c], 30) << "channel " << c;
}
