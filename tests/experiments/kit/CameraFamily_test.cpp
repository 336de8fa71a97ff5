// The camera family of the biology and bench-optics labs, bound by a lab declared here: the orbit
// and zoom camera under different copies' profiles, the fixed views, the pointer-over-overlay flag,
// the guided tour of the camera controls in its order, the single-class camera and the watchers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bus/ChannelBus.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/CameraWatchers.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PanViewCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/motor/DragToTurn.h"
#include "experiments/kit/organism/OrganismProfile.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace CameraLab {

inline constexpr char kBusChannel[] = "CameraLab";
class EventManager : public kit::ChannelBus<kBusChannel> {};
struct Lab {
    static constexpr const char* kName = kBusChannel;
    static kit::LabFrameSettings Settings() {
        kit::LabFrameSettings s;
        s.bus = kBusChannel;
        return s;
    }
};
template <class Self, class Base, kit::ClassName Name>
using Thin = kit::Thin<Lab, Self, Base, Name>;

class CameraSwitch : public Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {};
class MouseMovement : public Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    static inline kit::CameraProfile next;  // the profile the next camera takes
    int released = 0, marked = 0;           // what a lab's own tour heard
    MouseMovement() { UseProfile(next); }

  protected:
    void OrbitReleased() override { ++released; }
    void ZoomMarked() override { ++marked; }
    void FrontViewForTour() override {
        if (CameraSwitch::instance) CameraSwitch::instance->FrontView();
    }
};
class MouseCursor : public Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};
class InstructionDataScript : public Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {};
class CameraController : public Thin<CameraController, kit::PanViewCamera, "CameraController"> {};
class OrbitMouse : public Thin<OrbitMouse, kit::OrbitCamera, "OrbitMouse"> {};

// A watcher that counts its reports.
class CameraZoomDetect : public Thin<CameraZoomDetect, kit::CameraZoomWatcher, "CameraZoomDetect"> {
  public:
    static inline int reports = 0;

  protected:
    void Report() override { ++reports; }
};

QUILLET_REGISTER(CameraLabModule) {
    engine::Class<EventManager, kit::ModuleEventBus>("CameraLab.EventManager");
    kit::RegisterThin<Lab, CameraSwitch, MouseMovement, MouseCursor, InstructionDataScript, CameraController,
                      CameraZoomDetect, OrbitMouse>();
}

}  // namespace CameraLab

namespace {

using namespace CameraLab;
using engine::GameObject;
using engine::HeadlessInput;
using engine::Vector2;
using engine::Vector3;

// The bench: the main camera 5 in front of the target, a panel over the middle of the screen, the
// zoom slider at the bottom, four view buttons, the tour's hints and its objective.
const char* kScene = R"({"objects": [
 {"id": 1, "name": "EventManager", "components": [{"type": "CameraLab.EventManager"}]},
 {"id": 2, "name": "Target", "transform": {"position": [0, 0, 0]}},
 {"id": 3, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -5]},
  "components": [{"type": "Camera", "fieldOfView": 60},
   {"type": "CameraLab.MouseMovement", "target": {"ref": 2, "component": "Transform"},
    "cameraZoomInOutSlider": {"ref": 21, "component": "Slider"}, "mobileControlMessage": {"ref": 30}},
   {"type": "CameraLab.MouseCursor"}]},
 {"id": 4, "name": "Views", "components": [{"type": "CameraLab.CameraSwitch", "mainCam": {"ref": 3},
   "camFrontPos": {"ref": 5}, "camLeftPos": {"ref": 6}, "camRightPos": {"ref": 5}, "camTopPos": {"ref": 5},
   "frontButton": {"ref": 11, "component": "Button"}, "leftButton": {"ref": 12, "component": "Button"},
   "rightButton": {"ref": 13, "component": "Button"}, "topButton": {"ref": 14, "component": "Button"}}]},
 {"id": 5, "name": "FrontPose", "transform": {"position": [0, 0, -5]}},
 {"id": 6, "name": "LeftPose", "transform": {"position": [-5, 0, 0], "rotation": [0, 90, 0]}},
 {"id": 7, "name": "Tour", "components": [{"type": "CameraLab.InstructionDataScript",
   "objectivePanel": {"ref": 31}, "leftClickI": {"ref": 32}, "frontClickI": {"ref": 33},
   "camZoomClickI": {"ref": 34}, "camOrbitClickI": {"ref": 35}, "cubeClickI": {"ref": 36}}]},
 {"id": 10, "name": "Canvas", "rect": {"sizeDelta": [1920, 1080]},
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}], "children": [
  {"id": 20, "name": "Panel", "rect": {"anchoredPosition": [0, 0], "sizeDelta": [400, 400]},
   "components": [{"type": "Image"}]},
  {"id": 21, "name": "ZoomSlider", "rect": {"anchoredPosition": [0, -500], "sizeDelta": [400, 30]},
   "components": [{"type": "Slider", "minValue": 20, "maxValue": 120, "value": 60}]},
  {"id": 11, "name": "Front", "rect": {"anchoredPosition": [-900, 500], "sizeDelta": [60, 30]},
   "components": [{"type": "Image"}, {"type": "Button"}]},
  {"id": 12, "name": "Left", "rect": {"anchoredPosition": [-830, 500], "sizeDelta": [60, 30]},
   "components": [{"type": "Image"}, {"type": "Button"}]},
  {"id": 13, "name": "Right", "rect": {"anchoredPosition": [-760, 500], "sizeDelta": [60, 30]},
   "components": [{"type": "Image"}, {"type": "Button"}]},
  {"id": 14, "name": "Top", "rect": {"anchoredPosition": [-690, 500], "sizeDelta": [60, 30]},
   "components": [{"type": "Image"}, {"type": "Button"}]},
  {"id": 30, "name": "TouchHint", "active": false, "rect": {}},
  {"id": 31, "name": "Objective", "rect": {}},
  {"id": 32, "name": "LeftHint", "active": false, "rect": {}},
  {"id": 33, "name": "FrontHint", "active": false, "rect": {}},
  {"id": 34, "name": "ZoomHint", "active": false, "rect": {}},
  {"id": 35, "name": "OrbitHint", "active": false, "rect": {}},
  {"id": 36, "name": "CubeHint", "active": false, "rect": {}}]}
]})";

