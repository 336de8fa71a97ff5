// The window draws what the headless player runs: screenshots under a virtual display, checked
// against where the scene puts its texts, meshes and controls.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "WindowDriver.h"
#include "XvfbDisplay.h"
#include "engine/assets/Picture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/window/SdlInput.h"
#include "engine/window/WindowFrontEnd.h"
#include "tests/tools/StalledRun.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::RectTransformUtility;
using engine::Texture2D;
using engine::Vector2;
using engine::Vector3;

const std::string kSource = QUILLET_SOURCE_DIR;

// The picture's pixel under a screen point (pixels from the bottom-left).
Texture2D::Pixel At(const Texture2D& p, Vector2 s) {
    return p.GetPixel(static_cast<int>(s.x), p.height - 1 - static_cast<int>(s.y));
}

bool Near(Texture2D::Pixel px, Color c, int tolerance) {
    auto close = [&](uint8_t v, float f) {
        return std::abs(static_cast<int>(v) - static_cast<int>(f * 255)) <= tolerance;
    };
    return close(px[0], c.r) && close(px[1], c.g) && close(px[2], c.b);
}

// Pixels within `tolerance` of a colour inside a screen box.
int CountNear(const Texture2D& p, Rect box, Color c, int tolerance) {
    int n = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x)
            if (x >= 0 && y >= 0 && x < p.width && y < p.height &&
                Near(At(p, {float(x), float(y)}), c, tolerance))
                ++n;
    return n;
}

int DistinctColours(const Texture2D& p) {
    std::set<uint32_t> seen;
    for (size_t i = 0; i + 3 < p.rgba.size() && seen.size() < 1000; i += 4 * 7)
        seen.insert(p.rgba[i] | p.rgba[i + 1] << 8 | p.rgba[i + 2] << 16);
    return static_cast<int>(seen.size());
}

Rect ScreenBox(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    EXPECT_NE(go, nullptr) << path;
    Rect r;
    if (go) {
        EXPECT_TRUE(RectTransformUtility::GetScreenRect(go->transform(), r)) << path;
    }
    return r;
}

Vector2 ScreenOf(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    EXPECT_NE(go, nullptr) << path;
    Vector3 p = go ? engine::Camera::main()->WorldToScreenPoint(go->transform()->position()) : Vector3{};
    return {p.x, p.y};
}

void SaveForLooking(const Texture2D& shot, const std::string& name) {
    // Kept beside the test binary so a failure can be looked at.
    engine::WriteFileAtomic(fs::path(QUILLET_BIN_DIR) / ("window-test-" + name + ".png"),
                            engine::Picture::EncodePng(shot));
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!quillet_test::XvfbDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed";
        std::string error;
        ASSERT_TRUE(quillet_test::OpenTestWindow(error)) << error;
    }

    std::shared_ptr<Texture2D> Shot(engine::testkit::TestWorld&, const std::string& name) {
        auto shot = engine::window::Capture();
        EXPECT_NE(shot, nullptr);
        if (!shot) return std::make_shared<Texture2D>(1, 1);
        SaveForLooking(*shot, name);
        return shot;
    }
};

