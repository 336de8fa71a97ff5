// The nutrition-in-animals lab's camera, headless from its own scene: the iodine bench turned by a
// drag (never by a drag that starts on a control), zoomed by the wheel through the slider and by a
// pinch, glided to its four views, and the camera tour walked by the student's gestures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/nutrients_animal/Camera.h"
#include "tests/experiments/LabScene.h"

namespace {

using namespace NutrientsAnimal;
using engine::GameObject;
using engine::HeadlessInput;
using engine::Vector2;
using engine::Vector3;
using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::Shown;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/nutrients_animal/scenes/NutrientsAnimal.json";
const std::string kLab = "Activities/IodineTest/";
const std::string kCanvas = kLab + "IodineCanvas/";
// A point of the screen where the bench shows and no control stands.
const Vector2 kOnBench{1300, 450};

struct CameraLab : lab_test::LabScene {
    void SetUp() override {
        LoadLab(kScene, 0.3f);
        Click("TabCanvas/IodineTest");
        Run(0.2f);
    }
    void TearDown() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        engine::Input::touchSupported = false;
        LabScene::TearDown();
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
    static GameObject* BenchCam() { return Obj(kLab + "BenchCamera"); }
    static Vector3 CamPos() { return BenchCam()->transform()->position(); }
    static float Fov() { return BenchCam()->GetComponent<engine::Camera>()->fieldOfView; }
    static engine::Slider* Zoom() {
        return Any(kCanvas + "ZoomPanel/ZoomSlider")->GetComponent<engine::Slider>();
    }
    static Vector3 TargetPos() { return Any(kLab + "CameraSwitch/CameraTarget")->transform()->position(); }
    static Vector3 PosePos(const std::string& view) {
        return Any(kLab + "CameraSwitch/Cam" + view + "Pos")->transform()->localPosition;
    }
    static engine::Button* ViewButton(const std::string& view) {
        return Any(kCanvas + "CameraButtons/" + view + "ViewButton")->GetComponent<engine::Button>();
    }
    static bool Hint(const std::string& field) { return Shown(kCanvas + field); }
    static bool TourOn() { return kit::GuidedTour::IsOn(kModule); }
};

TEST_F(CameraLab, ADragOnTheBenchTurnsRoundTheTargetAndADragFromTheZoomSliderDoesNot) {
    const Vector3 start = CamPos();
    const float radius = (start - TargetPos()).magnitude();
    Drag(kOnBench, kOnBench + Vector2{200, 60});
    EXPECT_GT((CamPos() - start).magnitude(), 0.05f) << "the drag turns the camera";
    EXPECT_NEAR((CamPos() - TargetPos()).magnitude(), radius, 1e-3f) << "at the distance it stood";
    EXPECT_GE(CamPos().y, TargetPos().y - 1e-3f) << "never below the bench";

    // From the slider's handle the drag is the slider's: the view stays where it is.
    const Vector3 turned = CamPos();
    engine::RectTransform* handle = dynamic_cast<engine::RectTransform*>(
        Any(kCanvas + "ZoomPanel/ZoomSlider/Handle Slide Area/Handle")->transform());
    ASSERT_NE(handle, nullptr);
    Vector2 on;
    ASSERT_TRUE(engine::RectTransformUtility::LocalToScreen(handle, {0, 0}, on));
    Drag(on, on + Vector2{-300, 0});
    EXPECT_LT((CamPos() - turned).magnitude(), 1e-4f);
}

// A wheel notch (a frame of the wheel, however far it turns) steps the slider by 2, forward
// lowering it; the slider zooms, within its range.
TEST_F(CameraLab, TheWheelStepsTheSliderByTwoAndTheSliderZooms) {
    const float start = Zoom()->value();
    EXPECT_FLOAT_EQ(Fov(), start) << "the slider starts at the camera's view";
    struct Notch {
        float wheel, slider;
    } notches[] = {{1, start - 2}, {3, start - 4}, {-1, start - 2}, {-2, start}};
    for (const Notch& n : notches) {
        Wheel(n.wheel);
        EXPECT_FLOAT_EQ(Zoom()->value(), n.slider) << n.wheel;
        EXPECT_FLOAT_EQ(Fov(), n.slider) << n.wheel;
    }
    Zoom()->set_value(21);
    Wheel(1);
    EXPECT_FLOAT_EQ(Zoom()->value(), 20.f);
    EXPECT_FLOAT_EQ(Fov(), 20.f);
}

// On a touch device two fingers zoom the view by a tenth of a degree a pixel, within 20 to 120,
// and leave the slider where it is.
TEST_F(CameraLab, APinchZoomsTheViewWithinItsBoundsAndLeavesTheSlider) {
    struct Pinch {
        float from, to, fov;
    } pinches[] = {{100, 300, 25}, {100, 1000, 20}, {300, 100, 65}, {100, 1400, 20}};
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    for (const Pinch& p : pinches) {
        SCOPED_TRACE(p.to);
        // The slider zooms on a change of its value only, and the pinch leaves it at 45.
        Zoom()->set_value(44);
        Zoom()->set_value(45);
        ASSERT_FLOAT_EQ(Fov(), 45.f);
        const Vector3 before = CamPos();
        HeadlessInput::Pinch(kOnBench, p.from, p.to, 5);
        Settle();
        EXPECT_NEAR(Fov(), p.fov, 0.5f);
        EXPECT_FLOAT_EQ(Zoom()->value(), 45.f);
        EXPECT_LT((CamPos() - before).magnitude(), 1e-4f) << "two fingers only zoom";
    }
}

// One finger turns the camera round the bench, a third of a degree a pixel, looking straight at it
// from the radius the camera had on its first frame (its distance in front of the bench).
TEST_F(CameraLab, OnAPhoneOneFingerTurnsTheCameraRoundTheBench) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    const float radius = std::fabs(CamPos().z);
    HeadlessInput::TouchDrag(0, kOnBench, kOnBench + Vector2{150, 0}, 10);
    Settle();
    const Vector3 d = CamPos() - TargetPos();
    EXPECT_NEAR(d.magnitude(), radius, 1e-3f);
    const float yaw = std::atan2(-d.x, -d.z) * 180.f / 3.14159265f;
    EXPECT_NEAR(yaw, 45.f, 1.f) << "150 pixels to the right";
    const Vector3 ahead = BenchCam()->transform()->forward();
    EXPECT_NEAR(engine::Vector3::Dot(ahead, d.normalized() * -1.f), 1.f, 1e-3f) << "looking at the bench";
    EXPECT_GE(d.y, -1e-3f) << "never below the bench";
}

