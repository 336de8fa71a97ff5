// The kinetics lab's cameras as a student uses them: the main controller's orbit (decided at each
// press), wheel, zoom buttons and pans, the second camera it forwards to, the tour's zoom and orbit
// cards, and the camera lesson's order.
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "tests/experiments/chemistry/ck/KineticsLab.h"

namespace {

using namespace ck_test;
using engine::GameObject;
using engine::Vector3;

const engine::Vector2 kBench{960, 600};  // empty space over the bench, no control there

// The base fixture supplies the lab and its helpers; the only thing this one adds to clean up is
// the input mode.
struct KineticsCameras : KineticsLab {
    void TearDown() override {
        // The flag is static, so a test that turns touch on would pass it to whichever test runs
        // next. Resetting it here works even when a failed ASSERT ends the test early.
        engine::Input::touchSupported = false;
        KineticsLab::TearDown();
    }
    Vector3 CamPos() { return MainCamera()->transform()->position(); }
};

TEST_F(KineticsCameras, APressOnAControlStopsTheOrbitUntilTheNextPressOnEmptySpace) {
    // On the zoom slider: dragging from there leaves the camera where it is.
    Vector3 before = CamPos();
    // The press point decides, not the path: this drag starts on the slider and runs out over
    // empty space, yet the orbit stays off until the button goes down again elsewhere.
    DragBench({1700, 96}, {1200, 300});
    EXPECT_FALSE(MainCamera()->OrbittingToggle);
    EXPECT_LT((CamPos() - before).magnitude(), 1e-4f);
    DragBench(kBench, {1400, 600});
    EXPECT_TRUE(MainCamera()->OrbittingToggle);
    // Measured from the same start as the check above. That is fair only because the first drag
    // left the camera in place, so the whole distance belongs to the second one.
    EXPECT_GT((CamPos() - before).magnitude(), 0.1f);
}

TEST_F(KineticsCameras, ThePitchStaysBetweenTheHorizonAndStraightDown) {
    DragBench(kBench, {960, 1000});  // pointer up: the camera tips down below the horizon
    // The second drag pushes on from wherever the first one ended, so a pitch that was merely
    // large, and not held at a limit, would run past it here.
    DragBench(kBench, {960, 1000});
    float pitch = MainCamera()->xRot;
    EXPECT_GE(pitch, 0);
    EXPECT_LE(pitch, 90);
    // Each of these drags covers 550 pixels the other way, to press against the opposite limit.
    DragBench(kBench, {960, 50});
    DragBench(kBench, {960, 50});
    EXPECT_GE(MainCamera()->xRot, 0);
    EXPECT_LE(MainCamera()->xRot, 90);
}

// The wheel and the zoom buttons stop at the field-of-view limits; the slider shows what the
// camera shows.
struct ZoomCase {
    // Field of view given to the camera before the input.
    float from;
    bool wheel;   // else the zoom buttons
    // The wheel takes the value itself; for the buttons only its sign counts, choosing between
    // zoom in and zoom out.
    float notch;  // > 0 narrows
    // Equal to the starting value when the camera already stands at a limit. Such a case also
    // skips the slider check.
    float to;
};

// The lab fixture is already a test class, so the parameter comes in through the interface class.
// Each case gets a lab of its own.
class ZoomLimits : public KineticsCameras, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomLimits, StopAtTheLimits) {
    const ZoomCase& c = GetParam();
    engine::Camera::main()->fieldOfView = c.from;
    if (c.wheel) {
        Wheel(c.notch);
    } else {
        auto* free = Obj("Main Camera")->GetComponent<CK::MouseMovement>();
        // The handlers are called directly, so these cases test the limits alone; real clicks on
        // the buttons have their own test below.
        c.notch > 0 ? free->CameraZoomIn() : free->CameraZoomOut();
        world.Step();
    }
    EXPECT_FLOAT_EQ(Fov(), c.to);
    // The starting value is written to the camera and not to the slider, so the two are compared
    // only where the input is due to change the view.
    if (c.from != c.to) {
        EXPECT_FLOAT_EQ(MainCamera()->cameraZoomInOutSlider->value(), c.to);
    }
}

// One notch or press is worth one degree: 50 goes to 49 or 51. From 20.5 a full step in would give
// 19.5, which is held at 20; from 119.5 a step out would give 120.5, held at 120.
INSTANTIATE_TEST_SUITE_P(Zoom, ZoomLimits,
                         ::testing::Values(ZoomCase{120, true, -1, 120}, ZoomCase{20, true, 1, 20},
                                           ZoomCase{50, true, 1, 49}, ZoomCase{50, true, -1, 51},
                                           ZoomCase{20, false, 1, 20}, ZoomCase{120, false, -1, 120},
                                           // Within a degree of a limit the camera and the slider
                                           // both land on the limit.
                                           ZoomCase{20.5f, false, 1, 20}, ZoomCase{119.5f, false, -1, 120}));