const Vector2 kOnPanel{960, 540};
const Vector2 kOnBench{200, 200};

struct CameraFamily : ::testing::Test {
    engine::testkit::TestWorld world;

    void SetUp() override { Load(kit::CameraProfile{}); }
    void TearDown() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        engine::Input::touchSupported = false;
    }
    void Load(const kit::CameraProfile& p) {
        MouseMovement::next = p;
        auto r = world.LoadSceneText(kScene);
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
    void Wheel(float notches) {
        HeadlessInput::Scroll(notches);
        Settle();
    }
    // Inactive hints included: every path starts at an active root.
    static GameObject* Obj(const std::string& path) { return engine::testkit::Any(path); }
    static bool Shown(const std::string& path) { return Obj(path)->activeSelf(); }
    static MouseMovement* Cam() { return MouseMovement::instance.get(); }
    static float Fov() { return engine::Camera::main()->fieldOfView; }
    static Vector3 CamPos() { return Obj("Main Camera")->transform()->position(); }
    static engine::Button* ViewButton(const std::string& name) {
        return Obj("Canvas/" + name)->GetComponent<engine::Button>();
    }
};

TEST_F(CameraFamily, ADragFromAPanelNeverTurnsTheCameraAndTheFlagLastsUntilTheNextPress) {
    Vector3 start = CamPos();
    Drag(kOnPanel, kOnBench);
    EXPECT_TRUE(MouseCursor::instance->obstacle);
    EXPECT_LT((CamPos() - start).magnitude(), 1e-4f);
    world.RunFor(0.5f);
    EXPECT_TRUE(MouseCursor::instance->obstacle) << "a release does not clear the flag";

    // A drag that starts on the bench turns the camera, also while it crosses the panel.
    Drag(kOnBench, kOnPanel);
    EXPECT_FALSE(MouseCursor::instance->obstacle);
    EXPECT_GT((CamPos() - start).magnitude(), 0.05f);
    EXPECT_NEAR((CamPos() - Obj("Target")->transform()->position()).magnitude(), 5.f, 1e-3f);
}

// A turn to the camera's inputs: at once with no follow speed, in a frame at 100, a glide of about
// a second at 5; at the distance it stood, in real seconds (a paused bench still turns), and a drag
// takes the camera over from it.
TEST_F(CameraFamily, TheCameraTurnsToItsInputsAtItsFollowSpeed) {
    const Vector3 arrived{-5 * std::cos(0.5235988f), 5 * std::sin(0.5235988f), 0};  // yaw 90, pitch 30
    struct Case {
        float speed;
        float after;     // seconds run after the turn is asked for
        bool there;      // arrived by then
        float timeScale;
    } cases[] = {
        {0, 0, true, 1}, {100, 0, false, 1}, {100, 1 / 60.f, true, 1}, {5, 0.2f, false, 1},
        {5, 2, true, 1}, {100, 1 / 60.f, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " after " << c.after << " s, time scale " << c.timeScale);
        Load(kit::CameraProfile{});
        Cam()->followSpeed = c.speed;
        Cam()->x = 90;
        Cam()->y = 30;
        Cam()->TurnToInputs();
        engine::Time::timeScale = c.timeScale;
        if (c.after > 0) world.RunFor(c.after);
        engine::Time::timeScale = 1;
        EXPECT_EQ((CamPos() - arrived).magnitude() < 1e-3f, c.there) << CamPos().x << ", " << CamPos().y;
        EXPECT_NEAR(CamPos().magnitude(), 5.f, 1e-3f) << "round the target at the distance it stood";
        EXPECT_EQ(Cam()->Following(), !c.there);
    }
    // Part way at 5, then the student drags: the turn stops where the drag leaves it.
    Load(kit::CameraProfile{});
    Cam()->followSpeed = 5;
    Cam()->x = 90;
    Cam()->TurnToInputs();
    world.RunFor(0.1f);
    const float partWay = CamPos().x;
    EXPECT_LT(partWay, -0.3f);
    EXPECT_GT(partWay, -4.f);
    Drag(kOnBench, kOnBench + Vector2{0, 2});
    EXPECT_FALSE(Cam()->Following());
    world.RunFor(1);
    EXPECT_GT(CamPos().x, -4.5f) << "the drag took over";
}

TEST_F(CameraFamily, ThePitchStaysWithinItsLimitsAndYawIsFree) {
    Drag({200, 900}, {200, 10});
    EXPECT_GE(Cam()->xRot, 0.f);
    EXPECT_LE(Cam()->xRot, 90.f);
    Drag({200, 10}, {200, 1000});
    EXPECT_GE(Cam()->xRot, 0.f);
    EXPECT_LE(Cam()->xRot, 90.f);
    EXPECT_FLOAT_EQ(kit::OrbitCamera::ClampAngle(-400, 0, 90), 0.f);
    EXPECT_FLOAT_EQ(kit::OrbitCamera::ClampAngle(370, 0, 90), 10.f);
}

