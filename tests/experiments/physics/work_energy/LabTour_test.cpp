// The lab's guided tour, headless and by clicks: from "Guided tour" through the camera steps and the
// four experiments in their order to the congratulations, whose button reloads the lab outside the
// tour. Each experiment's own walk is the module's scenario; here each ends as its guidance ends it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "experiments/physics/work_energy/LabFrame.h"
#include "experiments/physics/work_energy/LabRandom.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/TourLessonTabs.h"

namespace {

using engine::GameObject;
using namespace Work_Power_And_Energy;

const std::string kLab =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/work_energy/scenes/WorkPowerAndEnergy.json";
const char* const kOrder[] = {"Skidding of car", "Elevator in ESB", "Water park", "Quiz"};

struct LabTour : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        LabRandom::Seed(7);
        auto r = world.LoadSceneFile(kLab);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void Click(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(engine::UiTestDriver::ClickUI(go, [this] { world.Step(); })) << path << " is covered";
    }
    static bool Live(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->interactable;
    }
    // The experiment buttons the student can press now.
    static std::vector<std::string> LiveExperiments() {
        std::vector<std::string> live;
        for (const char* name : kOrder)
            if (Live(std::string("Canvas/TabBar/") + name)) live.push_back(name);
        return live;
    }
    // Wholly on the screen, as a student sees it (not only reachable by a scripted click).
    static bool OnScreen(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        engine::Rect r;
        if (!go || !engine::RectTransformUtility::GetScreenRect(go->transform(), r)) return false;
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(engine::Screen::width()) &&
               r.y + r.height <= static_cast<float>(engine::Screen::height());
    }
    // "Click the front view", the camera lesson's hint, wherever the scene keeps it.
    static bool FrontViewHintShown() {
        GameObject* go = engine::testkit::AnyNamed("frontClickI");
        return go && go->activeInHierarchy();
    }
    // The words of a shown text fit its box in lines at their own size, so a best-fit text need not
    // shrink them (the headless measure is a wide one).
    static void ExpectWordsFit(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        ASSERT_TRUE(go && go->activeInHierarchy()) << path;
        const auto* text = go->GetComponent<engine::Text>();
        ASSERT_TRUE(text && !text->text.empty()) << path;
        const engine::Rect box = static_cast<engine::RectTransform*>(go->transform())->rect();
        const float lines =
            std::ceil(engine::TextMeasure::Width(text->text, text->fontSize, false) / box.width);
        EXPECT_LE(lines * engine::TextMeasure::LineHeight(text->fontSize), box.height) << text->text;
    }
    static bool Running(const std::string& name) {
        GameObject* go = GameObject::Find("Controller/" + name);
        return go && go->activeInHierarchy();
    }
};

// The four experiments are tabs on the bar: pressed in the tour's camera lesson, the water park's
// once opened its bench and its card under the lesson, the car and the elevator skipped.
TEST_F(LabTour, TheTabsTakeNoPressInTheToursCameraLesson) {
    Click("Canvas/TourButton");
    world.RunFor(1.2f);  // the objective panel slides in
    Click("Canvas/ObjectiveArea/ObjectiveAnchor/ObjectiveSlide/ObjectivePanel/ObjectiveNext");
    world.RunFor(0.5f);
    ASSERT_TRUE(engine::testkit::Shown(tour_lesson::kLeftViewLesson)) << "the lesson asks for the left view";
    tour_lesson::PressTabs(world, {kOrder[0], kOrder[1], kOrder[2], kOrder[3]});
    for (const char* name : kOrder) EXPECT_FALSE(Running(name)) << name;
}