TEST_F(CameraLab, EachViewButtonGlidesTheCameraToItsPoseInASecond) {
    for (const char* view : {"Left", "Top", "Right", "Front"}) {
        SCOPED_TRACE(view);
        Click(kCanvas + "CameraButtons/" + std::string(view) + "ViewButton");
        Run(0.3f);
        EXPECT_GT((CamPos() - PosePos(view)).magnitude(), 0.01f) << "still on its way";
        Run(0.9f);
        EXPECT_LT((CamPos() - PosePos(view)).magnitude(), 1e-3f);
    }
}

// The camera tour by the student's gestures: the objective's Next, Left, Front, the wheel, a drag
// let go; the lesson ends at the front view with the camera held, and leaving the tour reloads.
TEST_F(CameraLab, TheTourWalksTheViewsTheWheelAndATurnAndLeavingItReloads) {
    auto volume = [] { return Obj(kLab + "CameraTour/PostFX")->GetComponent<engine::PostProcessVolume>(); };
    ASSERT_NE(volume(), nullptr);
    EXPECT_FALSE(volume()->HasInstantiatedProfile()) << "the lab's own look outside the tour";
    Click(kCanvas + "TourButton");
    ASSERT_TRUE(TourOn());
    auto* tour = InstructionDataScript::instance.get();
    ASSERT_NE(tour, nullptr);
    ASSERT_NE(tour->instructionModeProfile, nullptr);
    EXPECT_EQ(volume()->activeProfile(), tour->instructionModeProfile) << "the tour's look";
    EXPECT_GT(volume()->activeProfile()->GetSetting("vignette.intensity"), 0.f);
    EXPECT_TRUE(Shown(kCanvas + "TourBanner"));
    EXPECT_TRUE(Shown(kCanvas + "ExitTour"));
    EXPECT_FALSE(Shown(kCanvas + "TourButton"));
    for (const char* v : {"Front", "Left", "Right", "Top"}) EXPECT_FALSE(ViewButton(v)->interactable) << v;
    Vector3 start = CamPos();
    Drag(kOnBench, kOnBench + Vector2{200, 0});
    EXPECT_LT((CamPos() - start).magnitude(), 1e-4f) << "the camera holds until the lesson frees it";

    Run(1.1f);  // the objective slides away
    Click(kCanvas + "ObjectiveSlider/ObjectivePanel/ObjectiveNext");
    EXPECT_TRUE(Hint("leftClickI"));
    EXPECT_TRUE(ViewButton("Left")->interactable);
    EXPECT_FALSE(ViewButton("Front")->interactable);
    Click(kCanvas + "CameraButtons/LeftViewButton");
    Run(1.2f);
    EXPECT_LT((CamPos() - PosePos("Left")).magnitude(), 1e-3f);
    EXPECT_FALSE(Hint("leftClickI"));
    EXPECT_TRUE(Hint("frontClickI"));
    EXPECT_FALSE(ViewButton("Left")->interactable);
    Click(kCanvas + "CameraButtons/FrontViewButton");
    Run(1.2f);
    EXPECT_TRUE(Hint("camZoomClickI"));
    EXPECT_FALSE(ViewButton("Front")->interactable);

    Wheel(1);
    EXPECT_FALSE(Hint("camZoomClickI"));
    EXPECT_TRUE(Hint("camOrbitClickI"));
    start = CamPos();
    Drag(kOnBench, kOnBench + Vector2{200, 0});
    EXPECT_GT((CamPos() - start).magnitude(), 0.05f) << "the lesson's turn";
    EXPECT_FALSE(Hint("camOrbitClickI"));
    EXPECT_TRUE(Hint("cubeClickI"));
    Run(1.2f);
    EXPECT_LT((CamPos() - PosePos("Front")).magnitude(), 1e-3f) << "back at the front view";
    start = CamPos();
    Drag(kOnBench, kOnBench + Vector2{200, 0});
    EXPECT_LT((CamPos() - start).magnitude(), 1e-4f) << "held once the lesson is over";

    Click(kCanvas + "ExitTour");
    world.Step();
    world.Step();
    EXPECT_FALSE(TourOn());
    EXPECT_TRUE(Shown("Activities/Welcome")) << "the reloaded lab starts at its welcome";
    EXPECT_FALSE(Any(kLab + "CameraTour/PostFX")->GetComponent<engine::PostProcessVolume>()->HasInstantiatedProfile())
        << "and its own look";
    EXPECT_FALSE(Any(kCanvas + "cubeClickI")->activeSelf());
}

