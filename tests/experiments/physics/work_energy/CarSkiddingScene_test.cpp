// The car skidding lab, headless at a fixed step: what a student sees from the tab buttons to the
// car stopped on the line with its graphs drawn.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/work_energy/CarController.h"
#include "experiments/physics/work_energy/HighwayController.h"
#include "experiments/physics/work_energy/LabFrame.h"
#include "experiments/physics/work_energy/LiveGraph.h"

namespace {

using engine::GameObject;
using namespace Work_Power_And_Energy;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/work_energy/scenes/CarSkidding.json";

using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::TextOf;
// The active button at the path.
void Press(const std::string& path) { engine::testkit::PressShown(path); }

const std::string kCarUi = "Controller/Skidding of car/HighwayApparatus(Clone)/CarCanvas/";
const char* const kGraphAreas[] = {"SpeedPanel/SpeedGraph/SpeedArea",
                                   "FrictionWorkPanel/FrictionWorkGraph/FrictionWorkArea",
                                   "KineticEnergyPanel/KineticEnergyGraph/KineticEnergyArea",
                                   "FrictionForcePanel/FrictionForceGraph/FrictionForceArea"};

struct Lab : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    // The 1200 kg car skidded to the line by the right answer, its graphs drawn, then a graph button.
    void SkidAndShow(const std::string& graphButton) {
        using engine::testkit::Click;
        Click(world, "Canvas/TabBar/Skidding of car");
        Click(world, kCarUi + "CarButtons/Car2Button");
        engine::testkit::Type(world, kCarUi + "AnswerField", "29");
        Click(world, kCarUi + "SubmitButton");
        ASSERT_TRUE(world.RunUntil([] { return CarController::instance && CarController::instance->isStop; },
                                   90, 0.02f));
        world.RunFor(1, 0.02f);
        Click(world, kCarUi + "GraphButtons/" + graphButton);
    }
};

TEST_F(Lab, BuildsItsButtonsFromTheTabTree) {
    auto* ui = UIManager::instance.get();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->experimentTabs.size(), 4u);
    ASSERT_EQ(ui->tabularButtons.size(), 1u);
    EXPECT_EQ(ui->experimentTabs[0]->gameObject()->transform()->GetPath(), "Canvas/TabBar/Skidding of car");
    EXPECT_EQ(TextOf("Canvas/TabBar/Skidding of car/TabPrefabText"), "Skidding of car");
    EXPECT_EQ(TextOf("Canvas/TabBar/Skidding of car/TabHint/TabHintBox"),
              "Click here to skid a car on several types of roads and understand concepts.");
    EXPECT_EQ(TextOf("Canvas/TabBar/Water park/TabHint/TabHintBox"),
              "Click here to start Water park experiments.");
    EXPECT_EQ(TextOf("Canvas/TabBar/Energy/TabHint/TabHintBox"), "Click here to start Energy experiments.");
    EXPECT_EQ(TextOf("Canvas/TabBar/Energy/subTab_Energy/Quiz/TabHint/TabHintBox"),
              "Click here to start Quiz experiments");
    // Opening the tab shows its row.
    Press("Canvas/TabBar/Energy");
    EXPECT_TRUE(Obj("Canvas/TabBar/Energy/subTab_Energy") != nullptr);
}

