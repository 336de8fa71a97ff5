// The whole work, energy and power lab, headless at a fixed step: its four experiments on their
// benches under the activity controller, the random draws, the road, and what the student meets
// in the car and quiz experiments.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/work_energy/CameraRigs.h"
#include "experiments/physics/work_energy/CarController.h"
#include "experiments/physics/work_energy/ESBController.h"
#include "experiments/physics/work_energy/HighwayController.h"
#include "experiments/physics/work_energy/LabFrame.h"
#include "experiments/physics/work_energy/LabRandom.h"
#include "experiments/physics/work_energy/QuizController.h"
#include "experiments/physics/work_energy/SkidArithmetic.h"
#include "experiments/physics/work_energy/WaterparkController.h"
#include "tests/experiments/physics/work_energy/Contrast.h"

namespace {

using engine::GameObject;
using namespace Work_Power_And_Energy;

const std::string kLab =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/work_energy/scenes/WorkPowerAndEnergy.json";
const std::string kCar = "Controller/Skidding of car/HighwayApparatus(Clone)/";
const std::string kCarUi = kCar + "CarCanvas/";

using engine::testkit::Obj;
// The text of the active object at the path.
std::string TextOf(const std::string& path) { return engine::testkit::ShownTextOf(path); }

struct WholeLab : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        LabRandom::Seed(11);
        auto r = world.LoadSceneFile(kLab);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    // A click where the student would click: fails when the element is hidden or covered.
    void Click(const std::string& path) {
        GameObject* go = Obj(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(engine::UiTestDriver::ClickUI(go, [this] { world.Step(); })) << path << " is covered";
    }
    void Type(const std::string& path, const std::string& text) {
        GameObject* go = Obj(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(engine::UiTestDriver::TypeInto(go->GetComponent<engine::InputField>(), text)) << path;
        world.Step();
    }
    void Start(const std::string& experiment) {
        Click("Canvas/TabBar/" + experiment);
        world.Step();
    }
};

TEST_F(WholeLab, EveryExperimentHasItsApparatusOnItsBench) {
    struct Case {
        const char* experiment;
        const char* apparatus;
    };
    const Case cases[] = {
        Case{"Skidding of car", "HighwayApparatus(Clone)/CarCanvas/SubmitButton"},
        Case{"Elevator in ESB", "ElevatorApparatus(Clone)/ElevatorCanvas/SubmitButton"},
        Case{"Water park", "WaterParkApparatus(Clone)/WaterParkCanvas/SlideControls/ReleaseButton"},
        Case{"Quiz", "QuizApparatus(Clone)/QuizCanvas/QuizSubmit"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experiment);
        Start(c.experiment);
        EXPECT_NE(Obj(std::string("Controller/") + c.experiment + "/" + c.apparatus), nullptr);
        // Only the chosen experiment's controls are on the screen.
        for (const Case& other : cases)
            if (&other != &c) {
                EXPECT_EQ(Obj(std::string("Controller/") + other.experiment + "/" + other.apparatus), nullptr)
                    << other.experiment;
            }
        // Exactly one experiment runs.
        int running = 0;
        for (auto& a : Controller::instance->activities) running += a && a->activeSelf();
        EXPECT_EQ(running, 1);
        EXPECT_FALSE(
            Obj(std::string("Canvas/TabBar/") + c.experiment)->GetComponent<engine::Button>()->interactable);
    }
}

TEST_F(WholeLab, ANewElevatorTripStartsAFreshApparatusWithANewDraw) {
    Start("Elevator in ESB");
    const std::string ui = "Controller/Elevator in ESB/ElevatorApparatus(Clone)/ElevatorCanvas/";
    GameObject* first = Obj("Controller/Elevator in ESB/ElevatorApparatus(Clone)");
    ASSERT_NE(first, nullptr);
    // By instance id: a new apparatus may well sit where the old one's memory was.
    const auto firstId = first->GetInstanceID();
    Type(ui + "PowerAnswer", "12345");
    std::set<std::string> trips;
    for (int i = 0; i < 12; ++i) {
        trips.insert(TextOf(ui + "Readings/FromFloor") + "-" + TextOf(ui + "Readings/ToFloor"));
        Click(ui + "NewTripButton");
        world.Step();
    }
    GameObject* now = Obj("Controller/Elevator in ESB/ElevatorApparatus(Clone)");
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now->GetInstanceID(), firstId);
    // The answer typed for the old trip went with it; the trips are drawn, not fixed.
    EXPECT_EQ(now->transform()
                  ->Find("ElevatorCanvas/PowerAnswer")
                  ->gameObject()
                  ->GetComponent<engine::InputField>()
                  ->text(),
              "");
    EXPECT_GT(trips.size(), 1u);
}

TEST_F(WholeLab, TheRandomDrawsRepeatUnderOneSeedAndVary) {
    std::set<float> speeds, motors;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        auto draw = [&] {
            LabRandom::Seed(seed);
            Start("Water park");
            float v = WaterparkController::instance->vofMoter;
            Start("Skidding of car");
            return std::make_pair(HighwayController::instance->U, v);
        };
        auto [u, v] = draw();
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 5);
        EXPECT_NEAR(v * 10, std::round(v * 10), 1e-3f) << "the motor's speed reads to a tenth, not " << v;
        speeds.insert(u);
        motors.insert(v);
        // The same seed draws the same again.
        EXPECT_EQ(draw(), std::make_pair(u, v));
    }
    EXPECT_GT(speeds.size(), 2u);
    EXPECT_GT(motors.size(), 2u);
}