// The camera lesson as a student takes it: the view buttons clicked, the wheel turned over the road,
// then the orbit. Each click on a view button counted as the orbit, so after the wheel the orbit
// step came with no hint ("Drag to orbit" never showed) and a drag ended it unasked.
TEST_F(LabTour, TheOrbitStepShowsItsHintAfterTheViewButtonsAndTheWheel) {
    Click("Canvas/TourButton");
    world.RunFor(1.2f);
    Click("Canvas/ObjectiveArea/ObjectiveAnchor/ObjectiveSlide/ObjectivePanel/ObjectiveNext");
    world.RunFor(0.5f);
    Click("Canvas/CamViewButtons/LeftViewButton");
    world.RunFor(0.5f);
    Click("Canvas/CamViewButtons/FrontViewButton");
    world.RunFor(0.5f);
    ASSERT_TRUE(engine::testkit::Shown("Canvas/camZoomClickI"));
    const engine::Vector2 road{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.3f};
    engine::HeadlessInput::MoveMouse(road);
    engine::HeadlessInput::Scroll(1);
    world.RunFor(0.3f);
    EXPECT_FALSE(engine::testkit::Shown("Canvas/camZoomClickI"));
    EXPECT_TRUE(engine::testkit::Shown("Canvas/camOrbitClickI")) << "the orbit step has its hint";
    EXPECT_FALSE(engine::testkit::Shown("Canvas/LabelHint")) << "the orbit is still to do";
    // The drag round the road ends the orbit step.
    engine::HeadlessInput::Drag(road, {road.x + 120, road.y}, 10);
    world.RunFor(0.5f);
    EXPECT_FALSE(engine::testkit::Shown("Canvas/camOrbitClickI"));
    EXPECT_TRUE(engine::testkit::Shown("Canvas/LabelHint"));
}

// The camera lesson's views turn the lab camera round the road standing still: the left view looks
// across it from its side, the front view back along it from past the stop line. Each button left the
// camera where it stood, the left view and the front one alike.
TEST_F(LabTour, TheLessonsViewsTurnTheCameraRoundTheRoad) {
    Click("Canvas/TourButton");
    world.RunFor(1.2f);
    Click("Canvas/ObjectiveArea/ObjectiveAnchor/ObjectiveSlide/ObjectivePanel/ObjectiveNext");
    world.RunFor(0.5f);
    engine::Transform* cam = engine::Camera::main()->transform();
    const engine::Vector3 front = cam->forward();
    const std::string road = "StillBench/Still HighwayApparatus(Clone)/Still Road";
    ASSERT_TRUE(engine::testkit::Shown(road)) << "the road stands still under the lesson";
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    Click("Canvas/CamViewButtons/LeftViewButton");
    world.RunFor(1.5f);
    EXPECT_LT(engine::Vector3::Dot(cam->forward(), front), 0.5f) << "the left view turned the camera";
    EXPECT_TRUE(on_screen::Drawn(engine::testkit::Obj(road)).Overlaps(screen)) << "the road in the left view";
    Click("Canvas/CamViewButtons/FrontViewButton");
    world.RunFor(1.5f);
    EXPECT_GT(engine::Vector3::Dot(cam->forward(), front), 0.99f) << "the front view back along the road";
    EXPECT_TRUE(on_screen::Drawn(engine::testkit::Obj(road)).Overlaps(screen));
}

// While the tour runs only Exit tour stands among the frame's buttons: the tour's banner is a title
// clear of that column, not a second "Guided tour" button beside it.
TEST_F(LabTour, WhileTheTourRunsNoGuidedTourButtonStandsBesideExitTour) {
    Click("Canvas/TourButton");
    world.RunFor(1.2f);
    EXPECT_FALSE(engine::testkit::Shown("Canvas/TourButton"));
    ASSERT_TRUE(engine::testkit::Shown("Canvas/ExitTourButton"));
    ASSERT_TRUE(engine::testkit::Shown("Canvas/TourBanner"));
    engine::Rect exit, banner;
    ASSERT_TRUE(engine::RectTransformUtility::GetScreenRect(
        GameObject::Find("Canvas/ExitTourButton")->transform(), exit));
    ASSERT_TRUE(engine::RectTransformUtility::GetScreenRect(
        GameObject::Find("Canvas/TourBanner")->transform(), banner));
    EXPECT_GT(banner.x, exit.x + exit.width) << "clear of the frame's column of buttons";
    EXPECT_TRUE(OnScreen("Canvas/TourBanner"));
    engine::Rect lastTab;
    ASSERT_TRUE(engine::RectTransformUtility::GetScreenRect(
        GameObject::Find("Canvas/TabBar/Quiz")->transform(), lastTab));
    EXPECT_GT(banner.x, lastTab.x + lastTab.width) << "beside the tabs, not over them";
}

