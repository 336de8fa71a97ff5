// What moves on the bench in a window: particles drawn where their emitter is, and the view
// buttons gliding the camera to the view a student asked for.
#include <gtest/gtest.h>

#include <filesystem>

#include "Legible.h"
#include "WindowDriver.h"
#include "XvfbDisplay.h"
#include "engine/assets/Picture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/window/WindowFrontEnd.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A fresh world for each test, drawn in a window on the virtual display. A skip or a failed
// assertion in SetUp keeps the test body from running, so the bodies may take the window for
// granted.
struct BenchWindow : ::testing::Test {
    void SetUp() override {
        if (!quillet_test::XvfbDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed";
        std::string error;
        ASSERT_TRUE(quillet_test::OpenTestWindow(error)) << error;
        engine::window::Attach(world.player());
    }
    engine::testkit::TestWorld world;
};

// Projects a world point to window pixels, dropping the depth. It dereferences the main camera, so
// a scene with one must be loaded first, and the answer holds only for where the camera stands at
// the moment of the call.
Vector2 Seen(Vector3 world) {
    Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

TEST_F(BenchWindow, ParticlesAreDrawnWhereTheirEmitterIsUntilCleared) {
    auto r = world.LoadSceneText(R"({'objects': [
        {'id': 1, 'name': 'Main Camera', 'tag': 'MainCamera', 'transform': {'position': [0, 0.5, -3]},
         'components': [{'type': 'Camera', 'clearFlags': 'SolidColor', 'backgroundColor': [0.1, 0.1, 0.2, 1]}]},
        {'id': 2, 'name': 'Flame', 'components': [{'type': 'ParticleSystem',
           'main': {'startLifetime': 1, 'startSpeed': 0.5, 'startSize': 0.25, 'startColor': [1, 0.6, 0.1, 1]},
           'emission': {'rateOverTime': 60}, 'shape': {'angle': 10, 'radius': 0.05}}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    world.RunFor(1.0f);
    auto* flame = GameObject::Find("Flame")->GetComponent<engine::ParticleSystem>();
    // At 60 particles a second, each living 1 second, about 60 are alive after the one-second run;
    // asking for more than 30 leaves room for uneven frames while still proving a steady stream.
    ASSERT_GT(flame->particleCount(), 30);
    auto shot = engine::window::Capture();
    ASSERT_NE(shot, nullptr);
    // The picture is written before the pixel checks, so a run that fails them still leaves it to
    // look at.
    engine::WriteFileAtomic(fs::path(QUILLET_BIN_DIR) / "window-test-particles.png",
                            engine::Picture::EncodePng(*shot));
    // Screen points count y up from the bottom, the picture's rows down from the top, hence the
    // flip: y 0 reads row height - 1. Without it the plume would be looked for in the wrong half
    // of the picture.
    auto at = [&](const engine::Texture2D& s, Vector2 p) {
        return s.GetPixel(int(p.x), s.height - 1 - int(p.y));
    };
    // Half-way up the plume the particles rise through, orange over the dark blue background.
    auto plume = at(*shot, Seen({0, 0.25f, 0}));
    EXPECT_GT(plume[0], 150) << "no particles drawn";
    // Red must also lead blue. The background's red of 0.1 is about 26 of 255 and its blue of 0.2
    // about 51, so bare background gives a negative difference and a grey or white pixel gives
    // none.
    EXPECT_GT(plume[0], plume[2] + 60);
    // Well outside the cone: in its 1 second a particle travels at most 0.5, which at 10 degrees
    // adds about 0.09 to the 0.05 radius, and half its size adds 0.125. That is under 0.3 from the
    // axis, against 0.6 here.
    auto beside = at(*shot, Seen({0.6f, 0.25f, 0}));
    EXPECT_LT(beside[0], 60) << "particles drawn away from their cone";

    // Clearing matters here: with emission merely stopped, particles living 1 second would still
    // be in the picture taken 0.1 seconds later.
    flame->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    world.RunFor(0.1f);
    auto after = engine::window::Capture();
    ASSERT_NE(after, nullptr);
    EXPECT_LT(at(*after, Seen({0, 0.25f, 0}))[0], 60) << "cleared particles are no longer drawn";
}

// The glide is judged by the camera's distance to the CamLeftPos marker at three moments: before
// the click, 0.5 seconds after it and 1.3 seconds after it. Local positions are compared, which
// means something only while camera and marker share the same parent space.
TEST_F(BenchWindow, AViewButtonGlidesTheCameraToItsView) {
    const std::string scene = std::string(QUILLET_CONTENT_DIR) +
                              "/experiments/chemistry/changes_around_us/scenes/ChangesAroundUs.json";
    auto r = world.LoadSceneFile(scene);
    ASSERT_TRUE(r.ok) << r.error;
    world.RunFor(0.2f);
    GameObject* controller = GameObject::Find("Controller");
    ASSERT_NE(controller, nullptr);
    // The component and its method are found by name at run time, so renaming either one breaks
    // this test when it runs, not when it compiles.
    engine::CallMethod(controller->GetComponent("ChangesAroundUs.Controller"), "ShowExperiment",
                       engine::Arg(std::string("Evaporation & Condensation")));
    world.RunFor(0.5f);

    GameObject* button = GameObject::Find("LeftViewButton");
    GameObject* caption = GameObject::Find("CameraViewCaption");
    ASSERT_TRUE(button && caption) << "the view buttons show with an experiment";
    engine::Transform* cam = engine::Camera::main()->transform();
    engine::Transform* marker =
        GameObject::Find("CamLeftPos") ? GameObject::Find("CamLeftPos")->transform() : nullptr;
    ASSERT_NE(marker, nullptr);
    const Vector3 before = cam->localPosition;
    // The camera has to start well away from the view, or the half-way distance below could not
    // tell a glide from standing still.
    ASSERT_GT(Vector3::Distance(before, marker->localPosition), 1.f);

    engine::Rect box = engine::RectTransformUtility::ScreenRect(button->transform());
    quillet_test::ClickAt({box.x + box.width / 2, box.y + box.height / 2});
    world.RunFor(0.5f);
    EXPECT_EQ(caption->GetComponent<engine::Text>()->text, "Left View");
    float halfWay = Vector3::Distance(cam->localPosition, marker->localPosition);
    EXPECT_GT(halfWay, 0.05f) << "the camera glides, it does not jump";
    EXPECT_LT(halfWay, Vector3::Distance(before, marker->localPosition))
        << "the camera moves towards the view";
    world.RunFor(0.8f);
    EXPECT_LT(Vector3::Distance(cam->localPosition, marker->localPosition), 1e-3f)
        << "the camera stands at the view";
    Vector3 seen = cam->localEulerAngles(), want = marker->localEulerAngles();
    // Only the turn about the vertical axis is compared, to half a degree; pitch and roll are not
    // checked.
    EXPECT_NEAR(seen.y, want.y, 0.5f) << "and looks the way the view does";
    auto shot = engine::window::Capture();
    ASSERT_NE(shot, nullptr);
    engine::WriteFileAtomic(fs::path(QUILLET_BIN_DIR) / "window-test-left-view.png",
                            engine::Picture::EncodePng(*shot));
}

// The heating bench as a student clicks through its first steps: the tube on its way from the
// rack to the clamp, then the lit burner's flame under it.
TEST_F(BenchWindow, TheHeatingBenchMovesItsTubeAndLightsItsFlame) {
    auto r = world.LoadSceneFile(std::string(QUILLET_CONTENT_DIR) +
                                 "/experiments/chemistry/effects_of_heating/scenes/EffectsofHeating.json");
    ASSERT_TRUE(r.ok) << r.error;
    world.RunFor(0.2f);
    auto centre = [](const std::string& path) {
        engine::Rect b = engine::RectTransformUtility::ScreenRect(GameObject::Find(path)->transform());
        return Vector2{b.x + b.width / 2, b.y + b.height / 2};
    };
    // The group tab comes first: the experiment's button is in the row that this click opens, and
    // the run after it lets the click be handled before the button's place is measured.
    quillet_test::ClickAt(centre("UICanvas/TabBar/Metallic Carbonates"));
    world.RunFor(0.2f);
    quillet_test::ClickAt(
        centre("UICanvas/TabBar/Metallic Carbonates/subTab_Metallic Carbonates/Zinc Carbonate"));
    world.RunFor(1.5f);
    // The bench is an instantiated copy, as its (Clone) suffix shows, so its parts are looked up
    // only after the experiment has been started.
    const std::string bench = "Controller/Zinc Carbonate/ZincCarbonateBench(Clone)/";
    GameObject* tube = GameObject::Find(bench + "ZincCarbonate");
    ASSERT_NE(tube, nullptr);
    // Kept as a copy taken before the click, it serves both as the point to click and as the
    // height the lift is measured from.
    const Vector3 rack = tube->transform()->position();
    quillet_test::ClickAt(Seen(rack));
    world.RunFor(0.5f);
    const Vector3 halfWay = tube->transform()->position();
    EXPECT_GT(halfWay.y, rack.y + 0.3f) << "the tube is lifted on its way to the stand";
    auto shot = engine::window::Capture();
    ASSERT_NE(shot, nullptr);
    engine::WriteFileAtomic(fs::path(QUILLET_BIN_DIR) / "window-test-tube-half-way.png",
                            engine::Picture::EncodePng(*shot));
    world.RunFor(2.5f);
    EXPECT_GT(tube->transform()->position().y, halfWay.y - 0.3f);
    // The tube travels towards smaller x, so it must end beyond its half-way point; the line above
    // lets it sink by up to 0.3 from there as it settles.
    EXPECT_LT(tube->transform()->position().x, halfWay.x) << "in the clamp, over the burner";

    GameObject* burner = GameObject::Find(bench + "Burner");
    ASSERT_NE(burner, nullptr);
    quillet_test::ClickAt(Seen(burner->transform()->position()));
    world.RunFor(1.5f);
    GameObject* flame = GameObject::Find(bench + "Burner/Flame");
    // Finding the flame is not enough: the object may exist while it or a parent is inactive, so
    // its state in the hierarchy is checked as well.
    ASSERT_TRUE(flame && flame->activeInHierarchy()) << "the lit burner shows its flame";
    auto lit = engine::window::Capture();
    ASSERT_NE(lit, nullptr);
    engine::WriteFileAtomic(fs::path(QUILLET_BIN_DIR) / "window-test-lit-burner.png",
                            engine::Picture::EncodePng(*lit));
    Vector2 at = Seen(flame->transform()->position());
    auto p = lit->GetPixel(int(at.x), lit->height - 1 - int(at.y));
    EXPECT_GT(p[0], 200) << "an orange flame where the camera sees it";
    EXPECT_GT(p[0], p[2] + 80);
}

// The burner's material number sets how tall its flame is drawn, from its foot: a low flame leaves
// its upper half dark, a full one reaches it, an extinguished one is not drawn.
TEST_F(BenchWindow, AFlameIsDrawnAsTallAsItsMaterialSays) {
    auto r = world.LoadSceneText(R"({'objects': [
        {'id': 1, 'name': 'Main Camera', 'tag': 'MainCamera', 'transform': {'position': [0, 0, -3]},
         'components': [{'type': 'Camera', 'clearFlags': 'SolidColor', 'backgroundColor': [0.1, 0.1, 0.2, 1]}]},
        {'id': 2, 'name': 'Flame', 'transform': {'scale': [0.3, 0.5, 0.3]},
         'components': [{'type': 'MeshFilter', 'sharedMesh': {'asset': 'capsule'}},
                        {'type': 'MeshRenderer', 'material': {'colors': {'_Color': [1, 0.55, 0.1, 1]},
                                                               'floats': {'_Flame_Size': 0.3}}}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    auto* renderer = GameObject::Find("Flame")->GetComponent<engine::MeshRenderer>();
    auto at = [&](const engine::Texture2D& s, Vector3 p) {
        Vector2 q = Seen(p);
        return s.GetPixel(int(q.x), s.height - 1 - int(q.y));
    };
    struct Case {
        float size;
        bool foot, top;  // orange near its foot, and at three quarters of its full height
    };
    // Taking the size as a share of the full height, the capsule spans y -0.5 to 0.5 at this
    // scale. Size 0.3 then reaches -0.2, above the foot sample at -0.4 and below the top sample at
    // 0.25. The extinguished case follows the full one on the same renderer, so it also shows that
    // the earlier flame is gone.
    for (Case c : {Case{0.3f, true, false}, Case{1.0f, true, true}, Case{0.0f, false, false}}) {
        SCOPED_TRACE(c.size);
        renderer->material()->SetFloat("_Flame_Size", c.size);
        world.RunFor(0.05f);
        auto shot = engine::window::Capture();
        ASSERT_NE(shot, nullptr);
        auto orange = [&](Vector3 p) {
            auto px = at(*shot, p);
            // Bare background gives about 26 - 51 = -25, the flame's own colour about 255 - 26 =
            // 229, so 40 separates them even where the flame is blended or dimmed.
            return px[0] > px[2] + 40;  // over the dark blue background
        };
        EXPECT_EQ(orange({0, -0.4f, 0}), c.foot);
        EXPECT_EQ(orange({0, 0.25f, 0}), c.top);
    }
}

// A panel shrunk away (scale 0, as the heating objective is once an experiment is chosen) leaves no
// letters on the screen: its white caption on the light sky would otherwise be unreadable.
TEST_F(BenchWindow, APanelShrunkToNothingDrawsNoLetters) {
    auto r = world.LoadSceneText(R"({'objects': [
        {'id': 1, 'name': 'Main Camera', 'tag': 'MainCamera', 'components': [{'type': 'Camera',
           'clearFlags': 'SolidColor', 'backgroundColor': [0.9, 0.92, 0.95, 1]}]},
        {'id': 2, 'name': 'Canvas', 'components': [{'type': 'Canvas'}], 'children': [
          {'id': 3, 'name': 'Objective', 'rect': {'sizeDelta': [300, 80]},
           'children': [{'id': 4, 'name': 'Caption', 'rect': {'sizeDelta': [300, 80]},
             'components': [{'type': 'Text', 'text': 'OK', 'fontSize': 30, 'color': [1, 1, 1, 1]}]}]}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    // The control for the check below: unless the white caption is reported as illegible while it
    // shows, a pass after shrinking would prove nothing.
    EXPECT_FALSE(quillet_test::Legible("the white caption at full size"));
    // The scale is set on the parent, while the caption keeps its own, so the letters vanish only
    // if the painter follows the scale down through the hierarchy.
    GameObject::Find("Objective")->transform()->localScale = {0, 0, 0};
    world.Step();
    EXPECT_TRUE(quillet_test::Legible("the panel shrunk away"));
}

}  // namespace