TEST_F(WholeLab, TheRoadHoldsEveryAnswerTheCarMayBeGiven) {
    Start("Skidding of car");
    auto* h = HighwayController::instance.get();
    world.RunFor(0.2f);
    // The car stands before the longest accepted answer (2999 m), and the road goes on past the
    // line for the longest overshoot (the longest stopping distance less the shortest answer).
    EXPECT_GT(h->DisBetCarAndlag, SkidArithmetic::kMaxAnswer + 50);
    float longest = 0;
    for (float u : h->Speed)
        for (float mu : {0.7f, 0.3f, 0.15f, 0.6f, 0.4f, 0.5f})
            longest = std::max(longest, SkidArithmetic::StoppingDistance(u, mu, h->g));
    EXPECT_EQ(longest, 2133);
    GameObject* road = Obj(kCar + "Road");
    ASSERT_NE(road, nullptr);
    auto* box = road->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    float farEnd = road->transform()->localPosition.z - box->size.z / 2;
    EXPECT_GT(h->stopLineZ - (longest - SkidArithmetic::kMinAnswer) / h->metresPerUnit, farEnd);
}

TEST_F(WholeLab, ThePartsOfTheCarExperimentTheStudentReads) {
    Start("Skidding of car");
    auto* h = HighwayController::instance.get();
    // "29.5" in the whole-number field stays as typed and is refused, not read as 295.
    Type(kCarUi + "AnswerField", "29.5");
    EXPECT_EQ(Obj(kCarUi + "AnswerField")->GetComponent<engine::InputField>()->text(), "29.5");
    Click(kCarUi + "SubmitButton");
    EXPECT_FALSE(CarController::instance->Submit);
    EXPECT_TRUE(Obj(kCarUi + "GoalPanel") != nullptr);
    // A right answer: the car brakes at it and stops on the line; the dial then reads 0.
    Obj(kCarUi + "GoalPanel")->SetActive(false);
    Obj(kCarUi + "AnswerField")->GetComponent<engine::InputField>()->set_text("");
    Type(kCarUi + "AnswerField", engine::ShortestFloat(h->S));
    Click(kCarUi + "SubmitButton");
    ASSERT_TRUE(CarController::instance->Submit);
    // While it brakes the dial reads the lab's speed in m/s, falling evenly over the distance: the
    // stand-in body carried along the road is no measure of it.
    bool seenBraking = false;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            const float norm = h->norm;
            if (norm > 0.05f && norm < 0.95f && !CarController::instance->isStop) {
                const int expected = static_cast<int>(std::lround(h->U * std::sqrt(1 - norm)));
                const std::string label = TextOf(kCarUi + "Speedometer/SpeedoLabel");
                if (label != std::to_string(expected) + " m/s" &&
                    label != std::to_string(expected + 1) + " m/s" &&
                    label != std::to_string(expected - 1) + " m/s")
                    ADD_FAILURE() << label << " at " << norm << " of the way, U " << h->U;
                seenBraking = true;
            }
            return CarController::instance->isStop;
        },
        400, 1.f / 30.f));
    EXPECT_TRUE(seenBraking);
    world.RunFor(1);
    EXPECT_NEAR(CarController::instance->transform()->localPosition.z, h->stopLineZ, 0.01f);
    EXPECT_EQ(TextOf(kCarUi + "Speedometer/SpeedoLabel"), "0 m/s");
    // The force graph's first label is zero, not "-0".
    ASSERT_FALSE(h->Frictionv_textvalues.empty());
    EXPECT_EQ(kit::GetText(h->Frictionv_textvalues[0].get()), "0");
}

