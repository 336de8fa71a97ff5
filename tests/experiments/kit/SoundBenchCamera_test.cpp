// The sound benches' camera: a press on the overlay or on a 3D part never turns the view, every
// zoom marks the zoom step but only a zoom in is heard as one, and the wheel, the buttons and the
// pinch each stop at their own bounds with the slider following.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/camera/SoundBenchCamera.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace SoundCamLab {

// This is also the prefix of the type names in the scene text, such as
// "SoundCamLab.MouseMovement"; the two must change together.
inline constexpr char kModule[] = "SoundCamLab";
using Lab = kit::Module<kModule>;

// Records the camera's two hooks in place of a module's own reaction: the inputs passed to
// ZoomedIn in call order, and the number of orbit releases.
class MouseMovement : public Lab::Thin<MouseMovement, kit::SoundBenchCamera, "MouseMovement"> {
  public:
    std::vector<ZoomInput> zoomedIn;
    int released = 0;

  protected:
    void ZoomedIn(ZoomInput by) override { zoomedIn.push_back(by); }
    void OrbitReleased() override { ++released; }
};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {
  public:
    // Set in the constructor because the scene text gives this component no mode. The drag test
    // relies on it: both the panel and the part's collider have to hold a press back.
    MouseCursor() { mode = Mode::OverlayOrCollider; }
};

QUILLET_REGISTER(SoundCamLabModule) { kit::RegisterThin<Lab, MouseMovement, MouseCursor>(); }

}  // namespace SoundCamLab

namespace {

using engine::HeadlessInput;
using engine::Vector2;
using engine::Vector3;
using SoundCamLab::MouseMovement;

// The camera 5 in front of the target, a part with a collider in the middle of the view, a panel
// at the top of the screen and the zoom slider.
const char* kScene = R"({"objects": [
 {"id": 2, "name": "Target", "transform": {"position": [0, 0, 0]}},
 {"id": 3, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -5]},
  "components": [{"type": "Camera", "fieldOfView": 50},
   {"type": "SoundCamLab.MouseMovement", "target": {"ref": 2, "component": "Transform"},
    "cameraZoomInOutSlider": {"ref": 21, "component": "Slider"}},
   {"type": "SoundCamLab.MouseCursor"}]},
 {"id": 4, "name": "Part", "transform": {"position": [0, 0, 0], "scale": [1, 1, 1]},
  "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]},
 {"id": 10, "name": "Canvas", "rect": {"sizeDelta": [1920, 1080]},
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}], "children": [
  {"id": 20, "name": "Panel", "rect": {"anchoredPosition": [0, 450], "sizeDelta": [400, 150]},
   "components": [{"type": "Image"}]},
  {"id": 21, "name": "ZoomSlider", "rect": {"anchoredPosition": [0, -500], "sizeDelta": [400, 30]},
   "components": [{"type": "Slider", "minValue": 20, "maxValue": 80, "value": 50}]}]}
]})";

// The fixture shares its name with kit::SoundBenchCamera but is a separate type; the camera under
// test is reached through Cam().
struct SoundBenchCamera : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneText(kScene).ok);
        world.Step();
    }
    // The platform is set globally, so it is put back after each test; otherwise the Android
    // setting of the zoom test would carry over into later ones.
    void TearDown() override { engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer); }
    // Plays out the queued input frames, then runs one more step so that what the last frame set
    // off is done before anything is checked.
    void Settle() {
        while (HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
    }
    void Drag(Vector2 from, Vector2 to) {
        HeadlessInput::Drag(from, to, 10);
        Settle();
    }
    void Wheel(float notches) {
        HeadlessInput::Scroll(notches);
        Settle();
    }
    static MouseMovement* Cam() { return MouseMovement::instance.get(); }
    static float Fov() { return engine::Camera::main()->fieldOfView; }
    static Vector3 CamPos() { return engine::testkit::Any("Main Camera")->transform()->position(); }
    static float Slider() { return engine::testkit::Any("Canvas/ZoomSlider")->GetComponent<engine::Slider>()->value(); }
};