TEST_F(WindowTest, SignInScreenShowsItsTextsWhereTheSceneLaysThemOut) {
    engine::testkit::TestWorld world;
    ASSERT_NE(engine::window::Attach(world.player()), nullptr);
    ASSERT_TRUE(world.LoadSceneFile(kSource + "/content/app/UI.json").ok);
    // The sign-in form comes once the start-up's connection test has failed, on a thread of its own:
    // a loaded machine can take longer than the frames of a few seconds to get there.
    const std::string screen = "SchoolSelectionScreen/UICanvas/ViewContent/";
    ASSERT_TRUE(
        world.RunUntilWall([&] { return GameObject::Find(screen + "InternetErrorMessage") != nullptr; }, 30))
        << "the sign-in form never came";
    world.RunFor(3);
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 720);
    auto shot = Shot(world, "sign-in");
    ASSERT_EQ(shot->width, 1280);
    ASSERT_EQ(shot->height, 720);
    EXPECT_GT(DistinctColours(*shot), 20) << "a blank screen";

    struct Case {
        const char* path;
        float minShare;  // of the box's pixels in the text's colour
    };
    const Case texts[] = {
        {"Heading", 0.015f}, {"InternetErrorMessage", 0.015f}, {"SchoolNameField/Placeholder", 0.01f}};
    for (const auto& c : texts) {
        SCOPED_TRACE(c.path);
        auto* shown = GameObject::Find(screen + c.path);
        ASSERT_NE(shown, nullptr) << "not shown";
        auto* text = shown->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        Rect box = ScreenBox(screen + c.path);
        int inside = CountNear(*shot, box, text->color, 40);
        EXPECT_GT(inside, static_cast<int>(box.width * box.height * c.minShare));
        // The same row at the screen's left edge, left of every control, holds hardly any.
        Rect aside = box;
        aside.x = 0;
        aside.width = std::min(box.x, 150.f);
        EXPECT_LT(CountNear(*shot, aside, text->color, 40), inside / 10);
    }
}

TEST_F(WindowTest, LabSceneDrawsMeshesLinesTextsAndControls) {
    engine::testkit::TestWorld world;
    engine::window::Attach(world.player());
    ASSERT_TRUE(world.LoadSceneFile(kSource + "/tests/fixtures/window/RampLab.json").ok);
    world.RunFor(0.1f);
    auto shot = Shot(world, "ramp-lab");
    const Texture2D& p = *shot;

    // The ball, lit from above: red at its middle, ringed by the outline effect's first colour.
    Vector2 ball = ScreenOf("Ball");
    auto px = At(p, ball);
    EXPECT_GT(px[0], 150);
    EXPECT_LT(px[1], 90);
    EXPECT_GT(CountNear(p, {ball.x - 40, ball.y - 40, 80, 80}, {1, 0.85f, 0.1f, 1}, 50), 20) << "no outline";
    // The floor in front of the ramp, and the cylinder.
    EXPECT_GT(At(p, ScreenOf("Block"))[2], 120);
    EXPECT_GT(At(p, {640, 200})[1], At(p, {640, 200})[2]) << "the floor is green";
    // The force arrow (a line renderer) between its two points.
    {
        auto* cam = engine::Camera::main();
        Vector3 a = cam->WorldToScreenPoint({-4.0f, 3.1f, 0});
        EXPECT_TRUE(Near(At(p, {a.x, a.y}), {1, 0.45f, 0, 1}, 60));
    }
    // The 3D label "20°" in dark letters at its place.
    {
        Vector2 label = ScreenOf("RampLabel");
        EXPECT_GT(CountNear(p, {label.x - 30, label.y - 15, 60, 30}, {0.1f, 0.1f, 0.1f, 1}, 40), 30);
    }
    // Title text in white on the dark bar.
    Rect title = ScreenBox("Canvas/TopBar/Title");
    EXPECT_GT(CountNear(p, {title.x, title.y, title.width / 3, title.height}, {1, 1, 1, 1}, 30), 200);
    // The timer is filled 65% clockwise from the top: its right side is orange, its top-left is not.
    Rect timer = ScreenBox("Canvas/Timer");
    EXPECT_TRUE(
        Near(At(p, {timer.x + timer.width * 0.85f, timer.y + timer.height * 0.5f}), {1, 0.55f, 0.1f, 1}, 20));
    EXPECT_TRUE(Near(At(p, {timer.x + timer.width * 0.15f, timer.y + timer.height * 0.85f}),
                     {0.9f, 0.9f, 0.9f, 1}, 20));
    // The step list is longer than its view: its lines show inside and are cut at its edge.
    Rect view = ScreenBox("Canvas/SidePanel/StepsView");
    Color ink{0.15f, 0.15f, 0.15f, 1};
    EXPECT_GT(CountNear(p, view, ink, 50), 300);
    EXPECT_EQ(CountNear(p, {view.x, view.y - 60, view.width, 58}, ink, 50), 0)
        << "text outside the scroll view";
    // The hint's black back at half alpha over the sky.
    Rect hint = ScreenBox("Canvas/Hint");
    auto back = At(p, {hint.x + 3, hint.y + 3});
    EXPECT_TRUE(Near(back, {0.40f, 0.435f, 0.47f, 1}, 14))
        << int(back[0]) << "," << int(back[1]) << "," << int(back[2]);
    // The toggle is on: its check mark shows.
    Rect check = ScreenBox("Canvas/SidePanel/ForcesToggle/Box/Checkmark");
    EXPECT_TRUE(
        Near(At(p, {check.x + check.width / 2, check.y + check.height / 2}), {0.15f, 0.6f, 0.25f, 1}, 20));
}