// The camera the student looks through: the enabled one drawn last.
engine::Camera* ViewCamera() {
    engine::Camera* top = nullptr;
    for (engine::Camera* c : engine::Camera::allCameras())
        if (!top || c->depth >= top->depth) top = c;
    return top;
}

// Whether a world point lies inside the student's view, in front of the camera and near enough
// that a car there is seen as a car, not a speck on the horizon.
bool InView(engine::Vector3 world) {
    engine::Camera* cam = ViewCamera();
    if (!cam) return false;
    engine::Vector3 v = cam->WorldToViewportPoint(world);
    return v.z > 0 && v.z < 30 && v.x > 0.02f && v.x < 0.98f && v.y > 0.02f && v.y < 0.98f;
}

TEST_F(WholeLab, OpensOnWhatToDoAndClearsItForTheExperimentOrTheTour) {
    // The bare lab says what to do; an open experiment or the tour takes the middle of the screen.
    EXPECT_NE(TextOf("Canvas/IdleNote/IdleNoteText").find("Choose an experiment"), std::string::npos);
    Start("Skidding of car");
    EXPECT_EQ(Obj("Canvas/IdleNote/IdleNoteText"), nullptr);
    Click("Canvas/ResetButton");
    world.RunFor(0.5f);
    Click("Canvas/TourButton");
    world.RunFor(0.5f);
    EXPECT_EQ(Obj("Canvas/IdleNote/IdleNoteText"), nullptr);
}

// The camera's view and zoom buttons wait in the bare lab, where they only turned the camera round
// the empty sky (the left view and the front view alike); an experiment with a bench, and the tour's
// camera lesson, have them. The quiz has no views, as before.
TEST_F(WholeLab, TheViewButtonsWaitForABenchToLookAt) {
    struct Case {
        const char* opened;  // an experiment's tab, "tour", or nothing
        bool views, zooms;
    };
    const Case cases[] = {{nullptr, false, false},         {"Skidding of car", true, true},
                          {"Elevator in ESB", true, true}, {"Water park", true, true},
                          {"Quiz", false, true},           {"tour", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened ? c.opened : "the bare lab");
        auto r = world.LoadSceneFile(kLab);
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(0.3f);
        if (c.opened && std::string(c.opened) == "tour")
            Click("Canvas/TourButton");
        else if (c.opened)
            Start(c.opened);
        world.RunFor(0.5f);
        EXPECT_EQ(engine::testkit::Shown("Canvas/CamViewButtons/LeftViewButton"), c.views);
        EXPECT_EQ(engine::testkit::Shown("Canvas/ZoomIn"), c.zooms);
        EXPECT_EQ(engine::testkit::Shown("Canvas/ZoomOut"), c.zooms);
    }
    // Back to the bare lab from the tour, they wait again.
    Click("Canvas/ExitTourButton");
    world.RunFor(0.5f);
    if (engine::testkit::Shown("Canvas/IdleNote/IdleNoteText"))
        EXPECT_FALSE(engine::testkit::Shown("Canvas/CamViewButtons/LeftViewButton"));
}

TEST_F(WholeLab, TheCarStaysInViewFromTheStartToTheLine) {
    Start("Skidding of car");
    auto* h = HighwayController::instance.get();
    Click(kCarUi + "CarButtons/Car2Button");
    GameObject* car = Obj(kCar + "Cars/Car2");
    ASSERT_NE(car, nullptr);
    // Before the drive the student already sees the chosen car on the road.
    EXPECT_TRUE(InView(car->transform()->position()));
    Type(kCarUi + "AnswerField", engine::ShortestFloat(h->S));
    Click(kCarUi + "SubmitButton");
    ASSERT_TRUE(CarController::instance->Submit);
    int frames = 0, seen = 0;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            ++frames;
            if (InView(car->transform()->position())) ++seen;
            return CarController::instance->isStop;
        },
        400, 1.f / 30.f));
    EXPECT_EQ(seen, frames) << "the car left the view";
    // Stopped on the line: the car and the line beside it are both in sight.
    world.RunFor(0.5f);
    GameObject* line = Obj(kCar + "Road/StopLine");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(InView(car->transform()->position()));
    EXPECT_TRUE(InView(line->transform()->position()));
    // Each view button turns the view round the car, which stays in sight.
    for (const char* view : {"LeftViewButton", "RightViewButton", "TopViewButton", "FrontViewButton"}) {
        Click(std::string("Canvas/CamViewButtons/") + view);
        world.RunFor(0.2f);
        EXPECT_TRUE(InView(car->transform()->position())) << view;
    }
}

