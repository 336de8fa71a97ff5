// The orbit camera with a stored rest pose (CameraMouseControll of the organism frame), bound by two
// labs on the adolescence preset: one with the touch branch, one without. The drag turns the camera
// round its target (the yaw by the distance, the pitch within its limits), the wheel and the zoom
// buttons step the slider, the pinch zooms the view within its bounds, and the rest button puts the
// camera back however it was moved.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/reflect/Reflect.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/organism/OrganismFrame.h"

namespace RestLab {
inline constexpr char kModule[] = "RestLab";
inline kit::OrganismProfile Settings() { return kit::OrganismProfile::Adolescence(kModule); }
using Lab = kit::Module<kModule, Settings>;
using Organism = kit::OrganismFrame<Lab>;
QUILLET_REGISTER(RestLabModule) { Organism::Register(); }
}  // namespace RestLab

namespace StillLab {
inline constexpr char kModule[] = "StillLab";
inline kit::OrganismProfile Settings() { return kit::OrganismProfile::Adolescence(kModule, false); }
using Lab = kit::Module<kModule, Settings>;
using Organism = kit::OrganismFrame<Lab>;
QUILLET_REGISTER(StillLabModule) { Organism::Register(); }
}  // namespace StillLab

namespace {

using engine::GameObject;
using engine::HeadlessInput;
using engine::Vector2;
using engine::Vector3;

// The camera 5 in front of the target, turned 90 degrees round it at rest; a panel in the middle of
// the screen and the zoom slider at the bottom. NS is the lab, REST its rest-pose fields.
std::string Scene(const std::string& ns, const std::string& rest) {
    return R"({"objects": [
 {"id": 1, "name": "Target", "transform": {"position": [0, 1, 0]}},
 {"id": 2, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 1, -5]},
  "components": [{"type": "Camera", "fieldOfView": 60},
   {"type": ")" + ns + R"(.CameraMouseControll", "target": {"ref": 1, "component": "Transform"},
    "distance": 5, "zoomslid": {"ref": 21, "component": "Slider"})" + rest + R"(},
   {"type": ")" + ns + R"(.MouseCursor"}]},
 {"id": 10, "name": "Canvas", "rect": {"sizeDelta": [1920, 1080]},
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}], "children": [
  {"id": 20, "name": "Panel", "rect": {"anchoredPosition": [0, 0], "sizeDelta": [400, 400]},
   "components": [{"type": "Image"}]},
  {"id": 21, "name": "ZoomSlider", "rect": {"anchoredPosition": [0, -500], "sizeDelta": [400, 30]},
   "components": [{"type": "Slider", "minValue": 20, "maxValue": 70, "value": 50}]}]}
]})";
}

const char* kRest = R"(, "PositionX": -5, "PostionY": 1, "PositionZ": 0,
    "RotationX": 0, "RotationY": 0.7071068, "RotationZ": 0, "RotationWs": 0.7071068)";
const Vector2 kOnBench{300, 300};
const Vector2 kOnPanel{960, 540};

struct RestPoseCamera : ::testing::Test {
    engine::testkit::TestWorld world;