void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

using quillet_test::ClickAt;

Vector2 Centre(Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

TEST_F(WindowTest, ThePointerKeysAndTypingOfTheWindowReachTheScene) {
    engine::testkit::TestWorld world;
    engine::window::Attach(world.player());
    ASSERT_TRUE(world.LoadSceneFile(kSource + "/tests/fixtures/window/RampLab.json").ok);
    world.RunFor(0.1f);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    // A click on the toggle (press and release in one pump) turns it off; its check mark goes.
    auto* toggle = GameObject::Find("Canvas/SidePanel/ForcesToggle")->GetComponent<engine::Toggle>();
    ASSERT_TRUE(toggle->isOn());
    ClickAt(Centre(ScreenBox("Canvas/SidePanel/ForcesToggle/Box")));
    world.RunFor(0.1f);
    EXPECT_FALSE(toggle->isOn());
    auto shot = Shot(world, "toggle-off");
    Rect check = ScreenBox("Canvas/SidePanel/ForcesToggle/Box/Checkmark");
    EXPECT_TRUE(Near(At(*shot, Centre(check)), {1, 1, 1, 1}, 20));

    // Clicking the field focuses it; typed characters and backspace edit it; the caret shows.
    auto* field = GameObject::Find("Canvas/SidePanel/MassField")->GetComponent<engine::InputField>();
    ClickAt(Centre(ScreenBox("Canvas/SidePanel/MassField")));
    world.RunFor(0.1f);
    ASSERT_TRUE(field->isFocused());
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    std::snprintf(t.text.text, sizeof t.text.text, "%s", "2.55");
    Push(t);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_BACKSPACE;
    Push(k);
    world.RunFor(0.1f);
    EXPECT_EQ(field->text(), "2.5");
    shot = Shot(world, "typed");
    Rect box = ScreenBox("Canvas/SidePanel/MassField");
    EXPECT_GT(CountNear(*shot, box, {0.1f, 0.1f, 0.1f, 1}, 40), 40) << "typed text not drawn";

    // Backspace held: its press and each repeat erase one character, its release none; then a
    // letter typed in the same pump lands after them. (The press above is let go first.)
    k.type = SDL_KEYUP;
    Push(k);
    k.type = SDL_KEYDOWN;
    Push(k);
    k.key.repeat = 1;
    Push(k);
    k.key.repeat = 0;
    k.type = SDL_KEYUP;
    Push(k);
    std::snprintf(t.text.text, sizeof t.text.text, "%s", "7");
    Push(t);
    world.RunFor(0.1f);
    EXPECT_EQ(field->text(), "27");

    // A key held in the window is held in the engine.
    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    Push(esc);
    world.Step();
    world.Step();
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Escape));
    esc.type = SDL_KEYUP;
    Push(esc);
    world.Step();
    world.Step();
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Escape));

    // A finger on the screen is a touch at its place (y counted up from the bottom).
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 0;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    Push(finger);
    world.Step();
    world.Step();
    ASSERT_EQ(engine::Input::touchCount, 1);
    EXPECT_NEAR(engine::Input::GetTouch(0).position.x, 0.25f * engine::Screen::width(), 1);
    EXPECT_NEAR(engine::Input::GetTouch(0).position.y, 0.25f * engine::Screen::height(), 1);
    finger.type = SDL_FINGERUP;
    Push(finger);
    world.Step();
    world.Step();
    world.Step();
    EXPECT_EQ(engine::Input::touchCount, 0);

    // The drop-down opens a list under it; a click on its second row chooses that option.
    auto* dropdown = GameObject::Find("Canvas/SidePanel/ShapeDropdown")->GetComponent<engine::Dropdown>();
    Rect dd = ScreenBox("Canvas/SidePanel/ShapeDropdown");
    ClickAt(Centre(dd));
    world.RunFor(0.1f);
    ASSERT_TRUE(dropdown->IsExpanded());
    shot = Shot(world, "dropdown-open");
    Rect secondRow{dd.x, dd.y - 2 * dd.height, dd.width, dd.height};
    EXPECT_GT(CountNear(*shot, secondRow, {0.1f, 0.1f, 0.1f, 1}, 40), 30) << "the option list is not drawn";
    ClickAt(Centre(secondRow));
    world.RunFor(0.1f);
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->captionText->text, "Cylinder");
}