TEST_F(KineticsCameras, TheMiddleButtonPanStaysInItsBoxAndCanAlwaysComeBack) {
    auto* cam = MainCamera();
    cam->PanningToggle = true;
    // The test sets its own box, so the range checked below is known and does not hang on the
    // scene's values.
    cam->panLeftMax = -0.5f;
    cam->panRightMax = 0.5f;
    cam->panDownMax = 1.2f;
    cam->panUpMax = 1.7f;
    DragBench(kBench, {1900, 600}, 2);
    float x = cam->transform()->localPosition.x;
    EXPECT_GE(x, -0.5f);
    EXPECT_LE(x, 0.5f);
    // A camera that never moved could sit at 0 and still pass both range checks, so this proves
    // that the pan took place.
    EXPECT_NE(x, 0);
    // The same 940 pixels in the other direction. A pan that stuck once it reached its edge would
    // leave x unchanged.
    DragBench(kBench, {20, 600}, 2);
    EXPECT_NE(cam->transform()->localPosition.x, x) << "the pan moves back from its edge";
}

// Clicks one after another with no wait between, as the scenario makes them: each zoom button
// takes its click, and so does the control clicked at once after them.
TEST_F(KineticsCameras, AClickRightAfterTheZoomButtonsIsNotLost) {
    // The driver gets the world step as a callback and runs the frames a click needs. An ASSERT
    // inside a lambda leaves only the lambda, so after a failed click the test goes on and the
    // later checks may fail as well.
    auto click = [this](const std::string& path) {
        ASSERT_TRUE(engine::UiTestDriver::ClickUI(Obj(path), [this] { world.Step(); })) << path;
    };
    const float fov = Fov();
    click("UICanvas/ZoomInButton");
    click("UICanvas/ZoomInButton");
    click("UICanvas/ZoomOutButton");
    // Two in and one out make one degree net: 50 would go 49, 48, 49. A lost zoom-in would end at
    // 50, a lost zoom-out at 48.
    EXPECT_FLOAT_EQ(Fov(), fov - 1);
    // Checked before the tab is clicked, so that finding the object afterwards can only be the
    // work of that click.
    EXPECT_EQ(Obj("Experiments/1.1/Thiosulphate(Clone)/1.1.1"), nullptr);
    click("UICanvas/Panel1.1/ConcPanel(Clone)/SubTabs/Left");
    EXPECT_NE(Obj("Experiments/1.1/Thiosulphate(Clone)/1.1.1"), nullptr);
    click("UICanvas/ZoomOutButton");
    click("UICanvas/TabBar/TabRow/1.2");
    EXPECT_FLOAT_EQ(Fov(), fov);
    EXPECT_NE(Obj("Experiments/1.2/1.2.1(Clone)"), nullptr);
}

TEST_F(KineticsCameras, TheSecondCameraFollowsTheViewsAndTheSliderUnlessItsRotationIsFrozen) {
    GameObject* second = GameObject::Create("SecondCamera");
    auto* cam = second->AddComponent<engine::Camera>();
    cam->fieldOfView = 60;
    auto* other = second->AddComponent<CK::OthercameraMovement>();
    // The component is given its own object as the camera to move, so the views turn this one and
    // the main camera keeps its own controller.
    other->mainCam = second;
    other->camLeftPos = Obj("CameraPoses/CamLeftPos");
    other->leftroto = 45;
    // The fields are filled in before the first step. By the end of it the component must be
    // registered for the lab and hold the main controller's slider.
    world.Step();
    ASSERT_EQ(kit::SecondCamera::Of("CK"), other);
    EXPECT_EQ(other->cameraZoomInOutSlider.get(), MainCamera()->cameraZoomInOutSlider.get())
        << "the second camera takes the main controller's slider";
    MainCamera()->ValueSliderCheck(40);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 40);
    EXPECT_FLOAT_EQ(Fov(), 40);

    Click("UICanvas/LeftViewButton");
    Run(1.2f);
    EXPECT_NEAR(second->transform()->eulerAngles().y, 45, 0.1);
    // Frozen only after the left view is reached, so the position recorded next is that of a
    // camera which has shown it can move.
    other->freezerotatebutton = true;
    Vector3 stays = second->transform()->position();
    Click("UICanvas/FrontViewButton");
    Run(1.2f);
    EXPECT_LT((second->transform()->position() - stays).magnitude(), 1e-4f);
    EXPECT_LT((CamPos() - Obj("CameraPoses/CamFrontPos")->transform()->localPosition).magnitude(), 0.01f)
        << "the main camera still moves";
}