// A slow software-drawn window runs at 20 frames a second, a fast one at 60: the same drag of the
// mouse turns the view as far in both, and also while the bench is paused.
TEST_F(CameraFamily, TheSameDragTurnsAsFarAtAnyFrameRateAndWhilePaused) {
    auto turn = [&](float frame, float timeScale) {
        const float before = Cam()->yRot;
        engine::Time::timeScale = timeScale;
        HeadlessInput::Drag(kOnBench, kOnBench + Vector2{300, 0}, 10);
        while (HeadlessInput::PendingFrames() > 0) world.Step(frame);
        world.Step(frame);
        engine::Time::timeScale = 1;
        return Cam()->yRot - before;
    };
    const float atSixty = turn(1.f / 60, 1);
    EXPECT_GT(std::abs(atSixty), 1.f) << "the drag turned the view";
    EXPECT_NEAR(turn(1.f / 20, 1), atSixty, 1e-3f);
    EXPECT_NEAR(turn(1.f / 60, 0), atSixty, 1e-3f) << "paused";
}

TEST_F(CameraFamily, TheWheelZoomsOneDegreeAFrameWhateverItsSizeWithinTheBounds) {
    Wheel(5);
    EXPECT_FLOAT_EQ(Fov(), 59.f);
    EXPECT_FLOAT_EQ(Obj("Canvas/ZoomSlider")->GetComponent<engine::Slider>()->value(), 59.f);
    Wheel(-3);
    EXPECT_FLOAT_EQ(Fov(), 60.f);
    engine::Camera::main()->fieldOfView = 120;
    Wheel(-1);
    EXPECT_FLOAT_EQ(Fov(), 120.f);
    Cam()->is_test_scrolling = false;
    Wheel(1);
    EXPECT_FLOAT_EQ(Fov(), 120.f) << "wheel zoom switched off";
}

TEST_F(CameraFamily, ALabsOwnTourHearsTheReleaseAndOnlyTheZoomInItMarks) {
    kit::CameraProfile p;
    p.wheelMarks = kit::CameraProfile::MarksScrolling::Always;
    p.wheelMarksOnlyZoomIn = true;
    p.tourHooks = false;
    Load(p);
    Wheel(-1);
    EXPECT_FLOAT_EQ(Fov(), 61.f);
    EXPECT_FALSE(Cam()->isScrolling) << "zooming out is not the zoom step";
    EXPECT_EQ(Cam()->marked, 0);
    Wheel(1);
    EXPECT_TRUE(Cam()->isScrolling);
    EXPECT_GT(Cam()->marked, 0);
    EXPECT_EQ(Cam()->released, 0);
    Drag(kOnBench, {400, 300});
    EXPECT_EQ(Cam()->released, 1);
}

TEST_F(CameraFamily, ZoomButtonsActOnlyWithinTheirGuards) {
    struct Case {
        std::pair<float, float> guards;
        float maxZoomV, start;
        bool zoomIn;
        float expect;
        bool marks;
    } cases[] = {
        {{20, 120}, 120, 20, true, 20, false},  // at the lower guard: nothing
        {{20, 120}, 120, 120, false, 120, false},
        {{20, 100}, 70, 70, false, 70, true},  // below the guard: clamped, still marks the zoom
        {{20, 80}, 70, 50, true, 49, true},
    };
    for (const Case& c : cases) {
        kit::CameraProfile p;
        p.zoomButtonGuards = c.guards;
        p.zoomButtonsMarkScrolling = c.marks;
        p.maxZoomV = c.maxZoomV;
        Load(p);
        engine::Camera::main()->fieldOfView = c.start;
        c.zoomIn ? Cam()->CameraZoomIn() : Cam()->CameraZoomOut();
        EXPECT_FLOAT_EQ(Fov(), c.expect) << c.start;
        EXPECT_EQ(Cam()->isScrolling, c.marks) << c.start;
    }
}

TEST_F(CameraFamily, APinchClampsToTheCopysBoundsAndTheSlider) {
    kit::CameraProfile p;
    p.maxZoomV = 80;
    p.zoomMaxBound = 80;
    Load(p);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    HeadlessInput::Pinch({960, 540}, 600, 40, 10);  // fingers closing: zoom out
    Settle();
    EXPECT_FLOAT_EQ(Fov(), 80.f);
    EXPECT_FLOAT_EQ(Obj("Canvas/ZoomSlider")->GetComponent<engine::Slider>()->value(), 80.f);
    Cam()->ZoomBy(30);
    EXPECT_FLOAT_EQ(Fov(), 80.f) << "the slider's zoom never passes 80 either";
}

TEST_F(CameraFamily, TheTouchPanelShowsOnceAcrossScenesOnATouchBuildOnly) {
    // A desktop student is never told to pinch: the lab's mouse hints say how the view turns there.
    struct Case {
        engine::RuntimePlatform platform;
        bool shown;
    } cases[] = {{engine::RuntimePlatform::LinuxPlayer, false},
                 {engine::RuntimePlatform::WindowsPlayer, false},
                 {engine::RuntimePlatform::Android, true},
                 {engine::RuntimePlatform::IPhonePlayer, true}};
    for (const Case& c : cases) {
        engine::Application::SetPlatform(c.platform);
        engine::Prefs::DeleteKey("seenMobileInputInfo");
        Load(kit::CameraProfile{});
        EXPECT_EQ(Shown("Canvas/TouchHint"), c.shown) << static_cast<int>(c.platform);
        EXPECT_EQ(engine::Prefs::GetInt("seenMobileInputInfo"), c.shown ? 1 : 0);
        Load(kit::CameraProfile{});
        EXPECT_FALSE(Shown("Canvas/TouchHint")) << "once per installation";
    }

    kit::CameraProfile withTouch;
    withTouch.hint = kit::CameraProfile::When::WithTouch;
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::Prefs::DeleteKey("seenMobileInputInfo");
    Load(withTouch);
    EXPECT_FALSE(Shown("Canvas/TouchHint")) << "no touch input: no panel";
    EXPECT_FALSE(engine::Prefs::HasKey("seenMobileInputInfo"));
}

