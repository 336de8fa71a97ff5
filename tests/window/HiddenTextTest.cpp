// 3D texts behind a part: the overlay draws 3D texts over the scene, but what an opaque mesh in
// front of a text covers is not there for a student to see: the overlay leaves those letters out
// and the legibility check with them; texts beside the part, on their own board or behind glass
// are drawn and still count.
#include <gtest/gtest.h>

#include <algorithm>

#include "WindowDriver.h"
#include "XvfbDisplay.h"
#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/TextMesh.h"
#include "engine/window/Occlusion.h"
#include "engine/window/WindowFrontEnd.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// White letters, a tenth of a unit a line, ten units in front of the camera: "Covered" behind an
// opaque slab, "Beside" in the open, "OnBoard" two millimetres before a board, "BehindGlass"
// behind a see-through pane, "HalfHidden" reaching out past the slab's right edge; a white
// background, so every white text that shows is unreadable.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [1, 1, 1, 1]}]},
  {"id": 2, "name": "Slab", "transform": {"position": [-3, 0, -1], "scale": [2.5, 1.5, 0.2]},
   "components": [{"type": "MeshRenderer", "material": {"colors": {"_Color": [1, 1, 1, 1]}}},
                  {"type": "MeshFilter", "sharedMesh": {"asset": "cube"}}]},
  {"id": 3, "name": "Covered", "transform": {"position": [-3, 0, 0]},
   "components": [{"type": "TextMesh", "text": "Covered", "fontSize": 40, "characterSize": 0.1,
                   "anchor": "MiddleCenter", "color": [1, 1, 1, 1]}]},
  {"id": 4, "name": "Beside", "transform": {"position": [3, 2, 0]},
   "components": [{"type": "TextMesh", "text": "Beside", "fontSize": 40, "characterSize": 0.1,
                   "anchor": "MiddleCenter", "color": [1, 1, 1, 1]}]},
  {"id": 5, "name": "Board", "transform": {"position": [3, -2, 0.05], "scale": [2.5, 1, 0.1]},
   "components": [{"type": "MeshRenderer", "material": {"colors": {"_Color": [1, 1, 1, 1]}}},
                  {"type": "MeshFilter", "sharedMesh": {"asset": "cube"}}]},
  {"id": 6, "name": "OnBoard", "transform": {"position": [3, -2, -0.002]},
   "components": [{"type": "TextMesh", "text": "OnBoard", "fontSize": 40, "characterSize": 0.1,
                   "anchor": "MiddleCenter", "color": [1, 1, 1, 1]}]},
  {"id": 7, "name": "Glass", "transform": {"position": [-3, -3, -1], "scale": [2.5, 1.5, 0.2]},
   "components": [{"type": "MeshRenderer", "material": {"colors": {"_Color": [1, 1, 1, 0.3]}}},
                  {"type": "MeshFilter", "sharedMesh": {"asset": "cube"}}]},
  {"id": 8, "name": "BehindGlass", "transform": {"position": [-3, -3, 0]},
   "components": [{"type": "TextMesh", "text": "BehindGlass", "fontSize": 40, "characterSize": 0.1,
                   "anchor": "MiddleCenter", "color": [1, 1, 1, 1]}]},
  {"id": 9, "name": "HalfHidden", "transform": {"position": [-1.94, 0.55, 0]},
   "components": [{"type": "TextMesh", "text": "HalfHidden", "fontSize": 40, "characterSize": 0.1,
                   "anchor": "MiddleCenter", "color": [1, 1, 1, 1]}]}]})";

const char* const kTexts[] = {"Covered", "Beside", "OnBoard", "BehindGlass", "HalfHidden"};

// A small grid round the place of the object on the screen.
std::vector<Vector2> Around(const std::string& name) {
    Vector3 at = engine::Camera::main()->WorldToScreenPoint(GameObject::Find(name)->transform()->position());
    std::vector<Vector2> points;
    for (float dx : {-20.f, 0.f, 20.f})
        for (float dy : {-5.f, 0.f, 5.f}) points.push_back({at.x + dx, at.y + dy});
    return points;
}

// The scene in the test window, a few frames on.
void ShowInWindow(engine::testkit::TestWorld& world) {
    std::string error;
    ASSERT_TRUE(quillet_test::OpenTestWindow(error)) << error;
    engine::window::Attach(world.player());
    ASSERT_TRUE(world.LoadSceneText(kScene).ok);
    world.RunFor(0.1f);
}