TEST_F(KineticsCameras, InTheTourTheSliderIsIgnoredAndTheZoomCardMovesOnByTouchToo) {
    Click("UICanvas/TourButton");
    MainCamera()->ValueSliderCheck(30);
    EXPECT_FLOAT_EQ(Fov(), 50);
    // Setting the counter by hand jumps straight to the wanted card without playing the earlier
    // ones.
    Cards()->instructionCounter = 3;
    Cards()->ShowNextInstruction();  // the zoom card
    world.Step();
    ASSERT_TRUE(MainCamera()->cameraScroll);
    // Switched on only after the tour button has been clicked, so touch applies to the pinches
    // alone.
    engine::Input::touchSupported = true;
    engine::HeadlessInput::Pinch({960, 540}, 100, 300, 6);
    for (int k = 0; k < 10; ++k) world.Step();
    EXPECT_LT(Fov(), 50) << "one pinch step zooms";
    EXPECT_EQ(Card(), "Drag on the bench to turn the camera round it.");
    float after = Fov();
    // The same pinch again: the card has moved on by now, so the tour no longer lets it zoom.
    engine::HeadlessInput::Pinch({960, 540}, 100, 300, 6);
    for (int k = 0; k < 10; ++k) world.Step();
    EXPECT_FLOAT_EQ(Fov(), after) << "and only one";
}

TEST_F(KineticsCameras, TheOrbitCardMovesOnOnceWhicheverWayTheCameraTurns) {
    Click("UICanvas/TourButton");
    Cards()->instructionCounter = 4;
    Cards()->ShowNextInstruction();  // the orbit card
    world.Step();
    // This drag goes left, while the first test's orbit goes right; the card must accept either
    // direction.
    DragBench(kBench, {300, 600});
    EXPECT_EQ(Card(), "The tab bar hides while you work; Show tabs brings it back.");
    // The drag lasts several frames but may count once. A second advance would already show a
    // later card than the one expected above.
    EXPECT_TRUE(MainCamera()->doonceorbit);
}

TEST_F(KineticsCameras, APressOnTheOverlaySetsThePointerFlagAndAPressOnTheBenchClearsIt) {
    Click("UICanvas/PauseButton");
    EXPECT_TRUE(kit::PointerFlag::IsSet("CK"));
    engine::HeadlessInput::Click(kBench);
    world.Step();
    world.Step();
    EXPECT_FALSE(kit::PointerFlag::IsSet("CK"));
    Click("UICanvas/PauseButton");
}

TEST_F(KineticsCameras, TheCameraLessonGoesLeftFrontZoomOrbitInThatOrder) {
    Click("UICanvas/CameraTutorialButton");
    EXPECT_NE(Obj("UICanvas/InstructionImage/TutorialObjective"), nullptr);
    EXPECT_EQ(Obj("UICanvas/TourButton"), nullptr) << "the guided tour would start inside the lesson";
    auto* free = Obj("Main Camera")->GetComponent<CK::MouseMovement>();
    EXPECT_FALSE(free->enabled());
    // All four views are locked until the objective panel is dismissed, so the student cannot run
    // ahead of the lesson.
    for (const char* v : {"Front", "Right", "Top", "Left"})
        EXPECT_FALSE(Interactable(std::string("UICanvas/") + v + "ViewButton")) << v;
    Click("UICanvas/InstructionImage/TutorialObjective/ObjectiveNext");
    EXPECT_NE(Obj("UICanvas/leftClickI"), nullptr);
    // Front before Left moves nothing on.
    ButtonAt("UICanvas/FrontViewButton")->onClick.Invoke();
    Run(1.2f);
    EXPECT_NE(Obj("UICanvas/leftClickI"), nullptr);
    EXPECT_EQ(Obj("UICanvas/camZoomClickI"), nullptr);
    Click("UICanvas/LeftViewButton");
    Run(1.2f);
    EXPECT_EQ(Obj("UICanvas/leftClickI"), nullptr);
    EXPECT_NE(Obj("UICanvas/frontClickI"), nullptr);
    EXPECT_FALSE(Interactable("UICanvas/LeftViewButton"));
    Click("UICanvas/FrontViewButton");
    Run(1.2f);
    EXPECT_NE(Obj("UICanvas/camZoomClickI"), nullptr);
    EXPECT_TRUE(free->enabled()) << "the camera is the student's again";
    Click("UICanvas/camZoomClickI/ZoomDone");
    EXPECT_FLOAT_EQ(Fov(), 40);
    EXPECT_NE(Obj("UICanvas/camOrbitClickI"), nullptr);
    Click("UICanvas/camOrbitClickI/OrbitDone");
    Run(1.2f);
    EXPECT_FLOAT_EQ(Fov(), 50);
    // The free camera is on only for the zoom and orbit steps: it comes back after Front and is
    // taken away once the orbit is done. The view has also returned from 40 to 50.
    EXPECT_FALSE(free->enabled());
    EXPECT_NE(Obj("UICanvas/cubeClickI"), nullptr);
}

}  // namespace