std::shared_ptr<Texture2D> FourColours() {
    // Top row first: red, green over blue, white.
    auto t = std::make_shared<Texture2D>(2, 2);
    t->SetPixel(0, 0, {255, 0, 0, 255});
    t->SetPixel(1, 0, {0, 255, 0, 255});
    t->SetPixel(0, 1, {0, 0, 255, 255});
    t->SetPixel(1, 1, {255, 255, 255, 255});
    return t;
}

// The strongest of red, green and blue at a point, or 'w' for white.
char Hue(Texture2D::Pixel p) {
    if (p[0] > 120 && p[1] > 120 && p[2] > 120) return 'w';
    return p[0] >= p[1] && p[0] >= p[2] ? 'r' : p[1] >= p[2] ? 'g' : 'b';
}

TEST_F(WindowTest, PicturesKeepTheirTopUpOnMeshesAndScreenImagesAndLongTextsDrawToTheEnd) {
    engine::testkit::TestWorld world;
    engine::window::Attach(world.player());
    std::string longText;
    for (int i = 0; i < 59; ++i) longText += std::string(400, 'W') + "\n";
    longText += "<color=#FF0000>" + std::string(400, 'W') + "</color>";
    ASSERT_TRUE(world
                    .LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -3]},
       "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [0, 0, 0, 1]}]},
      {"id": 2, "name": "Picture", "transform": {"position": [-1, -0.3, 0], "scale": [1.2, 1.2, 1]},
       "components": [{"type": "MeshFilter", "sharedMesh": {"asset": "quad"}},
                      {"type": "MeshRenderer", "material": {"colors": {"_Color": [1, 1, 1, 1]}}}]},
      {"id": 3, "name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "Canvas"}],
       "children": [
        {"id": 4, "name": "Raw", "rect": {"anchoredPosition": [350, -100], "sizeDelta": [200, 200]},
         "components": [{"type": "RawImage"}]},
        {"id": 5, "name": "Long", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Text", "fontSize": 4, "color": [1, 1, 1, 1], "text": "LONG"}]}]}]})")
                    .ok);
    auto picture = FourColours();
    auto* renderer = GameObject::Find("Picture")->GetComponent<engine::Renderer>();
    renderer->sharedMaterial()->set_mainTexture(picture);
    GameObject::Find("Canvas/Raw")->GetComponent<engine::RawImage>()->texture = picture;
    auto* longComponent = GameObject::Find("Canvas/Long")->GetComponent<engine::Text>();
    longComponent->text = longText;
    world.Step();
    auto shot = Shot(world, "pictures");

    auto* cam = engine::Camera::main();
    auto onQuad = [&](float u, float v) {  // 0..1 across and up the quad
        Vector3 p = cam->WorldToScreenPoint(
            GameObject::Find("Picture")->transform()->TransformPoint({u - 0.5f, v - 0.5f, 0}));
        return Hue(At(*shot, {p.x, p.y}));
    };
    EXPECT_EQ(onQuad(0.25f, 0.75f), 'r');
    EXPECT_EQ(onQuad(0.75f, 0.75f), 'g');
    EXPECT_EQ(onQuad(0.25f, 0.25f), 'b');
    EXPECT_EQ(onQuad(0.75f, 0.25f), 'w');

    Rect raw = ScreenBox("Canvas/Raw");
    auto onRaw = [&](float u, float v) {
        return Hue(At(*shot, {raw.x + raw.width * u, raw.y + raw.height * v}));
    };
    EXPECT_EQ(onRaw(0.25f, 0.75f), 'r');
    EXPECT_EQ(onRaw(0.75f, 0.75f), 'g');
    EXPECT_EQ(onRaw(0.25f, 0.25f), 'b');
    EXPECT_EQ(onRaw(0.75f, 0.25f), 'w');

    // 24,000 letters are more vertices than one 16-bit index list holds; the last line still shows.
    float lineHeight = 4 * 1.17f;
    float lastTop = static_cast<float>(shot->height) - 59 * lineHeight;
    EXPECT_GT(CountNear(*shot, {0, lastTop - lineHeight - 2, 600, lineHeight + 4}, {1, 0, 0, 1}, 90), 100);
    EXPECT_EQ(CountNear(*shot, {0, lastTop - 3 * lineHeight, 600, lineHeight}, {1, 0, 0, 1}, 90), 0);
}