TEST_F(CameraFamily, TheTourTeachesLeftFrontZoomAndOrbitInThatOrder) {
    auto* tour = InstructionDataScript::instance.get();
    tour->InstructionClick();
    world.Step();
    EXPECT_FALSE(Cam()->enabled());
    for (const char* b : {"Front", "Left", "Right", "Top"}) EXPECT_FALSE(ViewButton(b)->interactable) << b;

    tour->ObejctiveNextClick();
    EXPECT_FALSE(Shown("Canvas/Objective"));
    EXPECT_TRUE(Shown("Canvas/LeftHint"));
    EXPECT_TRUE(ViewButton("Left")->interactable);
    EXPECT_FALSE(ViewButton("Front")->interactable) << "out of order the front view is locked";

    CameraSwitch::instance->LeftView();
    EXPECT_FALSE(Shown("Canvas/LeftHint"));
    EXPECT_TRUE(Shown("Canvas/FrontHint"));
    world.RunFor(1.1f);
    EXPECT_NEAR(CamPos().x, -5.f, 1e-3f);
    Wheel(1);
    EXPECT_FLOAT_EQ(Fov(), 60.f) << "the wheel does nothing while the front view is asked for";

    CameraSwitch::instance->FrontView();
    EXPECT_TRUE(Shown("Canvas/ZoomHint"));
    EXPECT_TRUE(Cam()->enabled());
    EXPECT_FALSE(ViewButton("Front")->interactable);
    world.RunFor(1.1f);

    Wheel(1);
    EXPECT_FALSE(Shown("Canvas/ZoomHint"));
    EXPECT_TRUE(Shown("Canvas/OrbitHint"));
    EXPECT_FLOAT_EQ(Fov(), 59.f);

    Drag(kOnBench, {400, 300});
    EXPECT_FALSE(Shown("Canvas/OrbitHint"));
    EXPECT_TRUE(Shown("Canvas/CubeHint"));
    EXPECT_FALSE(Cam()->enabled());
    EXPECT_FLOAT_EQ(Fov(), 59.f) << "the student's own orbit leaves the zoom where it was";
    world.RunFor(1.1f);
    EXPECT_NEAR((CamPos() - Vector3(0, 0, -5)).magnitude(), 0.f, 1e-3f) << "back at the front view";
}

TEST_F(CameraFamily, ZoomTakenByTheButtonLeavesTheOrbitToItsButton) {
    auto* tour = InstructionDataScript::instance.get();
    tour->InstructionClick();
    tour->ObejctiveNextClick();
    CameraSwitch::instance->LeftView();
    CameraSwitch::instance->FrontView();
    world.Step();
    tour->CameraZoomInOut();
    EXPECT_FLOAT_EQ(Fov(), 40.f);
    EXPECT_TRUE(Shown("Canvas/OrbitHint"));
    Drag(kOnBench, {400, 300});
    EXPECT_TRUE(Shown("Canvas/OrbitHint"))
        << "a release after the zoom button does not finish the orbit step";
    EXPECT_FALSE(Shown("Canvas/CubeHint"));
    tour->CameraOrbitClick();
    EXPECT_TRUE(Shown("Canvas/CubeHint"));
    EXPECT_FLOAT_EQ(Fov(), 50.f);
    EXPECT_FALSE(Cam()->enabled());
}

TEST_F(CameraFamily, TheSingleClassCameraZoomsButTurnsOnlyWithItsToggle) {
    GameObject* cam = Obj("Main Camera");
    cam->GetComponent<MouseMovement>()->set_enabled(false);
    auto* cc = cam->AddComponent<CameraController>();
    cc->target = Obj("Target")->transform();
    cc->mainCam = cam;
    world.Step();
    Vector3 start = CamPos();
    Drag(kOnBench, {400, 300});
    EXPECT_LT((CamPos() - start).magnitude(), 1e-4f);
    Wheel(1);
    EXPECT_FLOAT_EQ(Fov(), 59.f);
    cc->OrbittingToggle = true;
    Drag(kOnPanel, {1200, 700});
    EXPECT_GT((CamPos() - start).magnitude(), 0.05f) << "no overlay gate on this camera";
}