// While the car is out its own camera is the one the student sees: a drag on the road turns that
// camera round the car (the car staying in sight), and the lab camera behind it keeps its pose for
// when the car's bench closes.
TEST_F(WholeLab, ADragOnTheRoadTurnsTheCameraTheStudentSees) {
    Start("Skidding of car");
    Click(kCarUi + "CarButtons/Car2Button");
    GameObject* car = Obj(kCar + "Cars/Car2");
    GameObject* rig = Obj(kCar + "Cars/Car2/CarCameraRig");
    ASSERT_NE(rig, nullptr);
    GameObject* lab = GameObject::Find("Main Camera");
    const engine::Vector3 labAt = lab->transform()->position();
    const engine::Quaternion labTurn = lab->transform()->rotation(), rigTurn = rig->transform()->rotation();
    engine::HeadlessInput::Drag({300, 420}, {900, 420}, 10);
    for (int i = 0; i < 12; ++i) world.Step();
    EXPECT_GT(engine::Quaternion::Angle(rig->transform()->rotation(), rigTurn), 5)
        << "the car's camera turns";
    EXPECT_TRUE(InView(car->transform()->position()));
    EXPECT_LT((lab->transform()->position() - labAt).magnitude(), 1e-4f) << "the hidden camera stays";
    EXPECT_LT(engine::Quaternion::Angle(lab->transform()->rotation(), labTurn), 0.01f);
    // Another experiment: the lab camera is the student's again and turns with a drag.
    Start("Water park");
    world.RunFor(1.5f);
    EXPECT_TRUE(MouseMovement::instance->enabled());
}

TEST_F(WholeLab, TheQuizEndsOnlyAfterItsFourthQuestion) {
    Start("Quiz");
    const std::string ui = "Controller/Quiz/QuizApparatus(Clone)/QuizCanvas/";
    auto* done = Obj(ui + "QuizDone")->GetComponent<engine::Button>();
    world.Step();
    EXPECT_FALSE(done->interactable);
    for (int q = 1; q <= 4; ++q) {
        SCOPED_TRACE(q);
        // Each answer in its own slot, then submit.
        for (const char* mode : {"Radiation", "Convection", "Conduction"}) {
            Click(ui + mode);
            Click(ui + "Quiz" + std::to_string(q) + "/" + mode + "FillArea");
        }
        world.Step();
        Click(ui + "QuizSubmit");
        world.Step();
        EXPECT_EQ(TextOf(ui + "AnswerPanel/AnswerPanelText"), "That's Correct!");
        if (q < 4) {
            EXPECT_FALSE(done->interactable);
            Click(ui + "QuizNext");
            world.Step();
        }
    }
    EXPECT_TRUE(done->interactable);
}

}  // namespace

namespace {
// After Submit the chosen car runs up to the speed U the screen gives, in the lab's metres (the
// road counts 3 m to a scene unit), and its dial reads that speed: the wheels' km/h of scene units
// once held the car at a third of U or less, and the dial watched the first car whichever was chosen.
TEST_F(WholeLab, TheChosenCarRunsUpToTheSpeedShownAndItsDialReadsIt) {
    struct Case {
        unsigned seed;
        const char* carButton;  // empty: the car the experiment opens on
    };
    const Case cases[] = {{11, ""}, {4, "CarButtons/Car2Button"}, {5, "CarButtons/Car1Button"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seed) + " " + c.carButton);
        LabRandom::Seed(c.seed);
        Start("Quiz");
        Start("Skidding of car");
        if (*c.carButton) Click(kCarUi + c.carButton);
        auto* h = HighwayController::instance.get();
        Type(kCarUi + "AnswerField", engine::ShortestFloat(h->S));
        Click(kCarUi + "SubmitButton");
        // 25 s brings the fastest car up to speed, and even it is still short of its brake point.
        world.RunFor(25, 1.f / 30.f);
        ASSERT_EQ(h->norm, 0) << "braking already";
        const float before = h->DisBetCarAndlag;
        world.RunFor(1, 1.f / 30.f);
        EXPECT_NEAR(before - h->DisBetCarAndlag, h->U, 0.05f * h->U) << "metres in a second, U " << h->U;
        const std::string dial = TextOf(kCarUi + "Speedometer/SpeedoLabel");
        EXPECT_NEAR(std::stof(dial), h->U, 1) << dial;
    }
}

