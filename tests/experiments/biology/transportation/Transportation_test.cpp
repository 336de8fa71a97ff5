// Transportation in animals and plants, headless from its own scene: the tabs and the way back to
// them, the circulatory system's heart click, the blood flow's texts in order with pause and play,
// the reset in the middle of the animation, the two cameras and the zoom, and the drag that turns
// the model.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/transportation/Cameras.h"
#include "experiments/biology/transportation/Circulatory.h"
#include "experiments/biology/transportation/Frame.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "tests/experiments/biology/transportation/TransportLab.h"

namespace {

using namespace TransportationInAnimalsAndPlants;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

using transport_test::kScene;
// This prefix and the next end in a slash so that a part's path can be appended directly; kHint is
// a whole path, because the player's hint panel lies outside the concept's own UI.
const std::string kWorld = "ConceptCirculatoryWorld/";
const std::string kUi = "UICanvas/ConceptCirculatoryUI/";
const std::string kHint = "UICanvas/AnimPlayer/HintPanel/HintText";

// The base fixture loads the scene afresh for each test. The camera and slider helpers go through
// the singletons' `instance` on each call, so they only work once SetUp has loaded that scene.
class TransportationLab : public transport_test::TransportLab {
  protected:
    // Runs one frame after the press so that its effects can be read at once. A test that must
    // look at the state before that frame calls the testkit's press instead.
    void Press(const std::string& part) {
        engine::testkit::PressPart(world, part);
        world.Step();
    }
    // The order matters: the concept's tab sits in a row that stays hidden until the circulatory
    // tab is clicked. It needs the tab bar on screen, so it cannot be called again while the
    // activity is open.
    void OpenConcept() {
        Click("UICanvas/TabBar/CirculatoryTab");
        Click("UICanvas/TabBar/CirculatoryRow/ConceptCirculatoryTab");
    }
    void ChooseHeart() { Press(kWorld + "NonAnimation/HumanModel/ChestHeart"); }
    // Follows the student's route from the tab bar, and the last click runs one frame, so the flow
    // has already begun when this returns. Times in the tests are counted from here.
    void PlayFlow() {
        OpenConcept();
        ChooseHeart();
        Click(kUi + "PlayAnimationButton");
    }
    engine::Camera* UseCase() { return GameController::instance->useCaseCamera.get(); }
    engine::Camera* Close() { return GameController::instance->animationCamera.get(); }
    // Asks about the whole hierarchy, so a camera under an inactive parent counts as off too; the
    // component's own enabled flag is not looked at.
    bool Live(engine::Camera* c) { return c->gameObject()->activeInHierarchy(); }
    engine::Slider* Zoom() { return CameraZoomInOutSliderContainer::instance->slider.get(); }
};

TEST_F(TransportationLab, OpensOnTheTabsWithEveryActivityHidden) {
    EXPECT_TRUE(Shown("UICanvas/TabBar/CirculatoryTab"));
    EXPECT_FALSE(Shown("UICanvas/TabBar/CirculatoryRow"));
    EXPECT_FALSE(Shown("UICanvas/TabsBackButton"));
    EXPECT_FALSE(Shown("ConceptCirculatoryWorld"));
    EXPECT_FALSE(Shown("UICanvas/CirculatoryTopicUI"));
    EXPECT_TRUE(Live(UseCase()));
    EXPECT_FALSE(Live(Close()));
}

TEST_F(TransportationLab, TheConceptTabShowsThePersonAndTheHeartClickPutsTheModelInTheirPlace) {
    OpenConcept();
    EXPECT_FALSE(Shown("UICanvas/TabBar"));
    EXPECT_TRUE(Shown("UICanvas/TabsBackButton"));
    EXPECT_TRUE(Shown(kWorld + "NonAnimation/HumanModel/Person"));
    EXPECT_TRUE(Shown(kWorld + "NonAnimation/HumanLabels/HeartLabel"));
    EXPECT_FALSE(Shown(kWorld + "HeartBranch"));
    EXPECT_EQ(ShownTextOf(kUi + "ClickOnHeart/ClickOnHeartText"), "Click the heart on the person's chest.");
    ChooseHeart();
    EXPECT_FALSE(Shown(kWorld + "NonAnimation/HumanModel"));
    EXPECT_FALSE(Shown(kWorld + "NonAnimation/HumanLabels"));
    EXPECT_TRUE(Shown(kWorld + "HeartBranch/StillHeart"));
    EXPECT_TRUE(Shown(kWorld + "HeartLabels/LeftVentricle"));
    EXPECT_TRUE(Shown(kUi + "PlayAnimationButton"));
    EXPECT_FALSE(Shown(kUi + "ClickOnHeart"));
    // The heart chosen finishes its step: the guidance goes on to the labels step.
    EXPECT_TRUE(kit::AtStep(kCirculatoryLabels));
}

// The expected texts are read from the component itself, so this checks their order and timing and
// leaves the wording free to change, apart from the one phrase tested at the end.
TEST_F(TransportationLab, TheBloodFlowShowsItsSevenTextsInOrderOnTheCloseCamera) {
    PlayFlow();
    // The play takes the step that asked for it: no hint to press Play while the blood goes round.
    EXPECT_FALSE(kit::AtStep(kCirculatoryLabels));
    EXPECT_TRUE(kit::AtStep("CirculatoryDone"));
    EXPECT_TRUE(Live(Close()));
    EXPECT_FALSE(Live(UseCase()));
    EXPECT_FALSE(Shown("UICanvas/LabelsButton"));
    EXPECT_FALSE(Shown(kWorld + "HeartBranch/StillHeart"));
    EXPECT_TRUE(Shown(kWorld + "HeartBranch/AnimatedHeart"));
    EXPECT_TRUE(Shown("UICanvas/AnimPlayer/PauseButton"));
    auto* texts = Obj(kWorld + "HeartBranch/AnimatedHeart")->GetComponent<ShowHeartAnimationsTexts>();
    // (seconds since play, the text then): the clip plays at half speed.
    const struct {
        float at;
        std::string text;
    } kCases[] = {{1.f, texts->step_1},  {5.f, texts->step_2},  {10.f, texts->step_3}, {15.f, texts->step_4},
                  {21.f, texts->step_5}, {26.f, texts->step_6}, {30.f, texts->step_7}};
    // The times in the table are absolute, and the loop runs only the difference from the last
    // one: 1 s, then 5 - 1 = 4 s, then 10 - 5 = 5 s. New rows must therefore keep the times
    // ascending.
    float now = 0;
    for (const auto& c : kCases) {
        world.RunFor(c.at - now);
        now = c.at;
        EXPECT_EQ(ShownTextOf(kHint), c.text) << "at " << c.at << " s";
    }
    // The space after the bracket has to stay a non-breaking one; an ordinary space in the text
    // would make this search fail.
    EXPECT_NE(texts->step_2.find("(Oxygenated)\u00a0blood"), std::string::npos);
}

// Five seconds in, the flow is on its second text by the timings tested above. The 20 s spent
// paused would carry it several texts further if time still ran, and the 6 s after resuming take
// it past 10 s, where the third is due.
TEST_F(TransportationLab, PauseFreezesTheFlowAndItsTextsAndPlayResumesThem) {
    PlayFlow();
    world.RunFor(5);
    const std::string before = ShownTextOf(kHint);
    Click("UICanvas/AnimPlayer/PauseButton");
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(Shown("UICanvas/AnimPlayer/PlayButton"));
    world.RunFor(20);
    EXPECT_EQ(ShownTextOf(kHint), before);
    Click("UICanvas/AnimPlayer/PlayButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
    world.RunFor(6);
    EXPECT_NE(ShownTextOf(kHint), before);
}

TEST_F(TransportationLab, ResetInTheMiddleOfAPausedFlowPutsThePersonBackAndTheLabelsAFrameLater) {
    PlayFlow();
    world.RunFor(3);
    Click("UICanvas/AnimPlayer/PauseButton");
    // The testkit's press is named in full because the fixture's own Press runs a frame
    // afterwards, and the checks up to the next Step are about the very frame of the reset.
    engine::testkit::Press("UICanvas/ResetButton");
    // Reset has to undo the pause as well, or the activity would start over with its time stopped.
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(Live(UseCase()));
    EXPECT_FALSE(Live(Close()));
    EXPECT_EQ(UseCase()->fieldOfView, 60);
    EXPECT_TRUE(Shown(kWorld + "NonAnimation/HumanModel"));
    EXPECT_FALSE(Shown(kWorld + "HeartBranch"));
    EXPECT_FALSE(Shown(kWorld + "NonAnimation/HumanLabels"));  // not in the same frame
    world.Step();
    EXPECT_TRUE(Shown(kWorld + "NonAnimation/HumanLabels"));
    EXPECT_TRUE(Shown("UICanvas/LabelsButton"));
    EXPECT_TRUE(Shown(kUi + "ClickOnHeart"));
    EXPECT_TRUE(kit::AtStep(kCirculatoryConcept));
    // Played again: the flow starts over from its first text.
    ChooseHeart();
    Click(kUi + "PlayAnimationButton");
    world.RunFor(1);
    EXPECT_EQ(ShownTextOf(kHint), Obj(kWorld + "HeartBranch/AnimatedHeart")->GetComponent<ShowHeartAnimationsTexts>()->step_1);
}

TEST_F(TransportationLab, TheWayBackInTheMiddleOfTheFlowRestoresTabsCamerasZoomAndTime) {
    PlayFlow();
    // Moves the slider off 60 first, so that finding 60 after the way back shows it was restored
    // and not merely left alone.
    Click("UICanvas/ZoomPanel/ZoomInButton");
    world.RunFor(3);
    Click("UICanvas/AnimPlayer/PauseButton");
    // Puts the close camera somewhere it would not be by itself; its x must return from 3 to 0.25.
    Close()->transform()->SetPosition({3, 3, 3});
    Click("UICanvas/TabsBackButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(Shown("UICanvas/TabBar/CirculatoryTab"));
    EXPECT_FALSE(Shown("UICanvas/TabBar/CirculatoryRow"));
    EXPECT_FALSE(Shown("UICanvas/TabsBackButton"));
    EXPECT_FALSE(Shown("ConceptCirculatoryWorld"));
    EXPECT_TRUE(Live(UseCase()));
    // Slider and camera are both checked because the slider drives the live camera: one left at
    // its old value would disagree with the other.
    EXPECT_EQ(Zoom()->value(), 60);
    EXPECT_EQ(UseCase()->fieldOfView, 60);
    EXPECT_NEAR(Close()->transform()->position().x, 0.25f, 1e-4f);
    // The guidance rests: no step shows until the next report or jump.
    EXPECT_FALSE(Shown("ContextualHelp/SideHint/SideHintBox"));
    // Chosen again, the activity opens on the person.
    OpenConcept();
    EXPECT_TRUE(Shown(kWorld + "NonAnimation/HumanModel/Person"));
    EXPECT_TRUE(Shown(kUi + "ClickOnHeart"));
    EXPECT_FALSE(Shown("UICanvas/AnimPlayer"));
}

// Each button press moves the slider by 0.25, so from 60 the cases go to 59.75, 59.5 and back to
// 59.75. The use-case camera is the live one here, as no flow is playing.
TEST_F(TransportationLab, TheZoomSliderDrivesOnlyTheLiveCameraAndItsButtonsStepIt) {
    OpenConcept();
    const float closeBefore = Close()->fieldOfView;
    const struct {
        const char* button;
        float slider;
    } kCases[] = {{"ZoomInButton", 59.75f}, {"ZoomInButton", 59.5f}, {"ZoomOutButton", 59.75f}};
    for (const auto& c : kCases) {
        Click(std::string("UICanvas/ZoomPanel/") + c.button);
        world.Step();
        EXPECT_FLOAT_EQ(Zoom()->value(), c.slider) << c.button;
        EXPECT_FLOAT_EQ(UseCase()->fieldOfView, c.slider) << c.button;
        EXPECT_FLOAT_EQ(Close()->fieldOfView, closeBefore) << "the hidden camera keeps its own";
    }
    // A wheel's turn is one step in each frame it turns, whatever its size.
    engine::HeadlessInput::Scroll(5.f);
    // The scroll of 5 takes 59.75 to 59.5, a single step of 0.25, where five steps would give
    // 58.5. The second frame shows that the turn is not counted again.
    world.Step();
    world.Step();
    EXPECT_FLOAT_EQ(Zoom()->value(), 59.5f);
    // The camera has to end on the slider's own minimum, whatever lower value was asked for.
    Zoom()->set_value(0);
    world.Step();
    EXPECT_FLOAT_EQ(UseCase()->fieldOfView, Zoom()->minValue);
}

// The turn is -(right + up) * 0.4 degrees: 50 px right gives -20, 50 right with 50 up gives -40,
// and 50 left with 50 up cancel out to 0.
TEST_F(TransportationLab, ADragOnThePersonTurnsThemByBothItsDirections) {
    OpenConcept();
    auto* model = Obj("ConceptCirculatoryWorld");
    auto* rotator = model->GetComponent<ObjectRotator>();
    // (right, up) in pixels, and the turn it gives about the vertical axis.
    const struct {
        float dx, dy;
        float degrees;
    } kCases[] = {{50, 0, -50 * 0.4f}, {0, 50, -50 * 0.4f}, {-50, 50, 0}, {50, 50, -100 * 0.4f}};
    for (const auto& c : kCases) {
        // Turns add to the rotation the model already has, so each case starts again from none.
        model->transform()->localRotation = engine::Quaternion::Euler({0, 0, 0});
        // The handlers are called by hand in the order of a real drag, the pointer moving between
        // the press and the update. No world step comes between, so one Update accounts for the
        // whole movement.
        rotator->OnMouseDown();
        const engine::Vector3 from = engine::Input::mousePosition;
        engine::Input::mousePosition = {from.x + c.dx, from.y + c.dy, 0};
        rotator->Update();
        rotator->OnMouseUp();
        float y = model->transform()->localEulerAngles().y;
        // Euler angles may be read back as 0 to 360, so a turn of -20 can come out as 340; taking
        // off 360 makes it comparable with the signed value in the table.
        if (y > 180) y -= 360;
        EXPECT_NEAR(y, c.degrees, 0.05f) << c.dx << ", " << c.dy;
    }
}

// Calls the two button handlers directly on the component, one towards each end of the list; with
// a single clip the index has nowhere to go from 0.
TEST_F(TransportationLab, NextAndPreviousPastTheOnlyClipDoNothing) {
    PlayFlow();
    auto* anims = Obj(kWorld + "HeartBranch")->GetComponent<CirculatorySystemAnimations>();
    anims->Button_OnNextClicked();
    anims->Button_OnPreviousClicked();
    EXPECT_EQ(anims->counter, 0);
}

}  // namespace