// A press that starts on a part the student can drag moves the part and never the view, whichever
// of the kit's cameras the lab has; a press on empty space still turns the view.
TEST_F(CameraFamily, ADragThatStartsOnADraggablePartMovesThePartNotTheView) {
    enum class Kind { OrbitZoom, Orbit, PanView };
    struct Case {
        const char* name;
        Kind camera;
        Vector2 press;
        bool partTurns, viewTurns;
    } cases[] = {
        {"orbit-and-zoom, on the part", Kind::OrbitZoom, {960, 540}, true, false},
        {"orbit-and-zoom, on empty space", Kind::OrbitZoom, kOnBench, false, true},
        {"orbit, on the part", Kind::Orbit, {960, 540}, true, false},
        {"orbit, on empty space", Kind::Orbit, kOnBench, false, true},
        {"pan-and-views, on the part", Kind::PanView, {960, 540}, true, false},
        {"pan-and-views, on empty space", Kind::PanView, kOnBench, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(kit::CameraProfile::FreeOrbit(120));
        Obj("Canvas/Panel")->SetActive(false);  // nothing of the screen over the part
        GameObject* cam = Obj("Main Camera");
        if (c.camera != Kind::OrbitZoom) cam->GetComponent<MouseMovement>()->set_enabled(false);
        if (c.camera == Kind::Orbit) {
            auto* o = cam->AddComponent<OrbitMouse>();
            o->target = Obj("Target")->transform();
        } else if (c.camera == Kind::PanView) {
            auto* cc = cam->AddComponent<CameraController>();
            cc->target = Obj("Target")->transform();
            cc->mainCam = cam;
            cc->OrbittingToggle = true;
        }
        GameObject* part = GameObject::Create("Model");  // a model the student turns by hand
        part->AddComponent<engine::BoxCollider>();
        part->AddComponent<kit::DragToTurn>();
        world.Step();
        const Vector3 view = CamPos();
        const engine::Quaternion turned = part->transform()->rotation();
        Drag(c.press, {c.press.x + 300, c.press.y + 120});
        EXPECT_EQ((CamPos() - view).magnitude() > 0.05f, c.viewTurns);
        EXPECT_EQ(engine::Quaternion::Angle(part->transform()->rotation(), turned) > 1.f, c.partTurns);
        // The next press on empty space is the view's again.
        const Vector3 before = CamPos();
        Drag(kOnBench, {500, 400});
        EXPECT_GT((CamPos() - before).magnitude(), 0.05f);
    }
}

// With its yaw limit on, the orbit camera dragged round and round stays on the bench's front half;
// without it the same drags take it round behind.
TEST_F(CameraFamily, TheYawLimitKeepsTheOrbitOnTheFrontHalf) {
    struct Case {
        bool limit;
        float sign;  // drag to the right, then to the left
        bool staysInFront;
    } cases[] = {{true, 1, true}, {true, -1, true}, {false, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.limit ? "limited" : "free") + (c.sign > 0 ? ", right" : ", left"));
        Load(kit::CameraProfile::FreeOrbit(120));
        Obj("Canvas/Panel")->SetActive(false);
        GameObject* cam = Obj("Main Camera");
        cam->GetComponent<MouseMovement>()->set_enabled(false);
        auto* o = cam->AddComponent<OrbitMouse>();
        o->target = Obj("Target")->transform();
        o->Limitx = c.limit;
        world.Step();
        float furthest = 0;
        for (int i = 0; i < 8; ++i) {
            Drag(kOnBench, {kOnBench.x + c.sign * 900, kOnBench.y});
            furthest = std::max(furthest, std::fabs(std::remainder(o->yRot, 360.f)));
        }
        EXPECT_EQ(furthest <= 90.f + 1e-3f, c.staysInFront) << furthest;
        const Vector3 offset = CamPos() - Obj("Target")->transform()->position();
        if (c.staysInFront) { EXPECT_LE(offset.z, 1e-3f) << "the camera never goes behind the bench"; }
    }
}

// The tour's zoom lesson on the plain orbit camera: the view it sets is the one that stays, the
// slider at that view's place (its value the offset from 60 degrees), and the wheel goes on from it.
TEST_F(CameraFamily, TheOrbitCamerasTourZoomKeepsItsViewAndSlider) {
    GameObject* cam = Obj("Main Camera");
    cam->GetComponent<MouseMovement>()->set_enabled(false);
    auto* o = cam->AddComponent<OrbitMouse>();
    o->target = Obj("Target")->transform();
    auto* slider = Obj("Canvas/ZoomSlider")->GetComponent<engine::Slider>();
    slider->minValue = -40;  // the orbit camera's slider holds the offset from 60 degrees
    slider->maxValue = 60;
    slider->set_value(0);
    o->cameraZoomInOutSlider = slider;
    world.Step();
    o->TourZoom(40);
    Settle();
    EXPECT_FLOAT_EQ(Fov(), 40);
    EXPECT_FLOAT_EQ(o->cameraZoomInOutSlider->value(), -20);
    Wheel(-1);
    EXPECT_FLOAT_EQ(Fov(), 41);
}

TEST_F(CameraFamily, AWatcherReportsOnceHoweverManyPhysicsStepsTheFrameHolds) {
    CameraZoomDetect::reports = 0;
    auto* w = Obj("Views")->AddComponent<CameraZoomDetect>();
    world.Step();
    HeadlessInput::Scroll(1);
    world.Step(0.2f);  // ten physics steps in one frame
    Settle();
    HeadlessInput::Scroll(1);
    Settle();
    EXPECT_EQ(CameraZoomDetect::reports, 1);
    EXPECT_FALSE(w->enabled());
}

// A part's press handler runs before the lab's behaviours update: the flag it reads is this
// press's, not the last one's, so a press on the bench right after a click on a panel picks the part.
struct Picker : engine::Behaviour {
    int presses = 0, blocked = 0;
    void OnMouseDown() override {
        ++presses;
        if (kit::PointerFlag::IsSet(kBusChannel)) ++blocked;
    }
};

TEST_F(CameraFamily, APressRightAfterAPanelClickReadsItsOwnFlag) {
    auto* part = GameObject::Create("Part");
    part->transform()->SetPosition(engine::Camera::main()->ScreenToWorldPoint({kOnBench.x, kOnBench.y, 5}));
    part->AddComponent<engine::BoxCollider>();
    auto* picker = part->AddComponent<Picker>();
    HeadlessInput::Click(kOnPanel);
    Settle();
    ASSERT_TRUE(kit::PointerFlag::IsSet(kBusChannel));
    HeadlessInput::Click(kOnBench);
    Settle();
    EXPECT_EQ(picker->presses, 1);
    EXPECT_EQ(picker->blocked, 0);
    EXPECT_FALSE(kit::PointerFlag::IsSet(kBusChannel));
}

TEST_F(CameraFamily, TheFlagOfAnEarlierSceneDoesNotReachTheNext) {
    Drag(kOnPanel, kOnBench);
    ASSERT_TRUE(kit::PointerFlag::IsSet(kBusChannel));
    ASSERT_TRUE(world.LoadSceneText(R"({"objects": []})").ok);
    world.Step();
    EXPECT_FALSE(kit::PointerFlag::IsSet(kBusChannel));
}

TEST_F(CameraFamily, TheMeasuringBenchOrbitsFromAPanelByMouseButNotByFinger) {
    Load(kit::CameraProfile::MeasuringBench());
    Vector3 start = CamPos();
    Drag(kOnPanel, kOnBench);
    EXPECT_GT((CamPos() - start).magnitude(), 0.05f) << "a mouse drag from a panel still orbits";

    engine::Input::touchSupported = true;
    Load(kit::CameraProfile::MeasuringBench());
    start = CamPos();
    HeadlessInput::TouchDrag(0, kOnPanel, kOnBench, 10);
    Settle();
    EXPECT_LT((CamPos() - start).magnitude(), 1e-4f) << "a finger from a panel does not";
    HeadlessInput::TouchDrag(0, kOnBench, {400, 300}, 10);
    Settle();
    EXPECT_GT((CamPos() - start).magnitude(), 0.05f);
}