TEST_F(WindowTest, AWorldSpaceCanvasIsDrawnWhereTheCameraSeesIt) {
    engine::testkit::TestWorld world;
    engine::window::Attach(world.player());
    // A 400 x 200 canvas at a hundredth of a unit per canvas unit: 4 x 2 units, 10 units ahead.
    ASSERT_TRUE(world
                    .LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
       "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [0, 0, 0, 1]}]},
      {"id": 2, "name": "Sign", "rect": {"sizeDelta": [400, 200]},
       "transform": {"position": [2, 0, 0], "scale": [0.01, 0.01, 0.01]},
       "components": [{"type": "Canvas", "renderMode": "WorldSpace"}],
       "children": [
        {"id": 3, "name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image", "color": [1, 0, 0, 1]}]},
        {"id": 4, "name": "Corner", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                              "sizeDelta": [100, 50]},
         "components": [{"type": "Image", "color": [0, 0, 1, 1]}]}]}]})")
                    .ok);
    world.Step();
    auto shot = Shot(world, "world-canvas");
    auto* cam = engine::Camera::main();
    auto at = [&](Vector3 w) {
        Vector3 p = cam->WorldToScreenPoint(w);
        return Hue(At(*shot, {p.x, p.y}));
    };
    EXPECT_EQ(at({2, 0, 0}), 'r');
    EXPECT_EQ(at({3.8f, 0.8f, 0}), 'b');  // the top-right corner element
    EXPECT_EQ(at({0.2f, -0.8f, 0}), 'r');
    auto outside = At(*shot, [&] {
        Vector3 p = cam->WorldToScreenPoint({-0.5f, 0, 0});
        return Vector2{p.x, p.y};
    }());
    EXPECT_LT(outside[0] + outside[1] + outside[2], 30);
}

// A mask's edges fall between pixels: it keeps the pixels whose centres lie inside it, as a box of
// its size would cover, so the last letter of a line that fills a masked text box still shows.
TEST_F(WindowTest, AMaskKeepsThePixelsWhoseCentresLieInsideIt) {
    engine::testkit::TestWorld world;
    engine::window::Attach(world.player());
    ASSERT_TRUE(world
                    .LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -3]},
       "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [1, 1, 1, 1]}]},
      {"id": 2, "name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "Canvas"}],
       "children": [
        {"id": 3, "name": "Area", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                           "anchoredPosition": [100.7, 100.3], "sizeDelta": [227.7, 100]},
         "components": [{"type": "RectMask2D"}],
         "children": [
          {"id": 4, "name": "Ink", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [40, 40]},
           "components": [{"type": "Image", "color": [0, 0, 0, 1]}]}]}]}]})")
                    .ok);
    world.Step();
    auto shot = Shot(world, "mask-edges");
    auto dark = [&](float x, float y) {
        auto p = At(*shot, {x, y});
        return p[0] + p[1] + p[2] < 90;
    };
    // Across the middle row: from 100.7 to 328.4 the pixels 101 to 327 are inside.
    EXPECT_FALSE(dark(100, 150));
    EXPECT_TRUE(dark(101, 150));
    EXPECT_TRUE(dark(327, 150)) << "the mask's last column inside was cut";
    EXPECT_FALSE(dark(328, 150));
    // Up the middle column: from 100.3 to 200.3 the rows 100 to 199.
    EXPECT_FALSE(dark(200, 99));
    EXPECT_TRUE(dark(200, 100));
    EXPECT_TRUE(dark(200, 199));
    EXPECT_FALSE(dark(200, 200));
}