TEST_F(Lab, PauseFastForwardAndLeavingRestoreTheTimeScale) {
    Press("Canvas/PauseButton");
    EXPECT_EQ(engine::Time::timeScale, 0);
    Press("Canvas/PauseButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
    Press("Canvas/TabBar/Skidding of car");
    world.Step();
    ASSERT_NE(HighwayController::instance.get(), nullptr);
    HighwayController::instance->fastforward();
    EXPECT_EQ(engine::Time::timeScale, 4);
    // Leaving the experiment for another one puts the time scale back.
    Press("Canvas/TabBar/Water park");
    world.Step();
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(Lab, StudentSkidsTheCarToTheLine) {
    Press("Canvas/TabBar/Skidding of car");
    world.Step();
    auto* h = HighwayController::instance.get();
    ASSERT_NE(h, nullptr);
    const std::string ui = "Controller/Skidding of car/HighwayApparatus(Clone)/CarCanvas/";
    EXPECT_EQ(TextOf(ui + "TopSpeed"), "20 m/s");
    // The 1200 kg car on dry concrete (surface 0, μ = 0.7).
    Press(ui + "CarButtons/Car2Button");
    world.Step();
    EXPECT_EQ(TextOf(ui + "MassText"), "1200kg");
    EXPECT_FALSE(Obj(ui + "CarButtons/Car2Button")->GetComponent<engine::Button>()->interactable);
    Press(ui + "RoadSurfaceButton");
    world.Step();
    EXPECT_TRUE(Obj(ui + "RoadSurfacePanel") != nullptr);
    Obj(ui + "RoadSurfacePanel/SurfaceSlider")->GetComponent<engine::Slider>()->set_value(4);
    world.Step();
    EXPECT_FLOAT_EQ(h->mue, 0.4f);
    EXPECT_EQ(h->S, 50);  // 400 / 8
    Obj(ui + "RoadSurfacePanel/SurfaceSlider")->GetComponent<engine::Slider>()->set_value(0);
    world.Step();
    EXPECT_EQ(h->S, 29);  // 400 / 14 = 28.57

    // A refused answer shows the goal panel and leaves the car standing.
    Obj(ui + "AnswerField")->GetComponent<engine::InputField>()->set_text("10");
    Press(ui + "SubmitButton");
    world.Step();
    EXPECT_TRUE(Obj(ui + "GoalPanel") != nullptr);
    EXPECT_FALSE(CarController::instance->Submit);

    Obj(ui + "AnswerField")->GetComponent<engine::InputField>()->set_text("29");
    Press(ui + "SubmitButton");
    world.Step();
    EXPECT_TRUE(h->isRightAns);
    EXPECT_TRUE(Obj(ui + "RightText") != nullptr);
    EXPECT_EQ(Obj(ui + "WrongText"), nullptr);
    EXPECT_FALSE(Obj(ui + "SubmitButton")->GetComponent<engine::Button>()->interactable);

    // The car drives off on its wheels and brakes inside the window before the line.
    ASSERT_TRUE(world.RunUntil([&] { return CarController::instance->braked; }, 60, 0.02f))
        << "distance " << h->DisBetCarAndlag << " speed " << CarController::instance->CurrentSpeed;
    EXPECT_GT(h->DisBetCarAndlag, 27);
    EXPECT_LT(h->DisBetCarAndlag, 31);
    ASSERT_TRUE(world.RunUntil([&] { return CarController::instance->isStop; }, 30, 0.02f));
    world.RunFor(1, 0.02f);
    EXPECT_NEAR(h->object1->transform()->localPosition.z, -36, 0.01);
    EXPECT_EQ(TextOf("Controller/Skidding of car/HighwayApparatus(Clone)/Cars/Car2/DistanceLabel"), "29 m");
    EXPECT_EQ(TextOf("Controller/Skidding of car/HighwayApparatus(Clone)/Cars/Car2/DistanceReadout"), "0 m");
    EXPECT_TRUE(Obj(ui + "GoalPanel") != nullptr);
    // The graphs were drawn to the end: 14 points on the speed graph, its last at height 0.
    ASSERT_NE(MyGraph::instance.get(), nullptr);
    EXPECT_EQ(MyGraph::instance->pointCount(), 14);
    EXPECT_EQ(h->v_yvalues.back(), 0);
    EXPECT_EQ(TextOf(ui + "GraphPanel/SpeedPanel/GraphLabels/SLabel13"), "29");
    EXPECT_EQ(TextOf(ui + "GraphPanel/SpeedPanel/GraphLabels/FLabel5"), "-8");  // 1200 kg × 0.7 × 10 = 8.4 kN
}

// A run with no graph picked draws nothing over the road: every graph's panel stays shut, the
// combined view's card and overlay switches put away, until the student presses a graph button.
TEST_F(Lab, ARunWithNoGraphPickedLeavesTheRoadClear) {
    using engine::testkit::Click;
    Click(world, "Canvas/TabBar/Skidding of car");
    Click(world, kCarUi + "CarButtons/Car2Button");
    engine::testkit::Type(world, kCarUi + "AnswerField", "29");
    Click(world, kCarUi + "SubmitButton");
    ASSERT_TRUE(
        world.RunUntil([] { return CarController::instance && CarController::instance->isStop; }, 90, 0.02f));
    world.RunFor(1, 0.02f);
    const std::string graphs = kCarUi + "GraphPanel/";
    for (const char* area : kGraphAreas) {
        SCOPED_TRACE(area);
        const std::string panel = graphs + std::string(area).substr(0, std::string(area).find('/'));
        const engine::Rect r = engine::RectTransformUtility::ScreenRect(Any(panel)->transform());
        EXPECT_EQ(r.width * r.height, 0.f) << "a graph open that no one picked";
    }
    EXPECT_FALSE(engine::testkit::Shown(graphs + "AllGraphsCaption/AllGraphsCard"));
    for (auto& t : HighwayController::instance->Toggles)
        if (t) EXPECT_FALSE(t->gameObject()->activeInHierarchy()) << t->gameObject()->name;
    // The speed graph once picked shows the run drawn.
    Click(world, kCarUi + "GraphButtons/SpeedButton");
    const engine::Rect speed =
        engine::RectTransformUtility::ScreenRect(Any(graphs + "SpeedPanel")->transform());
    EXPECT_GT(speed.width * speed.height, 0.f);
}

TEST_F(Lab, AllGraphsViewDrawsEachGraphInsideTheFrame) {
    SkidAndShow("AllButton");
    const std::string& ui = kCarUi;
    // The four graphs share the axes drawn with the speed graph: each point and line of each graph,
    // the friction-work one turned a quarter turn, stays within that frame.
    const std::string graphs = ui + "GraphPanel/";
    engine::Rect frame = engine::RectTransformUtility::ScreenRect(
        Obj(graphs + "SpeedPanel/SpeedGraph/SpeedArea")->transform());
    ASSERT_GT(frame.width, 0);
    for (const char* area : kGraphAreas) {
        GameObject* drawn = Obj(graphs + area);
        ASSERT_NE(drawn, nullptr) << area;
        int points = 0;
        for (int i = 0; i < drawn->transform()->childCount(); ++i) {
            engine::Transform* t = drawn->transform()->GetChild(i);
            if (!t->gameObject()->activeInHierarchy()) continue;
            const std::string& name = t->gameObject()->name;
            if (name != "circle" && name != "dotConnection") continue;
            points += name == "circle";
            engine::Vector2 at = engine::RectTransformUtility::ScreenCenter(t);
            EXPECT_TRUE(at.x >= frame.x - 1 && at.x <= frame.x + frame.width + 1 && at.y >= frame.y - 1 &&
                        at.y <= frame.y + frame.height + 1)
                << area << " " << name << " at " << at.x << ", " << at.y;
        }
        EXPECT_GE(points, 10) << area;
    }
}

// The four graphs drawn one over the other stand on a card, not on the road: every point, line and
// scale number inside it, and under them a key whose line for each graph is drawn in that graph's
// colour beside words a student reads; the card and its key go with the combined view.
TEST_F(Lab, AllGraphsStandOnACardWithTheirKey) {
    SkidAndShow("AllButton");
    const std::string graphs = kCarUi + "GraphPanel/";
    const std::string card = graphs + "AllGraphsCaption/AllGraphsCard";
    ASSERT_TRUE(engine::testkit::Shown(card));
    const engine::Rect on = engine::RectTransformUtility::ScreenRect(Obj(card)->transform());
    auto inside = [&](engine::Transform* t) {
        const engine::Rect r = engine::RectTransformUtility::ScreenRect(t);
        return on.Contains({r.x, r.y}) && on.Contains({r.x + r.width, r.y + r.height});
    };
    std::vector<engine::Color> lines;
    for (const char* area : kGraphAreas) {
        engine::Transform* drawn = Obj(graphs + area)->transform();
        engine::Color line{};
        for (engine::Transform* t : drawn->children()) {
            const std::string& name = t->gameObject()->name;
            if (!t->gameObject()->activeInHierarchy() || (name != "circle" && name != "dotConnection"))
                continue;
            if (name == "dotConnection") line = t->gameObject()->GetComponent<engine::Image>()->color;
            EXPECT_TRUE(inside(t)) << area << " draws off its card";
        }
        lines.push_back(line);
    }
    int numbers = 0;
    for (engine::Transform* t : Obj(graphs + "SpeedPanel/GraphLabels")->transform()->children())
        if (t->gameObject()->activeInHierarchy() && !TextOf(t->gameObject()).empty()) {
            ++numbers;
            EXPECT_TRUE(inside(t)) << TextOf(t->gameObject()) << " off the card";
        }
    EXPECT_GT(numbers, 20);
    // The key: a line of each graph's colour, its words beside it, inside the card and below the
    // graphs' frame.
    const engine::Rect frame = engine::RectTransformUtility::ScreenRect(
        Obj(graphs + "SpeedPanel/SpeedGraph/SpeedArea")->transform());
    const struct {
        int graph;
        const char* words;
    } keys[] = {
        {0, "Speed"}, {3, "Friction force"}, {1, "Work done against friction"}, {2, "Kinetic energy"}};
    for (int k = 0; k < 4; ++k) {
        const std::string key = graphs + "AllGraphsCaption/AllGraphsKey" + std::to_string(k);
        ASSERT_TRUE(engine::testkit::Shown(key + "/AllGraphsKey" + std::to_string(k) + "Line"));
        const engine::Color c =
            Obj(key + "/AllGraphsKey" + std::to_string(k) + "Line")->GetComponent<engine::Image>()->color;
        const engine::Color& drawn = lines[static_cast<size_t>(keys[k].graph)];
        EXPECT_TRUE(c.r == drawn.r && c.g == drawn.g && c.b == drawn.b) << keys[k].words;
        const std::string words = TextOf(key + "/AllGraphsKey" + std::to_string(k) + "Text");
        EXPECT_EQ(words.rfind(keys[k].words, 0), 0u) << words;
        EXPECT_TRUE(inside(Obj(key)->transform())) << words;
        EXPECT_FALSE(engine::RectTransformUtility::ScreenRect(Obj(key)->transform()).Overlaps(frame))
            << words;
    }
    engine::testkit::Click(world, kCarUi + "GraphButtons/SpeedButton");
    EXPECT_FALSE(engine::testkit::Shown(card)) << "a single graph stands on its own background";
}

TEST_F(Lab, GuidedTourWalksItsCards) {
    Press("Canvas/TourButton");
    world.Step();
    EXPECT_TRUE(InstructionDataScript::instance->isInstructionClick);
    EXPECT_TRUE(Obj("Canvas/ExitTourButton") != nullptr);
    EXPECT_FALSE(Obj("Canvas/TabBar/Energy")->GetComponent<engine::Button>()->interactable);
    // The camera steps, each unlocking the next: objective, left view, front view, zoom, orbit.
    auto* tour = InstructionDataScript::instance.get();
    tour->ObejctiveNextClick();
    EXPECT_TRUE(Obj("Canvas/leftClickI") != nullptr);
    Press("Canvas/CamViewButtons/LeftViewButton");
    EXPECT_EQ(Obj("Canvas/leftClickI"), nullptr);
    EXPECT_TRUE(Obj("Canvas/CamViewButtons/FrontViewButton/frontClickI") != nullptr);
    Press("Canvas/CamViewButtons/FrontViewButton");
    EXPECT_TRUE(Obj("Canvas/camZoomClickI") != nullptr);
    tour->CameraZoomInOut();
    EXPECT_TRUE(Obj("Canvas/camOrbitClickI") != nullptr);
    tour->CameraOrbitClick();
    EXPECT_EQ(TextOf("Canvas/CamViewButtons/CameraViewCaption"), "Front View");
    // The label hint starts the first tour experiment: only its button is usable.
    ASSERT_TRUE(Obj("Canvas/LabelHint") != nullptr);
    Press("Canvas/LabelHint");
    world.Step();
    EXPECT_TRUE(Obj("Canvas/TabBar/Skidding of car")->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(Obj("Canvas/TabBar/Water park")->GetComponent<engine::Button>()->interactable);
    Press("Canvas/TabBar/Skidding of car/TabHint/TabHintActions/TabHintStart");
    world.Step();
    const std::string ui = "Controller/Skidding of car/HighwayApparatus(Clone)/CarCanvas/";
    ASSERT_TRUE(Obj(ui + "Card0") != nullptr);
    EXPECT_FALSE(Obj(ui + "SubmitButton")->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(Obj(ui + "RoadSurfaceButton")->GetComponent<engine::Button>()->interactable);
    std::vector<std::string> seen;
    for (int card = 0; card < 5; ++card) {
        std::string path = ui + "Card" + std::to_string(card);
        ASSERT_TRUE(Obj(path) != nullptr) << card;
        seen.push_back(TextOf(path + "/Card" + std::to_string(card) + "Text"));
        if (card == 2) Obj(ui + "AnswerField")->GetComponent<engine::InputField>()->set_text("29");
        Press(path + "/Card" + std::to_string(card) + "Actions/Card" + std::to_string(card) + "Next");
        world.Step();
        EXPECT_EQ(Obj(path), nullptr) << card;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Choose the road surface", "Choose the 1200 kg car",
                                              "Type the stopping distance and submit", "Look at the graphs",
                                              "Open the free-body diagram"}));
    // The car's tour step has ended: the reset button offers the next experiment.
    EXPECT_TRUE(Obj("Canvas/ResetButton/NextExperimentHint") != nullptr);
    EXPECT_EQ(UIManager::instance->experimentSequence.front(), "Elevator in ESB");
}

TEST_F(Lab, StopwatchCountsInMinutesAndSeconds) {
    world.RunFor(61.5f, 0.1f);
    EXPECT_EQ(TextOf("Canvas/ClockReadout"), "01:01");
    // Starting it again does not make it run at double speed.
    Obj("Clock")->GetComponent<Work_Power_And_Energy::ClockController>()->StartClock();
    world.RunFor(10, 0.1f);
    EXPECT_EQ(TextOf("Canvas/ClockReadout"), "01:11");
}

}  // namespace