TEST_F(CameraFamily, AFingersTapWhoseTipSlipsLeavesTheViewAndADragStillTurnsIt) {
    // A tap on a part rolls the fingertip a few pixels; the view turns only once the finger drags.
    engine::Input::touchSupported = true;
    Load(kit::CameraProfile::MeasuringBench());
    const Vector3 start = CamPos();
    for (Vector2 slip : {Vector2{3, 0}, Vector2{-4, 5}, Vector2{0, -7}}) {
        HeadlessInput::TouchDrag(0, kOnBench, kOnBench + slip, 3);
        Settle();
    }
    EXPECT_LT((CamPos() - start).magnitude(), 1e-4f) << "the taps turned the view";
    HeadlessInput::TouchDrag(0, kOnBench, {400, 300}, 10);
    Settle();
    EXPECT_GT((CamPos() - start).magnitude(), 0.05f) << "a finger's drag turns it";
}

TEST_F(CameraFamily, TheMeasuringBenchZoomsWithinItsBoundsAndOnlyThePinchLeavesTheSlider) {
    struct Case {
        float start;
        void (kit::OrbitZoomCamera::*button)();
        float expect;
    } cases[] = {
        {119.5f, &kit::OrbitZoomCamera::CameraZoomOut, 120}, {120, &kit::OrbitZoomCamera::CameraZoomOut, 120},
        {20.5f, &kit::OrbitZoomCamera::CameraZoomIn, 20},    {20, &kit::OrbitZoomCamera::CameraZoomIn, 20},
        {60, &kit::OrbitZoomCamera::CameraZoomIn, 59},
    };
    for (const Case& c : cases) {
        Load(kit::CameraProfile::MeasuringBench());
        engine::Camera::main()->fieldOfView = c.start;
        (Cam()->*c.button)();
        EXPECT_FLOAT_EQ(Fov(), c.expect) << c.start;
    }

    engine::Input::touchSupported = true;
    Load(kit::CameraProfile::MeasuringBench());
    auto* slider = Obj("Canvas/ZoomSlider")->GetComponent<engine::Slider>();
    HeadlessInput::Pinch({960, 540}, 900, 20, 10);  // fingers closing hard: zoom out
    Settle();
    EXPECT_FLOAT_EQ(Fov(), 120.f);
    EXPECT_FLOAT_EQ(slider->value(), 60.f) << "the pinch leaves the slider where it was";
    for (int k = 0; k < 2; ++k) {  // fingers opening wide, twice: zoom in past the bound
        HeadlessInput::Pinch({960, 540}, 20, 900, 10);
        Settle();
    }
    EXPECT_FLOAT_EQ(Fov(), 20.f);
}

// The materials and stress benches' family: the stress bench's slider holds an offset from 60 and
// every mouse frame rebuilds the view from it; the other copies zoom the field of view itself.
TEST_F(CameraFamily, EachBenchOfTheMaterialsFamilyZoomsWithinItsOwnBounds) {
    using P = kit::CameraProfile;
    struct Case {
        const char* name;
        P profile;
        float sliderMin, sliderMax, sliderStart;
        float notches;  // wheel notches, one frame each; negative widens
        float fov, slider;
    } cases[] = {
        {"stress bench, zoom in", P::StressBench(), -40, 60, 0, 3, 57, -3},
        {"stress bench, out to the slider's end", P::StressBench(), -40, 60, 55, -8, 120, 60},
        {"phase bench, no slider", P::PhaseBench(), 20, 120, 60, -70, 120, 60},
        {"sorting table, up to 80", P::SortingTable(), 20, 120, 60, -30, 80, 80},
        {"sample bench, down to 5", P::StepOrbitBench(5, 125), 5, 125, 60, 70, 5, 5},
        {"sample bench, up to 125", P::StepOrbitBench(5, 125), 5, 125, 60, -70, 125, 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.profile);
        auto* slider = Obj("Canvas/ZoomSlider")->GetComponent<engine::Slider>();
        slider->minValue = c.sliderMin;
        slider->maxValue = c.sliderMax;
        slider->SetValueWithoutNotify(c.sliderStart);
        engine::Camera::main()->fieldOfView = 60;
        for (int k = 0; k < std::fabs(c.notches); ++k) Wheel(c.notches > 0 ? 1 : -1);
        EXPECT_FLOAT_EQ(Fov(), c.fov);
        EXPECT_FLOAT_EQ(slider->value(), c.slider);
    }
}

TEST_F(CameraFamily, TheStressBenchRebuildsItsViewFromTheSliderAndKeepsTheTourLessonsView) {
    Load(kit::CameraProfile::StressBench());
    auto* slider = Obj("Canvas/ZoomSlider")->GetComponent<engine::Slider>();
    slider->minValue = -40;
    slider->maxValue = 60;
    slider->SetValueWithoutNotify(0);
    world.Step();
    EXPECT_FLOAT_EQ(Fov(), 60.f);
    engine::Camera::main()->fieldOfView = 90;  // any other change lasts one frame
    world.Step();
    EXPECT_FLOAT_EQ(Fov(), 60.f);
    Cam()->TourZoom(40);
    world.Step();
    EXPECT_FLOAT_EQ(Fov(), 40.f) << "the lesson's view survives the next rebuild";
    EXPECT_FLOAT_EQ(slider->value(), -20.f);
}