TEST_F(WindowTest, ExperimentSceneDrawsOnlyWhereItsElementsAre) {
    std::string file =
        std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/work_energy/scenes/CarSkidding.json";
    if (!fs::exists(file)) GTEST_SKIP() << "no car skidding fixture";
    engine::testkit::TestWorld world;
    engine::window::Attach(world.player());
    ASSERT_TRUE(world.LoadSceneFile(file).ok);
    world.RunFor(1);
    auto shot = Shot(world, "car-skidding");
    // Everything it draws lies in the boxes of the elements it shows.
    Rect all{1e9f, 1e9f, 0, 0};
    float right = -1e9f, top = -1e9f;
    int drawn = 0;
    world.player().world().ForEachObject(
        [&](GameObject* go) {
            auto* g = go->GetComponent<engine::Graphic>();
            Rect r;
            if (!g || !g->IsDrawn() || !RectTransformUtility::GetScreenRect(go->transform(), r)) return;
            ++drawn;
            all.x = std::min(all.x, r.x);
            all.y = std::min(all.y, r.y);
            right = std::max(right, r.x + r.width);
            top = std::max(top, r.y + r.height);
        },
        false);
    ASSERT_GT(drawn, 0);
    int lit = 0, outside = 0;
    for (int y = 0; y < shot->height; y += 2)
        for (int x = 0; x < shot->width; x += 2) {
            auto px = At(*shot, {float(x), float(y)});
            if (px[0] + px[1] + px[2] < 30) continue;
            ++lit;
            if (x < all.x - 2 || x > right + 2 || y < all.y - 2 || y > top + 2) ++outside;
        }
    EXPECT_GT(lit, 100) << "a blank screen";
    EXPECT_EQ(outside, 0);
}

TEST_F(WindowTest, TheAppWritesAScreenshotOfTheSignInScreenAndQuits) {
    fs::path app = fs::path(QUILLET_BIN_DIR) / "quillet";
    ASSERT_TRUE(fs::exists(app)) << app;
    engine::testkit::TempFolder data;
    fs::path png = data.path() / "shot.png";
    std::string cmd = "'" + app.string() + "' --data-dir '" + (data.path() / "app").string() +
                      "' --screenshot '" + png.string() + "' --after 2 >'" +
                      (data.path() / "out.txt").string() + "' 2>&1";
    int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 0);
    auto bytes = engine::ReadFile(png);
    ASSERT_TRUE(bytes.has_value()) << "no screenshot";
    auto picture = engine::Picture::Decode(std::vector<uint8_t>(bytes->begin(), bytes->end()), "shot.png");
    ASSERT_TRUE(picture.ok()) << picture.error;
    const Texture2D& p = *picture.texture;
    EXPECT_GT(DistinctColours(p), 20);

    // Where the headless player lays the heading out at the window's size, the window drew it.
    engine::testkit::TestWorld world;
    engine::Screen::SetResolution(p.width, p.height);
    ASSERT_TRUE(world.LoadSceneFile(kSource + "/content/app/UI.json").ok);
    world.RunFor(2);
    Rect heading = ScreenBox("SchoolSelectionScreen/UICanvas/ViewContent/Heading");
    EXPECT_GT(CountNear(p, heading, {1, 1, 1, 1}, 40),
              static_cast<int>(heading.width * heading.height * 0.015f));
}