// A car chosen in the middle of a run starts a fresh one the student can answer: the last run's
// verdict, its red field, its "Brakes applied" and the locked Submit once stayed until Reset.
TEST_F(WholeLab, ACarChosenMidRunCanBeAnsweredAfresh) {
    LabRandom::Seed(4);
    Start("Skidding of car");
    auto* h = HighwayController::instance.get();
    const engine::Color blank =
        Obj(kCarUi + "AnswerField")->GetComponent<engine::InputField>()->colors.normalColor;
    Type(kCarUi + "AnswerField", engine::ShortestFloat(h->S - 100));  // too short: it would overshoot
    Click(kCarUi + "SubmitButton");
    CarController* first = CarController::instance.get();
    ASSERT_TRUE(first->Submit);
    ASSERT_TRUE(world.RunUntil([&] { return first->braked; }, 120, 1.f / 30.f));
    world.RunFor(0.5f, 1.f / 30.f);
    ASSERT_TRUE(first->breakappliedindication && first->breakappliedindication->activeSelf());
    Click(kCarUi + "CarButtons/Car1Button");
    world.Step();
    EXPECT_FALSE(first->breakappliedindication->activeSelf())
        << "Brakes applied, on a car standing at the start";
    for (auto& verdict : h->WrongeWriteTextsandImages) EXPECT_FALSE(verdict && verdict->activeSelf());
    EXPECT_EQ(Obj(kCarUi + "AnswerField")->GetComponent<engine::InputField>()->colors.normalColor, blank);
    ASSERT_TRUE(Obj(kCarUi + "SubmitButton")->GetComponent<engine::Button>()->interactable);
    // The new car's right answer runs it to the line.
    Obj(kCarUi + "AnswerField")->GetComponent<engine::InputField>()->set_text("");
    Type(kCarUi + "AnswerField", engine::ShortestFloat(h->S));
    Click(kCarUi + "SubmitButton");
    ASSERT_NE(CarController::instance.get(), first);
    EXPECT_TRUE(world.RunUntil([&] { return CarController::instance->isStop; }, 200, 1.f / 30.f));
    EXPECT_NEAR(CarController::instance->transform()->localPosition.z, h->stopLineZ, 0.01f);
}

// A wrong answer tints its field one way in every experiment, a light red its dark digits read on:
// the car and the water park tinted it full red, under which the digits could hardly be read, where
// the elevator had its light red.
TEST_F(WholeLab, AWrongAnswerIsOneReadableRedInEveryExperiment) {
    struct Case {
        const char* experiment;
        const char* canvas;  // the experiment's screen, under its apparatus
        const char* climb;   // the mode to set first (the water park's climb), or none
        const char* field;
        const char* submit;
        const char* answer;  // wrong whatever the draw
    };
    const Case cases[] = {
        // The longest stopping distance is 2133 m; answers run to 2999 m.
        {"Skidding of car", "HighwayApparatus(Clone)/CarCanvas/", nullptr, "AnswerField", "SubmitButton",
         "2999"},
        {"Elevator in ESB", "ElevatorApparatus(Clone)/ElevatorCanvas/", nullptr, "PowerAnswer",
         "SubmitButton", "1"},
        {"Water park", "WaterParkApparatus(Clone)/WaterParkCanvas/", "ModeSlider",
         "ClimbControls/PowerAnswer", "ClimbControls/PowerSubmit", "1"},
    };
    std::optional<engine::Color> first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experiment);
        Start(c.experiment);
        const std::string ui = std::string("Controller/") + c.experiment + "/" + c.canvas;
        if (c.climb) {
            Obj(ui + c.climb)->GetComponent<engine::Slider>()->set_value(0);
            world.Step();
        }
        Type(ui + c.field, c.answer);
        Click(ui + c.submit);
        world.Step();
        auto* field = Obj(ui + c.field)->GetComponent<engine::InputField>();
        const engine::Color tint =
            field->interactable ? field->colors.normalColor : field->colors.disabledColor;
        EXPECT_GT(tint.r, tint.g + 0.2f) << "it reads as red";
        ASSERT_NE(field->textComponent.get(), nullptr);
        EXPECT_GE(work_energy_tests::Contrast(field->textComponent->color, tint), 7.f)
            << "the digits read on it";
        if (first)
            EXPECT_EQ(tint, *first) << "one red for a wrong answer across the lab";
        else
            first = tint;
    }
}