// The stress bench's drag pauses on the frames the pointer is over a control; the fluid bench's
// needs a press off the overlay.
TEST_F(CameraFamily, TheStressAndFluidBenchesGateTheirDragsDifferently) {
    struct Case {
        const char* name;
        kit::CameraProfile profile;
        Vector2 from, to;
        bool turns;
    } cases[] = {
        {"stress, from a panel to the bench", kit::CameraProfile::StressBench(), kOnPanel, kOnBench, true},
        {"stress, within the panel", kit::CameraProfile::StressBench(), {900, 500}, {1100, 600}, false},
        {"fluid, from a panel to the bench", kit::CameraProfile::FluidBench(), kOnPanel, kOnBench, false},
        {"fluid, from the bench", kit::CameraProfile::FluidBench(), kOnBench, {400, 300}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.profile);
        Vector3 start = CamPos();
        Drag(c.from, c.to);
        EXPECT_EQ((CamPos() - start).magnitude() > 0.05f, c.turns);
    }
}

TEST_F(CameraFamily, TheFluidBenchPansWithTheMiddleButtonWithinItsBox) {
    Load(kit::CameraProfile::FluidBench());
    Cam()->speed = 0.05f;
    Obj("Main Camera")->transform()->localPosition = {0, 0.5f, -5};
    HeadlessInput::Drag({900, 500}, {100, 100}, 20, 2);  // far left and down: the box stops it
    Settle();
    Vector3 p = Obj("Main Camera")->transform()->localPosition;
    EXPECT_FLOAT_EQ(p.x, 1.f);
    EXPECT_FLOAT_EQ(p.y, 1.f);
    EXPECT_FLOAT_EQ(p.z, -5.f) << "a pan never moves the camera nearer";
}

// A switch whose scene leaves its markers unset and names them instead.
TEST_F(CameraFamily, ASwitchFindsItsMarkersByNameAndCaptionsItsViews) {
    const char* scene = R"({"objects": [
     {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -5]},
      "components": [{"type": "Camera"}]},
     {"id": 2, "name": "Views", "components": [{"type": "CameraLab.CameraSwitch", "mainCam": {"ref": 1},
       "markersByName": true, "cameraText": {"ref": 20, "component": "Text"}}]},
     {"id": 3, "name": "FrontPos", "transform": {"position": [0, 1, -6]}},
     {"id": 4, "name": "LeftPos", "transform": {"position": [-6, 1, 0], "rotation": [0, 90, 0]}},
     {"id": 5, "name": "RightPos", "transform": {"position": [6, 1, 0], "rotation": [0, -90, 0]}},
     {"id": 6, "name": "TopPos", "transform": {"position": [0, 6, 0], "rotation": [90, 0, 0]}},
     {"id": 10, "name": "Canvas", "rect": {"sizeDelta": [1920, 1080]}, "components": [{"type": "Canvas"}],
      "children": [{"id": 20, "name": "Caption", "rect": {}, "components": [{"type": "Text"}]}]}
    ]})";
    ASSERT_TRUE(world.LoadSceneText(scene).ok);
    world.Step();
    struct Case {
        void (kit::ViewSwitch::*view)();
        Vector3 at;
        const char* caption;
    } cases[] = {
        {&kit::ViewSwitch::LeftView, {-6, 1, 0}, "Left View"},
        {&kit::ViewSwitch::TopView, {0, 6, 0}, "Top View"},
        {&kit::ViewSwitch::RightView, {6, 1, 0}, "Right View"},
        {&kit::ViewSwitch::FrontView, {0, 1, -6}, "Front View"},
    };
    for (const Case& c : cases) {
        (CameraSwitch::instance.get()->*c.view)();
        world.RunFor(1.1f);
        EXPECT_LT((CamPos() - c.at).magnitude(), 1e-3f) << c.caption;
        EXPECT_EQ(kit::GetText(Obj("Canvas/Caption")->GetComponent("Text")), c.caption);
    }
}

}  // namespace

// A copy whose wheel steps the slider while the pinch zooms on its own: the pinch changes the view
// within the pinch bounds and the slider stays.
TEST_F(CameraFamily, ASliderStepOnTheWheelAloneLeavesThePinchToTheView) {
    using P = kit::CameraProfile;
    P p = P::CellViewer();
    p.sliderStepPinches = false;
    p.pinchWithinBounds = true;
    p.pinchSetsSlider = false;
    engine::Input::touchSupported = true;
    Load(p);
    auto* slider = Obj("Canvas/ZoomSlider")->GetComponent<engine::Slider>();
    HeadlessInput::Pinch(kOnBench + Vector2{300, 0}, 100, 300, 4);
    Settle();
    EXPECT_NEAR(Fov(), 40.f, 0.5f) << "a tenth of a degree a pixel of spread";
    EXPECT_FLOAT_EQ(slider->value(), 60.f);
    engine::Input::touchSupported = false;
    Load(p);
    slider = Obj("Canvas/ZoomSlider")->GetComponent<engine::Slider>();  // the reloaded scene's
    Wheel(1);
    EXPECT_FLOAT_EQ(slider->value(), 58.f) << "the wheel still steps the slider";
}