TEST(HiddenText, AnOpaquePartInFrontCoversATextButNotItsBoardNorGlass) {
    engine::testkit::TestWorld world;
    engine::Screen::SetResolution(1280, 720);
    ASSERT_TRUE(world.LoadSceneText(kScene).ok);
    world.Step();
    auto contents = engine::window::SceneContents::Collect();
    engine::window::Occluders occluders(contents, *engine::Camera::main());
    auto share = [&](const std::string& name) {
        return occluders.CoveredShare(*GameObject::Find(name)->transform(), Around(name));
    };
    EXPECT_FLOAT_EQ(share("Covered"), 1.f);
    EXPECT_FLOAT_EQ(share("Beside"), 0.f);
    EXPECT_FLOAT_EQ(share("OnBoard"), 0.f) << "letters on their board's face";
    EXPECT_FLOAT_EQ(share("BehindGlass"), 0.f) << "a see-through pane lets the text show";
    // The slab turned off: nothing covers the text any more.
    GameObject::Find("Slab")->SetActive(false);
    auto after = engine::window::SceneContents::Collect();
    EXPECT_FLOAT_EQ(engine::window::Occluders(after, *engine::Camera::main())
                        .CoveredShare(*GameObject::Find("Covered")->transform(), Around("Covered")),
                    0.f);
}

// A part placed through its parents (moved, turned, stretched, and turned inside a stretched
// parent, which skews it) covers a text behind it where its faces are, no farther: points just
// inside its front face are covered and points just outside it are not.
TEST(HiddenText, APartCoversWhereItsParentsPlaceIt) {
    struct Level {
        Vector3 position, angles, scale;
    };
    struct Case {
        const char* name;
        std::vector<Level> parents;  // outermost first
        Level part;
    };
    const Case cases[] = {
        {"at the root", {}, {{0, 0, 0}, {0, 0, 0}, {2, 1, 0.2f}}},
        {"moved, turned and stretched parent",
         {{{1, 0.5f, 0}, {0, 0, 30}, {2, 1, 1}}},
         {{0.2f, 0, 0}, {0, 0, 0}, {1, 1, 0.2f}}},
        {"turned inside a stretched parent",
         {{{0, 0, 0}, {0, 0, 0}, {3, 1, 1}}},
         {{0, 0, 0}, {0, 0, 45}, {1, 1, 0.2f}}},
        {"two parents",
         {{{0, 0.3f, 1}, {0, 20, 0}, {1, 1, 1}}, {{-0.5f, 0, 0}, {0, 0, -30}, {1, 2, 1}}},
         {{0, 0, 0}, {10, 0, 0}, {1.5f, 0.5f, 0.2f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testkit::TestWorld world;
        engine::Screen::SetResolution(1280, 720);
        ASSERT_TRUE(world
                        .LoadSceneText(R"({"objects": [
  {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [1, 1, 1, 1]}]},
  {"id": 2, "name": "Far", "transform": {"position": [0, 0, 6]},
   "components": [{"type": "TextMesh", "text": "Far", "fontSize": 40, "characterSize": 0.1,
                   "anchor": "MiddleCenter", "color": [1, 1, 1, 1]}]}]})")
                        .ok);
        engine::Transform* parent = nullptr;
        auto place = [&](GameObject* go, const Level& l) {
            if (parent) go->transform()->SetParent(parent, false);
            go->transform()->localPosition = l.position;
            go->transform()->SetLocalEulerAngles(l.angles);
            go->transform()->localScale = l.scale;
            parent = go->transform();
        };
        for (const Level& l : c.parents) place(GameObject::Create("Holder"), l);
        GameObject* part = GameObject::Create("Part");
        place(part, c.part);
        part->AddComponent<engine::MeshFilter>()->sharedMesh =
            engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube);
        part->AddComponent<engine::MeshRenderer>();
        world.Step();
        auto contents = engine::window::SceneContents::Collect();
        engine::window::Occluders occluders(contents, *engine::Camera::main());
        // Points of the cube's front face (z = -0.5 in its own space), inside and past its edges.
        auto seen = [&](float k) {
            std::vector<Vector2> points;
            for (Vector2 at : {Vector2{k, 0}, Vector2{-k, 0}, Vector2{0, k}, Vector2{0, -k}, Vector2{k, k},
                               Vector2{-k, -k}, Vector2{k, -k}, Vector2{-k, k}}) {
                const Vector3 w = part->transform()->TransformPoint({at.x, at.y, -0.5f});
                const Vector3 s = engine::Camera::main()->WorldToScreenPoint(w);
                points.push_back({s.x, s.y});
            }
            return points;
        };
        const engine::Transform& far = *GameObject::Find("Far")->transform();
        EXPECT_FLOAT_EQ(occluders.CoveredShare(far, seen(0.45f)), 1.f) << "just inside its edges";
        EXPECT_FLOAT_EQ(occluders.CoveredShare(far, seen(0.6f)), 0.f) << "just outside them";
    }
}