TEST_F(WholeLab, ScriptedRunsSeedTheDrawsByName) {
    GameObject::Find("Controller")->SendMessage("SeedRandom", engine::Arg(std::string("5")));
    Start("Skidding of car");
    float u = HighwayController::instance->U;
    Start("Quiz");
    GameObject::Find("Controller")->SendMessage("SeedRandom", engine::Arg(std::string("5")));
    Start("Skidding of car");
    EXPECT_EQ(HighwayController::instance->U, u);
}
}  // namespace

namespace {
TEST(WorkEnergyParts, EmptyGraphComponentsAndCameraRigsLoadFromAScene) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(R"({"objects": [
        {"id": 1, "name": "Graphs", "components": [{"type": "Work_Power_And_Energy.VsGraph"},
            {"type": "Work_Power_And_Energy.FrictonGraphController"},
            {"type": "Work_Power_And_Energy.KEGraphController"}]},
        {"id": 2, "name": "CamA", "active": false, "transform": {"position": [0, 0, 12]}},
        {"id": 3, "name": "CamB", "transform": {"position": [0, 0, 30]}},
        {"id": 4, "name": "Follower", "transform": {"position": [7, 7, -9]}, "components": [
            {"type": "Work_Power_And_Energy.cameraMoov", "target": [{"ref": 3}, {"ref": 2}]},
            {"type": "Work_Power_And_Energy.CameraFollow", "targetTransform": {"ref": 5, "component": "Transform"}}]},
        {"id": 5, "name": "Car", "transform": {"position": [2, 1, 50]}}]})");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    engine::Vector3 p = GameObject::Find("Follower")->transform()->position();
    // cameraMoov takes the last active camera's depth (CamA is off); CameraFollow 5 above its target.
    EXPECT_FLOAT_EQ(p.z, 30);
    EXPECT_FLOAT_EQ(p.x, 2);
    EXPECT_FLOAT_EQ(p.y, 6);
}

// The car's rig turns while the button is held and the pointer moves; with `click` its yaw stops at
// 90 degrees, without it the yaw runs on. A move without the button turns nothing.
TEST(WorkEnergyParts, TheCarRigTurnsOnlyWhileHeldAndClampsItsYawWhenAsked) {
    struct Case {
        bool click, held;
        float yaw;  // expected, degrees
    };
    for (const Case& c : {Case{true, true, 90}, Case{false, true, -1}, Case{true, false, 0}}) {
        engine::testkit::TestWorld world;
        auto r = world.LoadSceneText(R"({"objects": [{"id": 1, "name": "Rig", "components": [
            {"type": "Work_Power_And_Energy.CameraRotate", "xSpeed": 4000}]}]})");
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        auto* rig = GameObject::Find("Rig")->GetComponent<CameraRotate>();
        rig->click = c.click;
        if (c.held) {
            engine::HeadlessInput::Drag({300, 300}, {1500, 300}, 10);
        } else {
            engine::HeadlessInput::MoveMouse({300, 300});
            world.Step();
            engine::HeadlessInput::MoveMouse({1500, 300});
        }
        for (int i = 0; i < 14; ++i) world.Step();
        const float yaw = GameObject::Find("Rig")->transform()->rotation().eulerAngles().y;
        if (c.yaw < 0)
            EXPECT_GT(rig->y, 90) << "the yaw runs on past 90 without click";
        else
            EXPECT_NEAR(yaw, c.yaw, 0.5f) << "click " << c.click << " held " << c.held;
    }
}

TEST(WorkEnergyParts, ATabTreeResourceThatIsMissingGivesADiagnosticAndNoTree) {
    engine::testkit::TestWorld world;
    kit::TabTreeResult r = UIManager::LoadConfigJson("labConfig");
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("Configs/labConfig"), std::string::npos) << r.error;
}
}  // namespace