TEST_F(LabTour, GuidedTourLeadsThroughTheFourExperimentsToTheCongratulationsAndTheReload) {
    const std::string objectiveNext =
        "Canvas/ObjectiveArea/ObjectiveAnchor/ObjectiveSlide/ObjectivePanel/ObjectiveNext";
    EXPECT_FALSE(OnScreen(objectiveNext));  // waiting above the screen
    Click("Canvas/TourButton");
    world.RunFor(1.2f);  // the objective panel slides in
    EXPECT_TRUE(OnScreen(objectiveNext));
    Click(objectiveNext);
    // The camera steps, each opening the next.
    EXPECT_FALSE(Live("Canvas/CamViewButtons/FrontViewButton"));
    Click("Canvas/CamViewButtons/LeftViewButton");
    EXPECT_TRUE(FrontViewHintShown());
    Click("Canvas/CamViewButtons/FrontViewButton");
    EXPECT_FALSE(FrontViewHintShown());
    Click("Canvas/camZoomClickI");
    Click("Canvas/camOrbitClickI");
    Click("Canvas/LabelHint");

    for (size_t i = 0; i < 4; ++i) {
        const std::string name = kOrder[i];
        SCOPED_TRACE(name);
        // Only the experiment the tour offers can be started, from its hint.
        EXPECT_EQ(LiveExperiments(), std::vector<std::string>{name});
        ExpectWordsFit("Canvas/TabBar/" + name + "/TabHint/TabHintBox/TabHintText");
        Click("Canvas/TabBar/" + name + "/TabHint/TabHintActions/TabHintStart");
        world.RunFor(0.5f);
        ASSERT_TRUE(Running(name));
        // The camera lesson is over: its front view hint does not come back with an experiment,
        // nor when the water park's card 6 turns the camera to its left view.
        EXPECT_FALSE(FrontViewHintShown());
        if (name == "Water park") {
            const std::string park = "Controller/Water park/WaterParkApparatus(Clone)/WaterParkCanvas/";
            const std::string cards = park + "InstructionControllerWaterpark/";
            world.RunFor(2.5f);  // card 0 gives way to card 1 by itself
            Click(cards + "ParkCard1/ParkCard1Actions/ParkCard1Action");
            Click(park + "FactorPanel/FactorButton0");
            Click(park + "FactorPanel/FactorButton1");
            Click(cards + "ParkCard4/ParkCard4Actions/ParkCard4Action");
            Click(park + "SlideControls/ReleaseButton");
            world.RunFor(0.5f);
            ASSERT_TRUE(engine::testkit::Shown(cards + "ParkCard6"));
            EXPECT_FALSE(FrontViewHintShown());
        }
        if (name == "Quiz") break;
        // The experiment's own guidance ends its tour step; the next one is offered.
        EventManager::TriggerEvent("instructionEnd", name);
        world.RunFor(1.5f);
        Click("Canvas/ResetButton/NextExperimentHint/NextExperimentHintActions/NextExperimentHintStart");
        world.Step();
        EXPECT_FALSE(Running(name));
    }

    // The quiz's last button answers only once its fourth page is done, and ends the tour.
    const std::string quiz = "Controller/Quiz/QuizApparatus(Clone)/QuizCanvas/";
    EXPECT_FALSE(Live(quiz + "QuizDone"));
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        for (const char* mode : {"Radiation", "Convection", "Conduction"}) {
            Click(quiz + mode);
            Click(quiz + "Quiz" + std::to_string(page) + "/" + mode + "FillArea");
        }
        Click(quiz + "QuizSubmit");
        EXPECT_EQ(Live(quiz + "QuizDone"), page == 4);
        if (page < 4) Click(quiz + "QuizNext");
    }
    Click(quiz + "QuizDone");
    ASSERT_NE(GameObject::Find("Canvas/Congratulations"), nullptr);
    for (const char* name : kOrder) EXPECT_FALSE(Running(name)) << name;

    Click("Canvas/Congratulations/CongratsActions/CongratsOK");
    world.RunFor(0.5f);
    ASSERT_NE(InstructionDataScript::instance.get(), nullptr);
    EXPECT_FALSE(InstructionDataScript::instance->isInstructionClick);
    EXPECT_NE(GameObject::Find("Canvas/TourButton"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/Congratulations"), nullptr);
}

}  // namespace