// The lesson's own buttons, for a student with no wheel: Zoom sets the view to 40, Turn ends the
// lesson at the front view at 50, the slider with them; a drag let go after Turn changes nothing.
TEST_F(CameraLab, TheLessonButtonsSetTheirViewsAndEndAtTheFront) {
    Click(kCanvas + "TourButton");
    Run(1.1f);
    Click(kCanvas + "ObjectiveSlider/ObjectivePanel/ObjectiveNext");
    Click(kCanvas + "CameraButtons/LeftViewButton");
    Run(1.2f);
    Click(kCanvas + "CameraButtons/FrontViewButton");
    Run(1.2f);
    struct Lesson {
        const char* button;
        float fov;
        const char* next;
    } lessons[] = {{"camZoomClickI/camZoomClickIButton", 40, "camOrbitClickI"},
                   {"camOrbitClickI/camOrbitClickIButton", 50, "cubeClickI"}};
    for (const Lesson& l : lessons) {
        SCOPED_TRACE(l.button);
        Click(kCanvas + l.button);
        EXPECT_FLOAT_EQ(Fov(), l.fov);
        EXPECT_FLOAT_EQ(Zoom()->value(), l.fov);
        EXPECT_TRUE(Hint(l.next));
    }
    Run(1.2f);
    EXPECT_LT((CamPos() - PosePos("Front")).magnitude(), 1e-3f);
    const Vector3 front = CamPos();
    Drag(kOnBench, kOnBench + Vector2{200, 0});
    EXPECT_LT((CamPos() - front).magnitude(), 1e-4f);
    EXPECT_TRUE(Hint("cubeClickI"));
}