TEST_F(SoundBenchCamera, OnlyADragOffThePartsAndTheOverlayTurnsTheView) {
    // With the 1920 by 1080 canvas the panel is centred at y 540 + 450 = 990 and spans 915 to
    // 1065, so a press at y 1000 lands on it. The part covers roughly 130 pixels either side of
    // the screen's centre, far from (200, 300).
    struct Case {
        Vector2 from;
        bool turns;
        const char* what;
    } cases[] = {{{960, 540}, false, "on the part"}, {{960, 1000}, false, "on the panel"},
                 {{200, 300}, true, "on the empty bench"}};
    for (const Case& c : cases) {
        // The scene is loaded once for the whole loop, so each case measures from where the
        // previous one left the camera.
        Vector3 start = CamPos();
        // A drag of 300 pixels ends at x 1260, beyond both the part and the panel. The view still
        // must not turn, so it is the place of the press that decides, not where the pointer goes
        // later.
        Drag(c.from, c.from + Vector2{300, 0});
        EXPECT_EQ((CamPos() - start).magnitude() > 0.05f, c.turns) << c.what;
        // The target is at the origin, so the length of the position is the orbit distance, which
        // stays 5 whether or not the view turned.
        EXPECT_NEAR(CamPos().magnitude(), 5.f, 1e-3f) << c.what;
    }
    // Each of the three drags reports its release, including the two that did not turn the view.
    EXPECT_EQ(Cam()->released, 3);
}

TEST_F(SoundBenchCamera, EveryZoomMarksTheStepButOnlyAZoomInIsHeard) {
    using In = MouseMovement::ZoomInput;
    // A negative notch widens the view by one degree, from 50 to 51.
    Wheel(-1);
    EXPECT_FLOAT_EQ(Fov(), 51.f);
    EXPECT_FLOAT_EQ(Slider(), 51.f);
    EXPECT_TRUE(Cam()->isScrolling) << "zooming out marks the zoom too";
    EXPECT_TRUE(Cam()->zoomedIn.empty());
    // The field of view is written directly to start at a bound without scrolling there; the
    // slider is not checked again until a real zoom has moved it.
    engine::Camera::main()->fieldOfView = 70;
    Wheel(-1);
    EXPECT_FLOAT_EQ(Fov(), 70.f) << "the wheel stops at 70";
    Wheel(1);
    EXPECT_FLOAT_EQ(Fov(), 69.f);
    engine::Camera::main()->fieldOfView = 20;
    Cam()->ZoomInButton();
    EXPECT_FLOAT_EQ(Fov(), 20.f) << "the button does nothing at the lower bound, and is not heard";
    engine::Camera::main()->fieldOfView = 40;
    Cam()->ZoomInButton();
    EXPECT_FLOAT_EQ(Fov(), 39.f);
    EXPECT_FLOAT_EQ(Slider(), 39.f);
    Cam()->CameraZoomOut();
    // Two entries remain: the wheel from 70 to 69 and the button from 40 to 39. The wheel steps
    // outwards, the button press at 20 and the zoom out just above add nothing.
    EXPECT_EQ(Cam()->zoomedIn, (std::vector<In>{In::Wheel, In::Button}));

    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // The gap between the fingers shrinks from 600 to 40, enough to reach the pinch's own upper
    // bound of 80, which is also the slider's maximum.
    HeadlessInput::Pinch({960, 300}, 600, 40, 10);  // fingers closing: out, past the wheel's 70
    Settle();
    EXPECT_FLOAT_EQ(Fov(), 80.f);
    EXPECT_FLOAT_EQ(Slider(), 80.f);
    EXPECT_EQ(Cam()->zoomedIn.back(), In::Pinch);
    EXPECT_FLOAT_EQ(Cam()->xSpeed, 60.f) << "the touch orbit at 60";
}

}  // namespace