// The screenshot's seconds are the scene's, as the scenario's waits are: the app stopped half a second
// in for longer than they (a loaded machine) still shoots the scene 2 s in, during the walk's last
// wait, not as soon as it runs again.
TEST_F(WindowTest, AScreenshotComesAfterTheScenesSecondsThroughAStall) {
    engine::testkit::TempFolder data;
    const fs::path scenario = data.path() / "walk.scenario";
    std::ofstream(scenario) << "wait 0.5\ndump\nwait 1\ndump\nwait 3\ndump\n";
    const fs::path png = data.path() / "shot.png";
    auto r = quillet_test::RunStalled(
        (fs::path(QUILLET_BIN_DIR) / "quillet").string(),
        {kSource + "/content/demo/Hello.json", "--scenario", scenario.string(), "--screenshot", png.string(),
         "--after", "2", "--data-dir", (data.path() / "app").string()},
        "--- at", std::chrono::milliseconds(3000));
    EXPECT_TRUE(r.stalled) << r.output;
    EXPECT_EQ(r.exitStatus, 0) << r.output;
    EXPECT_TRUE(fs::exists(png)) << r.output;
    size_t dumps = 0;
    for (size_t at = r.output.find("--- at"); at != std::string::npos; at = r.output.find("--- at", at + 1))
        ++dumps;
    EXPECT_EQ(dumps, 2u) << "the shot ends the walk 2 s into the scene, in its last wait\n" << r.output;
}

// A walk's "shot" writes the window's frame where the walk has got to and goes on; a shot that cannot
// be written stops the walk at its line, and headless the walk goes on without one.
TEST_F(WindowTest, AWalksShotWritesTheFrameWhereTheWalkIsAndGoesOn) {
    engine::testkit::TempFolder data;
    const fs::path png = data.path() / "walk shot.png";
    const fs::path app = fs::path(QUILLET_BIN_DIR) / "quillet";
    struct Case {
        std::string lines, extra;
        int status;
        const char* said;
    };
    for (const Case& c : {Case{"wait 1\nshot " + png.string() + "\nwait 0.5\ndump\n", "", 0,
                               "shot written to"},
                          Case{"wait 1\nshot " + (data.path() / "no folder" / "x.png").string() + "\n", "", 1,
                               "scenario line 2 (shot): the shot could not be written to"},
                          Case{"wait 1\nshot\n", "", 1, "scenario line 2 (shot): needs the PNG file to write"},
                          Case{"wait 1\nshot " + (data.path() / "headless.png").string() + "\ndump\n",
                               " --headless", 0, "shot: not taken (no window)"}}) {
        SCOPED_TRACE(c.lines + c.extra);
        const fs::path scenario = data.path() / "walk.scenario";
        std::ofstream(scenario) << c.lines;
        const fs::path out = data.path() / "out.txt";
        const std::string cmd = "'" + app.string() + "' '" + kSource + "/tests/fixtures/window/RampLab.json' --scenario '" +
                                scenario.string() + "' --fast" + c.extra + " --data-dir '" +
                                (data.path() / "app").string() + "' >'" + out.string() + "' 2>&1";
        const int rc = std::system(cmd.c_str());
        const std::string said = engine::ReadFile(out).value_or("");
        ASSERT_TRUE(WIFEXITED(rc)) << said;
        EXPECT_EQ(WEXITSTATUS(rc), c.status) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
    EXPECT_FALSE(fs::exists(data.path() / "headless.png"));
    auto bytes = engine::ReadFile(png);
    ASSERT_TRUE(bytes.has_value()) << "no shot";
    auto picture = engine::Picture::Decode(std::vector<uint8_t>(bytes->begin(), bytes->end()), "shot.png");
    ASSERT_TRUE(picture.ok()) << picture.error;
    EXPECT_GT(DistinctColours(*picture.texture), 20) << "a blank frame";
}

TEST(SdlInput, KeysMapToTheEngineNames) {
    using engine::KeyCode;
    using engine::window::SdlInput;
    const std::pair<int, KeyCode> cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_KP_0, KeyCode::Keypad0},
        {SDLK_KP_9, KeyCode::Keypad9},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_CAPSLOCK, KeyCode::CapsLock},
        {SDLK_VOLUMEUP, KeyCode::None},
    };
    for (auto& [sdl, key] : cases) EXPECT_EQ(SdlInput::MapKey(sdl), key) << sdl;
}

}  // namespace