TEST(HiddenText, TheLegibilityCheckLeavesOutOnlyTheCoveredText) {
    if (!quillet_test::XvfbDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    engine::testkit::TestWorld world;
    ASSERT_NO_FATAL_FAILURE(ShowInWindow(world));
    auto problems = engine::window::LegibilityProblems();
    ASSERT_TRUE(problems.has_value());
    auto reported = [&](const std::string& name) {
        return std::any_of(problems->begin(), problems->end(), [&](const std::string& p) {
            return p.find("(" + name + ")") != std::string::npos;
        });
    };
    EXPECT_FALSE(reported("Covered"));
    for (const char* name : {"Beside", "OnBoard", "BehindGlass"}) EXPECT_TRUE(reported(name)) << name;
    // Only the letters out past the slab's edge are noted, as only they are drawn.
    auto half = std::find_if(problems->begin(), problems->end(), [](const std::string& p) {
        return p.find("(HalfHidden)") != std::string::npos;
    });
    ASSERT_NE(half, problems->end());
    EXPECT_EQ(half->find("\"HalfHidden\""), std::string::npos) << *half;
    EXPECT_NE(half->find("den\""), std::string::npos) << *half;
}

TEST(HiddenText, LettersAPartCoversAreNotDrawn) {
    if (!quillet_test::XvfbDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    engine::testkit::TestWorld world;
    ASSERT_NO_FATAL_FAILURE(ShowInWindow(world));
    // Black letters, so that every one drawn changes the frame; then the frame without them.
    for (const char* name : kTexts)
        GameObject::Find(name)->GetComponent<engine::TextMesh>()->color = {0, 0, 0, 1};
    auto with = engine::window::Capture();
    for (const char* name : kTexts) GameObject::Find(name)->SetActive(false);
    auto without = engine::window::Capture();
    ASSERT_TRUE(with && without);
    // How many pixels the letters change in a box of the texts' plane (z = 0), from lo to hi.
    auto changed = [&](Vector2 lo, Vector2 hi) {
        auto* cam = engine::Camera::main();
        Vector3 a = cam->WorldToScreenPoint({lo.x, lo.y, 0}), b = cam->WorldToScreenPoint({hi.x, hi.y, 0});
        int n = 0;
        for (int x = int(a.x); x < int(b.x); ++x)
            for (int y = int(a.y); y < int(b.y); ++y) {
                auto p = with->GetPixel(x, with->height - 1 - y),
                     q = without->GetPixel(x, without->height - 1 - y);
                n += p[0] != q[0] || p[1] != q[1] || p[2] != q[2];
            }
        return n;
    };
    EXPECT_EQ(changed({-3.8f, -0.2f}, {-2.2f, 0.2f}), 0) << "Covered";
    EXPECT_GT(changed({2.2f, 1.8f}, {3.8f, 2.2f}), 0) << "Beside";
    EXPECT_GT(changed({2.f, -2.2f}, {4.f, -1.8f}), 0) << "OnBoard";
    EXPECT_GT(changed({-4.2f, -3.2f}, {-1.8f, -2.8f}), 0) << "BehindGlass";
    // The slab's right edge (x = -1.75 at z = -0.9) reaches the texts' plane at x = -1.94.
    EXPECT_EQ(changed({-3.2f, 0.35f}, {-2.0f, 0.75f}), 0) << "HalfHidden, behind the slab";
    EXPECT_GT(changed({-1.85f, 0.35f}, {-0.7f, 0.75f}), 0) << "HalfHidden, past its edge";
}

}  // namespace