    void TearDown() override { engine::Input::touchSupported = false; }
    void Load(const std::string& ns = "RestLab", const std::string& rest = kRest) {
        auto r = world.LoadSceneText(Scene(ns, rest));
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void Settle() {
        while (HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
    }
    void Drag(Vector2 from, Vector2 to) {
        HeadlessInput::Drag(from, to, 10);
        Settle();
    }
    static kit::RestPoseCamera* Cam() { return RestLab::Organism::CameraMouseControll::instance.get(); }
    static engine::Transform* CamT() { return engine::testkit::Any("Main Camera")->transform(); }
    static float Slider() { return engine::testkit::Any("Canvas/ZoomSlider")->GetComponent<engine::Slider>()->value(); }
    static float Fov() { return engine::Camera::main()->fieldOfView; }
};

TEST_F(RestPoseCamera, TheYawTurnsByTheDistanceAndThePitchStaysWithinItsLimits) {
    float yaw[2];
    const float distances[2] = {1, 10};
    for (int i = 0; i < 2; ++i) {
        Load();
        Cam()->distance = distances[i];
        const float before = Cam()->x;
        Drag(kOnBench, kOnBench + Vector2{40, 0});
        yaw[i] = Cam()->x - before;
        EXPECT_NEAR((CamT()->position() - Vector3{0, 1, 0}).magnitude(), distances[i], 1e-3f)
            << "the camera circles the target at its distance";
    }
    EXPECT_GT(yaw[0], 0.1f);
    EXPECT_NEAR(yaw[1], 10 * yaw[0], 1e-2f) << "ten times as far, ten times the turn";

    // A long drag up and a long drag down: each stops the pitch at one of its limits.
    float pitch[2];
    const Vector2 ends[2][2] = {{{300, 1000}, {300, 80}}, {{300, 80}, {300, 1000}}};
    for (int k = 0; k < 2; ++k) {
        Load();
        Drag(ends[k][0], ends[k][1]);
        Drag(ends[k][0], ends[k][1]);
        pitch[k] = Cam()->y;
        EXPECT_TRUE(pitch[k] == 80.f || pitch[k] == -20.f) << pitch[k];
    }
    EXPECT_NE(pitch[0], pitch[1]);

    Load();
    const Vector3 still = CamT()->position();
    Drag(kOnPanel, kOnPanel + Vector2{150, 150});
    EXPECT_LT((CamT()->position() - still).magnitude(), 1e-4f) << "a drag over the panel leaves the view";
}

TEST_F(RestPoseCamera, TheWheelAndTheZoomButtonsStepTheSliderByTwo) {
    Load();
    struct Step {
        void (*act)();
        float slider;
    } steps[] = {{[] { HeadlessInput::Scroll(1); }, 48},
                 {[] { HeadlessInput::Scroll(-1); }, 50},
                 {[] { Cam()->zoomin(); }, 48},
                 {[] { Cam()->zoomOut(); }, 50},
                 {[] { Cam()->zoomOut(); }, 52}};
    for (const Step& s : steps) {
        s.act();
        Settle();
        EXPECT_FLOAT_EQ(Slider(), s.slider);
        EXPECT_FLOAT_EQ(Fov(), 60.f) << "the slider's binding zooms, not the camera";
    }
}

TEST_F(RestPoseCamera, ThePinchZoomsTheViewWithinItsBoundsOnlyWhereTheCopyHasTouch) {
    engine::Input::touchSupported = true;
    Load();
    HeadlessInput::Pinch(kOnBench + Vector2{300, 0}, 400, 100, 6);  // fingers closing: wider view
    Settle();
    EXPECT_FLOAT_EQ(Fov(), 70.f) << "the pinch stops at 70";
    EXPECT_FLOAT_EQ(Slider(), 50.f);
    HeadlessInput::Pinch(kOnBench + Vector2{300, 0}, 100, 900, 8);
    Settle();
    EXPECT_FLOAT_EQ(Fov(), 20.f) << "and at 20";

    Load("StillLab");
    HeadlessInput::Pinch(kOnBench + Vector2{300, 0}, 400, 100, 6);
    Settle();
    EXPECT_FLOAT_EQ(Fov(), 60.f) << "the copy without touch ignores the fingers";
}

TEST_F(RestPoseCamera, TheRestButtonPutsTheCameraBackHoweverItWasMoved) {
    struct Case {
        const char* what;
        Vector2 from, to;
    } cases[] = {{"a turn sideways", kOnBench, kOnBench + Vector2{300, 0}},
                 {"a turn from above", {900, 100}, {600, 800}},
                 {"no turn at all", kOnBench, kOnBench}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load();
        Drag(c.from, c.to);
        Cam()->CameraRestPos();
        EXPECT_LT((CamT()->position() - Vector3{-5, 1, 0}).magnitude(), 1e-4f);
        EXPECT_NEAR(Cam()->x, 90, 1e-3f);
        EXPECT_NEAR(Cam()->y, 0, 1e-3f);
        // The next drag turns on from the rest pose, round the target.
        Drag(kOnBench, kOnBench + Vector2{20, 0});
        EXPECT_NEAR((CamT()->position() - Vector3{0, 1, 0}).magnitude(), 5, 1e-3f);
    }

    // A scene that stores no rest pose rests the camera where it opened.
    Load("RestLab", "");
    Drag(kOnBench, kOnBench + Vector2{300, 200});
    Cam()->CameraRestPos();
    EXPECT_LT((CamT()->position() - Vector3{0, 1, -5}).magnitude(), 1e-4f);
}

}  // namespace