// The 3D cell viewer's profile: the wheel and a pinch move only the slider, by 2 (forward and
// spreading lower it), whose own binding zooms; the yaw turns further per pixel the further the
// camera stands, within the radius limits; the drag pauses while the pointer crosses a panel.
TEST_F(CameraFamily, TheCellViewerZoomsThroughItsSliderAndTurnsByItsDistance) {
    using P = kit::CameraProfile;
    Load(P::CellViewer());
    auto* slider = Obj("Canvas/ZoomSlider")->GetComponent<engine::Slider>();
    struct Step {
        float notches;
        float slider;
    } steps[] = {{1, 58}, {3, 56}, {-1, 58}, {-1, 60}};
    for (const Step& s : steps) {
        Wheel(s.notches);
        EXPECT_FLOAT_EQ(slider->value(), s.slider) << s.notches;
        EXPECT_FLOAT_EQ(Fov(), 60.f) << "the slider's binding zooms, not the wheel";
    }
    slider->SetValueWithoutNotify(21);
    Wheel(1);
    EXPECT_FLOAT_EQ(slider->value(), 20.f) << "the slider keeps its range";

    engine::Input::touchSupported = true;
    Load(P::CellViewer());
    slider = Obj("Canvas/ZoomSlider")->GetComponent<engine::Slider>();
    HeadlessInput::Pinch(kOnBench + Vector2{300, 0}, 100, 300, 4);
    Settle();
    const float spread = slider->value();
    EXPECT_LT(spread, 60.f);
    EXPECT_EQ(std::fmod(60.f - spread, 2.f), 0.f) << "by 2 a frame, whatever the fingers' speed";
    EXPECT_FLOAT_EQ(Fov(), 60.f);
    engine::Input::touchSupported = false;

    // The same sideways drag at twice the distance turns twice the yaw; a radius past the limit
    // comes back within it.
    struct Turn {
        float distance;
        float yaw;  // degrees turned by the drag
    } turns[] = {{5, 0}, {10, 0}};
    for (Turn& t : turns) {
        Load(P::CellViewer());
        Cam()->distance = t.distance;
        const float before = Cam()->x;
        Drag(kOnBench, kOnBench + Vector2{60, 0});
        t.yaw = Cam()->x - before;
    }
    EXPECT_GT(turns[0].yaw, 1.f);
    EXPECT_NEAR(turns[1].yaw, 2 * turns[0].yaw, 1e-2f);
    Load(P::CellViewer());
    Cam()->distance = 40;
    Drag(kOnBench, kOnBench + Vector2{60, 0});
    EXPECT_FLOAT_EQ(Cam()->distance, Cam()->distanceMax);
    EXPECT_NEAR((CamPos() - Obj("Target")->transform()->position()).magnitude(), Cam()->distanceMax, 1e-3f);

    // A drag from the bench across the panel turns less than one that may turn over it.
    float yaw[2];
    for (int paused = 0; paused < 2; ++paused) {
        P p = P::CellViewer();
        p.orbitPausedOverOverlay = paused == 1;
        Load(p);
        const float before = Cam()->x;
        Drag({500, 540}, {1500, 540});
        yaw[paused] = Cam()->x - before;
    }
    EXPECT_GT(yaw[1], 1.f);
    EXPECT_LT(yaw[1], yaw[0] * 0.9f) << "the frames over the panel do not turn it";
}

// The organism modules' two cameras: the wheel-and-slider copy (a degree a notch, the slider
// following; the tour's zoom lesson on both) and the interface-gated copy (no input at all while
// the pointer rests on a panel, the slider by 2 a notch, the tour's lesson on the view alone; the
// plant copy's notch also turning the view, and its lesson setting the slider with the view, so its
// zoom buttons step on from the view the student sees).
TEST_F(CameraFamily, TheOrganismCamerasZoomByTheirOwnStepsAndTheGatedOneWaitsOverAPanel) {
    using O = kit::OrganismProfile;
    auto slider = [] { return Obj("Canvas/ZoomSlider")->GetComponent<engine::Slider>()->value(); };
    Load(O::Diversity("CameraLab").camera);
    HeadlessInput::MoveMouse(kOnPanel);
    Wheel(1);
    EXPECT_FLOAT_EQ(Fov(), 59.f) << "the wheel-and-slider copy zooms over a panel too";
    EXPECT_FLOAT_EQ(slider(), 59.f);
    Cam()->TourZoom(40);
    EXPECT_FLOAT_EQ(Fov(), 40.f);
    EXPECT_FLOAT_EQ(slider(), 40.f) << "the tour's zoom lesson moves the slider with the view";

    struct Case {
        kit::CameraProfile camera;
        float fovAfterNotch;  // one notch towards the scene, off the panel
        float sliderAfterLesson;
        const char* what;
    } cases[] = {{O::GTKPClassification("CameraLab").camera, 60.f, 58.f, "the slider alone"},
                 {O::GettingToKnowPlants("CameraLab").camera, 59.f, 40.f, "the slider and a degree of view"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.camera);
        HeadlessInput::MoveMouse(kOnPanel);
        Wheel(1);
        EXPECT_FLOAT_EQ(slider(), 60.f) << "resting on a panel the camera takes no input";
        EXPECT_FLOAT_EQ(Fov(), 60.f);
        HeadlessInput::MoveMouse(kOnBench);
        Wheel(1);
        EXPECT_FLOAT_EQ(slider(), 58.f) << "a notch moves the slider by 2";
        EXPECT_FLOAT_EQ(Fov(), c.fovAfterNotch);
        engine::Camera::main()->fieldOfView = 60;
        Cam()->TourZoom(40);
        EXPECT_FLOAT_EQ(Fov(), 40.f);
        EXPECT_FLOAT_EQ(slider(), c.sliderAfterLesson) << "the tour's zoom lesson and the slider";
    }
}

// The habitat explorer's touch branch waits while its orbit is locked (the frame then goes the
// mouse's way, where the lock holds too); the diversity browser's touch orbit ignores the lock.
TEST_F(CameraFamily, TheHabitatExplorersTouchOrbitWaitsOnItsLockAndTheBrowsersDoesNot) {
    using O = kit::OrganismProfile;
    engine::Input::touchSupported = true;
    struct Case {
        kit::CameraProfile camera;
        bool turns;
    } cases[] = {{O::LivingOrganism("CameraLab").camera, false}, {O::Diversity("CameraLab").camera, true}};
    for (const Case& c : cases) {
        Load(c.camera);
        Cam()->canCamMove = false;
        const Vector3 before = CamPos();
        HeadlessInput::TouchDrag(0, kOnBench, kOnBench + Vector2{200, 0}, 10);
        Settle();
        EXPECT_EQ((CamPos() - before).magnitude() > 1e-3f, c.turns);
    }
}