// What a restless student does to the lesson: a view pressed out of turn glides the camera but moves
// no hint (the locked buttons do nothing at all); a reset, and a visit to another tab, in the middle
// of a glide leave the lesson where it stood. Outside the tour a view shows no hint.
TEST_F(CameraLab, PressesOutOfTurnAResetAndATabSwitchLeaveTheLessonWhereItStood) {
    Click(kCanvas + "CameraButtons/LeftViewButton");
    Run(1.2f);
    for (const char* h : {"leftClickI", "frontClickI", "camZoomClickI"}) EXPECT_FALSE(Hint(h)) << h;
    Click(kCanvas + "CameraButtons/FrontViewButton");
    Run(1.2f);

    Click(kCanvas + "TourButton");
    Run(1.1f);
    Click(kCanvas + "ObjectiveSlider/ObjectivePanel/ObjectiveNext");
    const Vector3 front = CamPos();
    for (const char* v : {"Front", "Right", "Top"}) {
        Click(kCanvas + "CameraButtons/" + std::string(v) + "ViewButton");
        Run(1.2f);
        EXPECT_LT((CamPos() - front).magnitude(), 1e-4f) << v << " is locked";
        EXPECT_TRUE(Hint("leftClickI")) << v;
    }
    Click(kCanvas + "CameraButtons/LeftViewButton");
    Run(0.4f);
    Click(kCanvas + "IodineReset");
    Click("TabCanvas/HumanDigestion");
    Run(0.3f);
    Click("TabCanvas/IodineTest");
    Run(1.0f);
    EXPECT_TRUE(TourOn());
    EXPECT_TRUE(Hint("frontClickI"));
    EXPECT_FALSE(Hint("leftClickI"));
    EXPECT_LT((CamPos() - PosePos("Left")).magnitude(), 1e-3f) << "the glide ran on";
    Click(kCanvas + "CameraButtons/LeftViewButton");
    EXPECT_TRUE(Hint("frontClickI")) << "a second Left is locked";
    Click(kCanvas + "CameraButtons/FrontViewButton");
    Run(1.2f);
    EXPECT_TRUE(Hint("camZoomClickI"));
    EXPECT_FALSE(Hint("frontClickI"));
}

// On a phone the bench's first visit tells how the fingers work, once per installation; its OK
// closes it.
TEST_F(CameraLab, OnAPhoneTheTouchHintShowsOnceAndItsOKClosesIt) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::Prefs::DeleteKey("seenMobileInputInfo");
    ASSERT_TRUE(world.LoadSceneFile(kScene).ok);
    Run(0.3f);
    Click("TabCanvas/IodineTest");
    Run(0.2f);
    EXPECT_TRUE(Shown(kCanvas + "MobileControlMessage"));
    EXPECT_EQ(engine::Prefs::GetInt("seenMobileInputInfo"), 1);
    Click(kCanvas + "MobileControlMessage/TouchHintOK");
    EXPECT_FALSE(Shown(kCanvas + "MobileControlMessage"));
    ASSERT_TRUE(world.LoadSceneFile(kScene).ok);
    Run(0.3f);
    Click("TabCanvas/IodineTest");
    Run(0.2f);
    EXPECT_FALSE(Shown(kCanvas + "MobileControlMessage")) << "once per installation";
}

}  // namespace
