// Time, speed and distance: the readouts' numbers and the list values of the graphs, the path
// mover's start from rest, the pedals' inputs, and the bench on its own scene, headless, with a fixed
// time step: a constant-speed drive to the finish, each road along its path, the student's own drive
// with the pedals held down, the time controls, the graphs, the hover help, the guidance's reports
// and the guided mode's chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/physics/WheelCollider.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/time_speed_distance/CarControlCS.h"
#include "experiments/physics/time_speed_distance/CarSpeed.h"
#include "experiments/physics/time_speed_distance/Graphs.h"
#include "experiments/physics/time_speed_distance/InstructionDataScriptTimeSpeedDistance.h"
#include "experiments/physics/time_speed_distance/Traffic.h"
#include "experiments/physics/time_speed_distance/UIManager.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace {

using engine::testkit::Any;
using engine::testkit::Click;
using engine::testkit::TextOf;
namespace T = TimeSpeedDistance;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/time_speed_distance/scenes/TimeSpeedDistance.json";

TEST(TimeSpeedDistanceNumbers, ReadoutTextsAndListValues) {
    struct Text {
        float v;
        const char* two, *fixed;
    } texts[] = {{7, "07", "7.00"}, {0, "00", "0.00"}, {2.5f, "03", "2.50"}, {-7.4f, "-07", "-7.40"},
                 {3046, "3046", "3046.00"}, {-0.001f, "00", "0.00"}, {99.996f, "100", "100.00"}};
    for (const Text& t : texts) {
        EXPECT_EQ(T::TwoDigits(t.v), t.two) << t.v;
        EXPECT_EQ(T::TwoDecimals(t.v), t.fixed) << t.v;
    }
    struct List {
        float in;
        int speed, distance;
    } lists[] = {{104, 100, 20}, {99.9f, 99, 19}, {12.9f, 12, 2}, {-7.5f, -7, -1}, {0, 0, 0}, {4.99f, 4, 0}};
    for (const List& l : lists) {
        EXPECT_EQ(T::ListSpeed(l.in), l.speed) << l.in;
        EXPECT_EQ(T::ListDistance(l.in), l.distance) << l.in;
    }
    struct Needle {
        float speed, angle;
    } needles[] = {{0, 93.4f}, {50, -0.8f}, {100, -95}, {150, -95}, {-10, 93.4f}};
    for (const Needle& n : needles) EXPECT_NEAR(T::NeedleAngle(n.speed), n.angle, 1e-3f) << n.speed;
    const std::vector<int> labels = T::XLabels(90, 5);
    ASSERT_EQ(labels.size(), 18u);
    EXPECT_EQ(labels.front(), 5);
    EXPECT_EQ(labels.back(), 90);
    EXPECT_TRUE(T::XLabels(90, 0).empty());
}

TEST(TimeSpeedDistanceNumbers, ThePathMoverStartsFromRestAndArrivesOnTime) {
    struct Case {
        float t, duration, ramp, share;
    } cases[] = {// up to speed after 8 s, then 1/41 of the road a second (45 - 8 / 2 = 41)
                 {0, 45, 8, 0},        {4, 45, 8, 1.f / 41},   {8, 45, 8, 4.f / 41}, {45, 45, 8, 1},
                 {60, 45, 8, 1},       {20, 45, 0, 20.f / 45}, {-1, 45, 8, 0},       {10, 0, 8, 1}};
    for (const Case& c : cases) EXPECT_NEAR(T::CoveredShare(c.t, c.duration, c.ramp), c.share, 1e-4f) << c.t;
    // Evenly faster over the ramp, then the same share each second.
    const float a = T::CoveredShare(9, 45, 8), b = T::CoveredShare(10, 45, 8);
    EXPECT_NEAR(b - a, 1.f / 41, 1e-4f);

    const std::vector<engine::Vector3> path{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    EXPECT_FLOAT_EQ(T::PathLength(path), 20);
    T::PathPose mid = T::AlongPath(path, 0.75f);
    EXPECT_NEAR(mid.position.x, 5, 1e-4f);
    EXPECT_NEAR(mid.position.z, 10, 1e-4f);
    EXPECT_NEAR(mid.forward.x, 1, 1e-4f);
    EXPECT_NEAR(T::AlongPath(path, 2).position.x, 10, 1e-4f) << "past the end stays at the last point";
    EXPECT_NEAR(T::AlongPath({{3, 0, 4}}, 0.5f).position.x, 3, 1e-4f);
}

TEST(TimeSpeedDistanceNumbers, ThePedalsGiveTheirInputAndTheEngineStopsPushingAtTheLimit) {
    struct Case {
        bool accelerate, brake, reverse, left, right;
        float throttle;
        bool braking;
        int steer;
    } cases[] = {{true, false, false, false, false, 0.5f, false, 0},
                 {false, false, true, false, false, -0.5f, false, 0},
                 {true, true, false, false, false, 0, true, 0},
                 {false, false, false, true, false, 0, false, -1},
                 {false, false, false, true, true, 0, false, 1},
                 {false, false, false, false, false, 0, false, 0}};
    for (const Case& c : cases) {
        T::DriveInput in = T::InputFromButtons(c.accelerate, c.brake, c.reverse, c.left, c.right);
        EXPECT_FLOAT_EQ(in.throttle, c.throttle);
        EXPECT_EQ(in.brake, c.braking);
        EXPECT_EQ(in.steer, c.steer);
    }
    EXPECT_FLOAT_EQ(T::MotorTorque(0.5f, 1000, 149.9f, 150), 500);
    EXPECT_FLOAT_EQ(T::MotorTorque(0.5f, 1000, 150, 150), 0);
    EXPECT_FLOAT_EQ(T::MotorTorque(-1, 1000, 49, 50), -1000);
}

struct TimeSpeedDistanceBench : ::testing::Test {
    engine::testkit::TestWorld world;
    T::UIManager* ui = nullptr;
    void Load() {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        world.Step();
        if (engine::testkit::Obj("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        ui = T::UIManager::instance.get();
        ASSERT_NE(ui, nullptr);
    }
    void SetUp() override {
        engine::Time::timeScale = 1;
        engine::Prefs::DeleteKey("timespeeddist");
        Load();
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        engine::Prefs::DeleteKey("timespeeddist");
    }
    void Reloaded() {
        world.Step();
        world.Step();
        world.Step();
        ui = T::UIManager::instance.get();
    }
    static std::string Choice(const char* b) { return std::string("Canvas/ChoicePanel/") + b; }
    void ConstantDrive(const char* button) {
        Click(world, Choice("TrackButtons/StraightTrackButton"));
        Click(world, Choice("AutoDriveButton"));
        Click(world, Choice("GameControllerPanel/ConstantSpeedToggle"));
        Click(world, Choice("GameControllerPanel/ConstantSpeedButtons/") + button);
    }
    bool Arrive(float limit) {
        return world.RunUntil([&] { return ui->carReached; }, limit);
    }
    // The pointer held down on a screen element for `seconds`, as a finger on a pedal.
    void Hold(const std::string& path, float seconds) {
        engine::Rect r = engine::RectTransformUtility::ScreenRect(Any(path)->transform());
        engine::HeadlessInput::MoveMouse({r.x + r.width / 2, r.y + r.height / 2});
        engine::HeadlessInput::PressMouse();
        world.RunFor(seconds);
        engine::HeadlessInput::ReleaseMouse();
        world.Step();
        world.Step();
    }
    void Hover(const std::string& path) {
        engine::Rect r = engine::RectTransformUtility::ScreenRect(Any(path)->transform());
        engine::HeadlessInput::MoveMouse({r.x + r.width / 2, r.y + r.height / 2});
        world.Step();
        world.Step();
    }
    T::CarSpeed* Car() { return T::CarSpeed::instance.get(); }
    int Counter() { return kit::GuidanceCounter(); }
};

// Each constant speed: the distance grows by the speed every second, the readouts agree with it,
// the needle stands at the speed on the dial's scale, the lists gain one value a second, and the
// car stops at the finish after 3046 m with the ETA at 0.
TEST_F(TimeSpeedDistanceBench, AConstantSpeedCoversTheRoadAtThatSpeed) {
    struct Case {
        const char* button;
        int speed;
        float at10s;
        const char* eta;
    } cases[] = {{"ConstantSpeed0", 40, 400, "ETA : 66 s"},
                 {"ConstantSpeed1", 50, 500, "ETA : 51 s"},
                 {"ConstantSpeed2", 60, 600, "ETA : 41 s"}};
    auto number = [](const std::string& text) { return std::stof(text.substr(text.find_first_of("0123456789"))); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ConstantDrive(c.button);
        EXPECT_EQ(TextOf("Canvas/SpeedDistancePanel/ExpectedSpeed"),
                  "Constant Speed :  " + std::to_string(c.speed) + " m/s");
        world.RunFor(10, 0.02f);
        // Ten seconds and the few frames of the presses.
        EXPECT_NEAR(number(TextOf("Canvas/SpeedDistancePanel/DistanceCovered")), c.at10s, 2);
        EXPECT_NEAR(number(TextOf("Canvas/SpeedDistancePanel/RemainingDistance")), 3046 - c.at10s, 2);
        EXPECT_EQ(TextOf("Canvas/SpeedDistancePanel/ETAText"), c.eta);
        EXPECT_EQ(TextOf("Canvas/SpeedDistancePanel/Speedometer/SpeedText"), std::to_string(c.speed) + " m/s");
        EXPECT_EQ(TextOf("Canvas/TimeAccelerationPanel/AccelerationPanel/AccelerationValue"), "0.00 m/s²");
        EXPECT_NEAR(ui->speedArrow->localRotation.eulerAngles().z,
                    std::fmod(T::NeedleAngle(static_cast<float>(c.speed)) + 360.f, 360.f), 0.1f);
        const std::vector<int>& speeds = Car()->speedList;
        ASSERT_GE(speeds.size(), 9u);
        EXPECT_EQ(speeds.front(), 0) << "the 0 of the moment Automatic was chosen";
        EXPECT_EQ(speeds[5], c.speed);
        // Distance values in units of 50 m, one a second: the speed times the seconds, fifths of units.
        EXPECT_EQ(Car()->distanceList[5], c.speed * 5 / 10 / 5);
        ASSERT_TRUE(Arrive(90));
        world.RunFor(0.5f);
        EXPECT_NEAR(ui->time, 3046.f / static_cast<float>(c.speed), 0.1f);
        EXPECT_NEAR(number(TextOf("Canvas/SpeedDistancePanel/DistanceCovered")), 3046, 2);
        EXPECT_EQ(TextOf("Canvas/SpeedDistancePanel/ETAText"), "ETA : 0 s");
        EXPECT_EQ(TextOf("Canvas/TimeAccelerationPanel/TimerText"), "0");
        EXPECT_TRUE(engine::testkit::Shown("Canvas/FinishNotice"));
        EXPECT_FALSE(ui->isCarConstantSpeed) << "arrival stops the constant mover";
        const size_t lists = Car()->speedList.size();
        world.RunFor(5);
        EXPECT_LE(Car()->speedList.size(), lists + 1) << "at most one more pass after the finish";
        ui->ResetScene();
        Reloaded();
    }
}

// Each road along its path: its length and assumed speed, the car from its start marker to the
// finish, the distance covered the road's length when it arrives, in about the path's time.
TEST_F(TimeSpeedDistanceBench, EachRoadIsDrivenAlongItsPathToTheFinish) {
    struct Case {
        const char* button;
        const char* total;
        const char* assumed;
        int path;
        float duration;
        const char* covered;
    } cases[] = {{"StraightTrackButton", "Total Distance : 3046 m", "Assumed Average Speed :  70 m/s", 1, 45, "3046 m"},
                 {"TrafficTrackButton", "Total Distance : 3046 m", "Assumed Average Speed :  35 m/s", 0, 85, "3046 m"},
                 {"CurvyTrackButton", "Total Distance : 3165 m", "Assumed Average Speed :  40 m/s", 2, 80, "3165 m"},
                 {"HillTrackButton", "Total Distance : 3000 m", "Assumed Average Speed :  50 m/s", 3, 60, "3000 m"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Click(world, Choice("TrackButtons/") + c.button);
        Click(world, Choice("AutoDriveButton"));
        EXPECT_EQ(Any(Choice("GameControllerPanel/ConstantSpeedToggle"))->activeSelf(),
                  std::string(c.button) == "StraightTrackButton")
            << "constant speeds on the straight road alone";
        Click(world, Choice("GameControllerPanel/AutoStartButton"));
        EXPECT_EQ(TextOf("Canvas/SpeedDistancePanel/TotalDistance"), c.total);
        EXPECT_EQ(TextOf("Canvas/SpeedDistancePanel/ExpectedSpeed"), c.assumed);
        EXPECT_EQ(ui->carScript->pathNumber, c.path);
        EXPECT_FLOAT_EQ(ui->carScript->duration, c.duration);
        world.RunFor(4, 0.02f);
        EXPECT_GT(std::stof(TextOf("Canvas/TimeAccelerationPanel/AccelerationPanel/AccelerationValue")), 0)
            << "the car speeds up from rest";
        ASSERT_TRUE(Arrive(c.duration + 5));
        world.RunFor(0.2f);
        EXPECT_LT(ui->time, c.duration);
        EXPECT_NEAR(std::stof(TextOf("Canvas/SpeedDistancePanel/DistanceCovered")), std::stof(c.covered), 3);
        ui->TrackSelection();
        Reloaded();
    }
}

// Choosing one road and then another before the drive counts the road chosen last.
TEST_F(TimeSpeedDistanceBench, TheLastRoadChosenIsTheOneCounted) {
    Click(world, Choice("TrackButtons/CurvyTrackButton"));
    EXPECT_FLOAT_EQ(ui->totalDistance, 3165);
    Click(world, Choice("TrackButtons/StraightTrackButton"));
    EXPECT_FLOAT_EQ(ui->totalDistance, 3046);
    EXPECT_FLOAT_EQ(ui->averageSpeed, 70);
    EXPECT_TRUE(engine::testkit::AnyNamed("StraightTrack")->activeSelf());
    EXPECT_FALSE(engine::testkit::AnyNamed("CurvyTrack")->activeSelf());
}

// The student's own drive, the pedals held down: the car speeds up to its limit (under 100 m/s),
// coasts when let go, stops under the brake without driving backwards, reverses with Reverse
// (the distance then falls), and turns with Left and Right.
TEST_F(TimeSpeedDistanceBench, ThePedalsHeldDownDriveTheCar) {
    Click(world, Choice("TrackButtons/StraightTrackButton"));
    Click(world, Choice("SelfDriveButton"));
    EXPECT_TRUE(engine::testkit::Shown("Canvas/MobileControllerPanel"));
    EXPECT_FALSE(Car()->rb->isKinematic);
    world.RunFor(1);
    const float z0 = Any("Car")->transform()->position().z;
    Hold("Canvas/MobileControllerPanel/AccelerateButton", 4);
    const float after4 = std::stof(TextOf("Canvas/SpeedDistancePanel/Speedometer/SpeedText"));
    EXPECT_GT(after4, 10);
    Hold("Canvas/MobileControllerPanel/AccelerateButton", 16);
    const float top = std::stof(TextOf("Canvas/SpeedDistancePanel/Speedometer/SpeedText"));
    EXPECT_GT(top, after4);
    EXPECT_LE(top, 100) << "the car's speed limit keeps the speedometer on its dial";
    EXPECT_GT(Any("Car")->transform()->position().z, z0 + 50);
    // Let go: no pedal holds the throttle.
    EXPECT_FLOAT_EQ(T::CarControlCS::instance->throttleInput, 0);
    Hold("Canvas/MobileControllerPanel/BrakeButton", 8);
    world.RunFor(1.2f);
    EXPECT_EQ(TextOf("Canvas/SpeedDistancePanel/Speedometer/SpeedText"), "00 m/s");
    const float stopped = Car()->totalDistanceTraveled;
    Hold("Canvas/MobileControllerPanel/ReverseButton", 3);
    EXPECT_LT(Car()->totalDistanceTraveled, stopped) << "driving backwards counts backwards";
    const float yaw0 = Any("Car")->transform()->rotation().eulerAngles().y;
    engine::Rect r = engine::RectTransformUtility::ScreenRect(Any("Canvas/MobileControllerPanel/LeftButton")->transform());
    engine::HeadlessInput::MoveMouse({r.x + r.width / 2, r.y + r.height / 2});
    engine::HeadlessInput::PressMouse();
    world.Step();
    EXPECT_EQ(T::CarControlCS::instance->steerInput, -1);
    EXPECT_LT(T::CarControlCS::instance->wheels.wheelFL->steerAngle, 0);
    // The finger slides off the pedal: it lets go.
    engine::HeadlessInput::MoveMouse({r.x + r.width * 3, r.y + r.height / 2});
    world.Step();
    world.Step();
    EXPECT_FALSE(T::LeftController::instance->isLeftClick);
    engine::HeadlessInput::ReleaseMouse();
    world.Step();
    (void)yaw0;
    EXPECT_FLOAT_EQ(ui->averageSpeed, 70) << "self drive assumes the straight road's speed";
}

// Pause stops the clock and the car; Faster while paused does nothing; Faster adds a quarter,
// Slower takes it off down to a quarter.
TEST_F(TimeSpeedDistanceBench, TheTimeControls) {
    ConstantDrive("ConstantSpeed0");
    world.RunFor(2, 0.02f);
    Click(world, "Canvas/CarDriveBeginingPanel/PauseButton");
    const float t = ui->time;
    world.RunFor(3);
    EXPECT_FLOAT_EQ(ui->time, t);
    EXPECT_TRUE(engine::testkit::Shown("Canvas/CarDriveBeginingPanel/ResumeButton"));
    ui->FastForward();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0) << "no fast forward while paused";
    Click(world, "Canvas/CarDriveBeginingPanel/ResumeButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    struct Step {
        const char* button;
        float scale;
    } steps[] = {{"FastForwardButton", 1.25f}, {"FastForwardButton", 1.5f}, {"SlowSpeedButton", 1.25f},
                 {"SlowSpeedButton", 1},       {"SlowSpeedButton", 0.75f},  {"SlowSpeedButton", 0.5f},
                 {"SlowSpeedButton", 0.25f},   {"SlowSpeedButton", 0.25f},  {"FastForwardButton", 0.5f}};
    for (const Step& s : steps) {
        Click(world, std::string("Canvas/CarDriveBeginingPanel/") + s.button);
        EXPECT_FLOAT_EQ(engine::Time::timeScale, s.scale) << s.button;
    }
}

// The graphs from the lists: a point a value, a join between neighbours, 18 time labels and 11
// value labels with their ticks, nothing left of the drawing before; each value at the time it was
// taken (a measured drive's every 2 s); the enlarge button toggles its panel and its caption.
TEST_F(TimeSpeedDistanceBench, TheGraphsDrawTheListsAndEnlarge) {
    world.RunFor(2.1f, 0.02f);
    world.Step();
    T::Window_Graph* speed = T::Window_Graph::instance.get();
    ASSERT_NE(speed, nullptr) << "the graphs show with the first reading";
    auto count = [&](const char* name) {
        int n = 0;
        for (engine::Transform* t : speed->graphContainer->children())
            if (t->gameObject()->name.rfind(name, 0) == 0) ++n;
        return n;
    };
    EXPECT_EQ(count("circle"), 0) << "an empty list: no points, but the labels";
    EXPECT_EQ(count("LabelTemplateX"), 18);
    EXPECT_EQ(count("LabelTemplateY"), 11);
    Click(world, Choice("TrackButtons/StraightTrackButton"));
    Click(world, Choice("AutoDriveButton"));
    Click(world, Choice("GameControllerPanel/AutoStartButton"));
    world.RunFor(12, 0.02f);
    world.Step();
    const size_t n = Car()->speedList.size();
    ASSERT_GE(n, 5u);
    EXPECT_EQ(count("circle"), static_cast<int>(n));
    EXPECT_EQ(count("dotConnection"), static_cast<int>(n) - 1);
    EXPECT_EQ(count("LabelTemplateX"), 18) << "the last drawing's labels only";
    EXPECT_FLOAT_EQ(speed->secondsPerValue, 2);
    // The fourth point stands at 6 s: 60 px along.
    int k = 0;
    for (engine::Transform* t : speed->graphContainer->children())
        if (t->gameObject()->name == "circle" && k++ == 3) {
            EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform*>(t)->anchoredPosition.x, 60);
        }
    const std::string button = "Canvas/GraphsPanel/SpeedGraph/SpeedGraphButtonHolder/SpeedGraphEnlarge";
    Click(world, button);
    EXPECT_TRUE(ui->isSpeedGraph);
    EXPECT_TRUE(engine::testkit::Shown("Canvas/GraphsPanel/GraphEnlargePanel"));
    EXPECT_TRUE(engine::testkit::AnyNamed("SpeedCam")->activeSelf());
    EXPECT_FLOAT_EQ(Any("Canvas/GraphsPanel/SpeedGraph")->transform()->localScale.x, 1);
    EXPECT_EQ(TextOf(button + "/SpeedGraphEnlargeText"), "Reduce");
    Click(world, button);
    EXPECT_FALSE(ui->isSpeedGraph);
    EXPECT_FALSE(engine::testkit::AnyNamed("SpeedCam")->activeSelf());
    EXPECT_FLOAT_EQ(Any("Canvas/GraphsPanel/SpeedGraph")->transform()->localScale.x, 0.5f);
    EXPECT_EQ(TextOf(button + "/SpeedGraphEnlargeText"), "Enlarge");
    EXPECT_FLOAT_EQ(T::LineGraphOfTime::GetAngleFromVectorFloat({1, -1}), 315);
}

// Each enlarged graph's live view keeps the car in its picture, whole and big enough to make out, on
// every road as it drives (from above it was a speck on the view's lower edge).
TEST_F(TimeSpeedDistanceBench, TheEnlargedGraphsViewsShowTheCar) {
    struct View {
        const char* button;
        const char* camera;
    } views[] = {{"SpeedGraph/SpeedGraphButtonHolder/SpeedGraphEnlarge", "SpeedCam"},
                 {"DistanceGraph/DistanceGraphButtonHolder/DistanceGraphEnlarge", "DistanceCam"}};
    for (const char* road : {"StraightTrackButton", "CurvyTrackButton", "HillTrackButton"}) {
        SCOPED_TRACE(road);
        Click(world, Choice("TrackButtons/") + road);
        Click(world, Choice("AutoDriveButton"));
        Click(world, Choice("GameControllerPanel/AutoStartButton"));
        world.RunFor(15, 0.02f);
        for (const View& v : views) {
            SCOPED_TRACE(v.camera);
            const std::string button = std::string("Canvas/GraphsPanel/") + v.button;
            Click(world, button);
            auto* cam = engine::testkit::AnyNamed(v.camera)->GetComponent<engine::Camera>();
            ASSERT_TRUE(cam && cam->gameObject()->activeSelf());
            engine::Transform* car = Any("Car")->transform();
            const engine::Vector3 ends[] = {car->TransformPoint({0, 0.9f, 2.1f}), car->TransformPoint({0, 0.9f, -2.1f})};
            engine::Vector3 seen[2];
            for (int k = 0; k < 2; ++k) {
                seen[k] = cam->WorldToViewportPoint(ends[k]);
                EXPECT_GT(seen[k].z, 0);
                EXPECT_GT(seen[k].x, 0.1f);
                EXPECT_LT(seen[k].x, 0.9f);
                EXPECT_GT(seen[k].y, 0.1f);
                EXPECT_LT(seen[k].y, 0.9f);
            }
            const float across = std::hypot(seen[0].x - seen[1].x, seen[0].y - seen[1].y);
            EXPECT_GT(across, 0.1f) << "the car a speck in its view";
            Click(world, button);
        }
        ui->ResetScene();
        Reloaded();
    }
}

// The small graphs beside the road, as a student reads them at 1366 x 768: every tick label's
// letters at least 16 px high there, no two time labels' words on each other, each label inside
// its graph's panel; the title and the axes' captions at least 14 px high, inside the panel, clear
// of each other, of every tick label and of the Enlarge button.
TEST_F(TimeSpeedDistanceBench, TheSmallGraphsTickLabelsAreReadableAndClearOfEachOther) {
    ConstantDrive("ConstantSpeed0");
    world.RunFor(4.1f, 0.02f);
    world.Step();
    const float to1366 = 1366.f / static_cast<float>(engine::Screen::width());
    for (const char* graph : {"SpeedGraph", "DistanceGraph"}) {
        SCOPED_TRACE(graph);
        const std::string panelPath = std::string("Canvas/GraphsPanel/") + graph;
        ASSERT_FLOAT_EQ(Any(panelPath)->transform()->localScale.x, 0.5f) << "the graph is small";
        const engine::Rect panel = engine::RectTransformUtility::ScreenRect(Any(panelPath)->transform());
        // The box a label's words take on the screen (the headless measure is a wide one).
        auto words = [](engine::Transform* t, float& letters) {
            const engine::Rect r = engine::RectTransformUtility::ScreenRect(t);
            const auto* text = t->gameObject()->GetComponent<engine::Text>();
            const float scale = r.height / dynamic_cast<engine::RectTransform*>(t)->rect().height;
            letters = text->fontSize * scale;
            const float w = engine::TextMeasure::Width(text->text, text->fontSize, false) * scale;
            const float left = text->alignment == engine::TextAnchor::MiddleRight  ? r.x + r.width - w
                               : text->alignment == engine::TextAnchor::MiddleLeft ? r.x
                                                                                   : r.x + (r.width - w) / 2;
            return engine::Rect{left, r.y + (r.height - letters) / 2, w, letters};
        };
        std::vector<engine::Rect> times, ticks;
        int values = 0;
        engine::Transform* box = Any(panelPath)->transform()->Find(
            std::string("GraphContainer") + (std::string(graph) == "SpeedGraph" ? "" : "_d"));
        ASSERT_NE(box, nullptr);
        for (engine::Transform* t : box->children()) {
            const std::string& name = t->gameObject()->name;
            const bool time = name.rfind("LabelTemplateX", 0) == 0;
            if (!time && name.rfind("LabelTemplateY", 0) != 0) continue;
            float letters = 0;
            const engine::Rect r = words(t, letters);
            EXPECT_GE(letters * to1366, 16.f) << name << " " << TextOf(t->gameObject());
            EXPECT_TRUE(panel.Contains({r.x, r.y}) && panel.Contains({r.x + r.width, r.y + r.height}))
                << TextOf(t->gameObject()) << " leaves its graph";
            if (time)
                times.push_back(r);
            else
                ++values;
            ticks.push_back(r);
        }
        ASSERT_EQ(times.size(), 18u);
        EXPECT_EQ(values, 11);
        for (size_t i = 0; i < times.size(); ++i)
            for (size_t j = i + 1; j < times.size(); ++j)
                EXPECT_FALSE(times[i].Overlaps(times[j])) << "time labels " << i << " and " << j;
        const engine::Rect enlarge = engine::RectTransformUtility::ScreenRect(
            Any(panelPath + "/" + graph + "ButtonHolder/" + graph + "Enlarge")->transform());
        std::vector<engine::Rect> captions;
        for (const char* part : {"Title", "YTitle", "XTitle"}) {
            SCOPED_TRACE(part);
            float letters = 0;
            const engine::Rect caption = words(Any(panelPath + "/" + graph + part)->transform(), letters);
            EXPECT_GE(letters * to1366, 14.f);
            EXPECT_TRUE(panel.Contains({caption.x, caption.y}) &&
                        panel.Contains({caption.x + caption.width, caption.y + caption.height}))
                << "leaves its graph";
            EXPECT_FALSE(caption.Overlaps(enlarge)) << "on the Enlarge button";
            for (size_t i = 0; i < ticks.size(); ++i)
                EXPECT_FALSE(caption.Overlaps(ticks[i])) << "on tick label " << i;
            for (const engine::Rect& other : captions)
                EXPECT_FALSE(caption.Overlaps(other)) << "on another caption";
            captions.push_back(caption);
        }
    }
}

// The sampling goes on to the finish, past the samples the scene made room for.
TEST_F(TimeSpeedDistanceBench, TheSamplingGoesOnPastItsRoom) {
    const size_t room = ui->speedValues.size();
    world.RunFor(2.f * static_cast<float>(room) + 5, 0.05f);
    EXPECT_GT(ui->speedCount, static_cast<int>(room));
}

// The countdown reaches 0 at each reading, however long the student took to start the drive: a drive
// started between two readings counts down to the next one (it counted a full wait and was cut short).
TEST_F(TimeSpeedDistanceBench, TheCountdownEndsAtEachReading) {
    for (float wait : {0.f, 0.7f, 1.3f, 1.9f}) {
        SCOPED_TRACE(wait);
        world.RunFor(wait, 0.02f);
        ConstantDrive("ConstantSpeed0");
        int readings = 0;
        float shown = std::stof(TextOf("Canvas/TimeAccelerationPanel/TimerText"));
        for (int frame = 0; frame < 400 && readings < 3; ++frame) {
            const int before = ui->speedCount;
            world.Step(0.02f);
            if (ui->speedCount > before) {
                ++readings;
                EXPECT_LE(shown, 0.05f) << "a reading with the countdown still at " << shown;
            }
            shown = std::stof(TextOf("Canvas/TimeAccelerationPanel/TimerText"));
            EXPECT_LE(shown, 2.f);
        }
        EXPECT_EQ(readings, 3);
        ui->ResetScene();
        Reloaded();
    }
}

// The hover help of the readouts: shown while the pointer is over them; the assumed speed's not in
// constant-speed mode.
TEST_F(TimeSpeedDistanceBench, TheReadoutsExplainThemselvesUnderThePointer) {
    ConstantDrive("ConstantSpeed0");
    world.RunFor(2.5f, 0.02f);
    struct Case {
        const char* readout;
        const char* message;
        bool shown;
    } cases[] = {{"Canvas/SpeedDistancePanel/ETAText", "Canvas/EtaMessage", true},
                 {"Canvas/TimeAccelerationPanel/AccelerationPanel", "Canvas/AccelerationMessage", true},
                 {"Canvas/SpeedDistancePanel/ExpectedSpeed", "Canvas/AverageSpeedMessage", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readout);
        Hover(c.readout);
        EXPECT_EQ(Any(c.message)->activeSelf(), c.shown);
        Hover("Canvas/TitleBar");
        EXPECT_FALSE(Any(c.message)->activeSelf());
    }
}

// The guidance's first drive: each action reports its step; a new track at the step that asks for
// it goes on after it in the reloaded scene, anywhere else from the start.
TEST_F(TimeSpeedDistanceBench, TheGuidanceFollowsTheDrivesAcrossNewTracks) {
    auto* help = framework::ContextualHelpSystem::instance.get();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(kit::AtStep(T::kStraightStep));
    Click(world, Choice("TrackButtons/StraightTrackButton"));
    EXPECT_TRUE(kit::AtStep(T::kAutoStep));
    Click(world, Choice("AutoDriveButton"));
    EXPECT_TRUE(kit::AtStep(T::kConstantToggleStep));
    Click(world, Choice("GameControllerPanel/ConstantSpeedToggle"));
    Click(world, Choice("GameControllerPanel/ConstantSpeedButtons/ConstantSpeed0"));
    EXPECT_TRUE(kit::AtStep(T::kSpeedGraphStep));
    world.RunFor(2.5f, 0.02f);
    Click(world, "Canvas/GraphsPanel/SpeedGraph/SpeedGraphButtonHolder/SpeedGraphEnlarge");
    Click(world, "Canvas/GraphsPanel/SpeedGraph/SpeedGraphButtonHolder/SpeedGraphEnlarge");
    Click(world, "Canvas/GraphsPanel/DistanceGraph/DistanceGraphButtonHolder/DistanceGraphEnlarge");
    EXPECT_TRUE(kit::AtStep(T::kNewTrackStep));
    Click(world, "Canvas/GraphsPanel/DistanceGraph/DistanceGraphButtonHolder/DistanceGraphEnlarge");
    Click(world, "Canvas/NewTrackButton");
    Reloaded();
    world.RunFor(0.5f);
    EXPECT_TRUE(kit::AtStep(T::kStraightAgainStep)) << Counter();
    // A new track anywhere else in the guidance starts it again.
    Click(world, "Canvas/NewTrackButton");
    Reloaded();
    world.RunFor(0.5f);
    EXPECT_TRUE(kit::AtStep(T::kStraightStep)) << Counter();
}

// The guided mode's key: missing, it is made "0" and the bench starts normally; "1" starts the
// guided mode and is written back "0"; any other text is a normal start.
TEST_F(TimeSpeedDistanceBench, TheGuidedModeLastsOneLoad) {
    EXPECT_EQ(engine::Prefs::GetString("timespeeddist"), "0");
    EXPECT_FALSE(T::InstructionDataScriptTimeSpeedDistance::IsOn());
    struct Case {
        const char* stored;
        bool guided;
    } cases[] = {{"1", true}, {"yes", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::Prefs::SetString("timespeeddist", c.stored);
        ui->ResetScene();
        Reloaded();
        EXPECT_EQ(T::InstructionDataScriptTimeSpeedDistance::IsOn(), c.guided);
        if (c.guided) {
            EXPECT_EQ(engine::Prefs::GetString("timespeeddist"), "0");
        }
    }
}

// The guided mode from its button: the controls locked, the objective slid to its place, then each
// hint frees the control it names, through the constant drive, the time controls and both graphs,
// to its last hint; the exit reloads the bench in normal mode without saving the guidance.
TEST_F(TimeSpeedDistanceBench, TheGuidedModeLeadsControlByControl) {
    auto usable = [](const std::string& path) {
        auto* b = Any(path)->GetComponentInChildren<engine::Button>(true);
        return b && b->interactable;
    };
    auto shown = [](const char* hint) { return Any(std::string("Canvas/") + hint)->activeSelf(); };
    Click(world, "Canvas/TourButton");
    Reloaded();
    auto* guide = T::InstructionDataScriptTimeSpeedDistance::instance.get();
    ASSERT_TRUE(guide && guide->isInstructionClick);
    EXPECT_TRUE(engine::testkit::AnyNamed("SelfDriveHintZone")->activeSelf());
    for (const char* b : {"TrackButtons/StraightTrackButton", "TrackButtons/CurvyTrackButton"})
        EXPECT_FALSE(usable(Choice(b))) << b;
    EXPECT_FALSE(ui->resetButton->interactable);
    world.RunFor(1.1f);
    auto* objective = dynamic_cast<engine::RectTransform*>(Any("Canvas/ObjectivePanel")->transform());
    EXPECT_NEAR(objective->anchoredPosition.y, -1000, 1);
    // The road choice waits for the objective card: under it the card stood over its buttons.
    EXPECT_FALSE(engine::testkit::Shown("Canvas/ChoicePanel"));
    Click(world, "Canvas/ObjectivePanel/ObjectiveButton");
    EXPECT_TRUE(shown("TrackSelectionHint"));
    EXPECT_TRUE(engine::testkit::Shown("Canvas/ChoicePanel"));
    Click(world, "Canvas/TrackSelectionHint/TrackSelectionNext");
    EXPECT_TRUE(shown("StraightHint"));
    EXPECT_TRUE(usable(Choice("TrackButtons/StraightTrackButton")));
    EXPECT_FALSE(usable(Choice("TrackButtons/CurvyTrackButton")));
    struct Step {
        const char* press;
        const char* hides;
        const char* shows;
    } steps[] = {{"Canvas/ChoicePanel/TrackButtons/StraightTrackButton", "StraightHint", "AutoDriveHint"},
                 {"Canvas/ChoicePanel/AutoDriveButton", "AutoDriveHint", "ConstantHint"},
                 {"Canvas/ChoicePanel/GameControllerPanel/ConstantSpeedToggle", "ConstantHint", "FirstSpeedHint"},
                 {"Canvas/ChoicePanel/GameControllerPanel/ConstantSpeedButtons/ConstantSpeed0", "FirstSpeedHint",
                  "FasterHint"},
                 {"Canvas/CarDriveBeginingPanel/FastForwardButton", "FasterHint", "PauseHint"},
                 {"Canvas/CarDriveBeginingPanel/PauseButton", "PauseHint", "ResumeHint"},
                 {"Canvas/CarDriveBeginingPanel/ResumeButton", "ResumeHint", nullptr}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.press);
        Click(world, s.press);
        EXPECT_FALSE(shown(s.hides));
        if (s.shows) {
            EXPECT_TRUE(shown(s.shows));
        }
    }
    EXPECT_FALSE(shown("SelfDriveHint")) << "self drive went with the automatic choice";
    EXPECT_FALSE(usable("Canvas/CarDriveBeginingPanel/FastForwardButton"));
    EXPECT_FALSE(usable("Canvas/CarDriveBeginingPanel/ResumeButton"));
    EXPECT_FALSE(usable(Choice("GameControllerPanel/ConstantSpeedButtons/ConstantSpeed1")));
    ASSERT_TRUE(world.RunUntil([&] { return shown("SpeedGraphHint"); }, 15));
    EXPECT_GT(ui->speedCount, 5);
    const char* speed = "Canvas/GraphsPanel/SpeedGraph/SpeedGraphButtonHolder/SpeedGraphEnlarge";
    const char* distance = "Canvas/GraphsPanel/DistanceGraph/DistanceGraphButtonHolder/DistanceGraphEnlarge";
    EXPECT_FALSE(usable(distance));
    Click(world, speed);
    EXPECT_TRUE(shown("SpeedGraphBackHint"));
    Click(world, speed);
    EXPECT_TRUE(shown("DistanceGraphHint"));
    EXPECT_FALSE(usable(speed));
    EXPECT_TRUE(usable(distance));
    Click(world, distance);
    EXPECT_TRUE(shown("DistanceGraphBackHint"));
    Click(world, distance);
    EXPECT_TRUE(shown("GuideDone"));
    EXPECT_FALSE(usable(distance));
    // Leaving: a plain reload, the key left at "0", the guidance not saved for a resume.
    engine::Prefs::SetInt("ContinueWhereLeftFromSceneRestart", 0);
    Click(world, "Canvas/GuideDone/GuideDoneLeave");
    Reloaded();
    EXPECT_FALSE(T::InstructionDataScriptTimeSpeedDistance::IsOn());
    EXPECT_EQ(engine::Prefs::GetString("timespeeddist"), "0");
    EXPECT_NE(engine::Prefs::GetInt("ContinueWhereLeftFromSceneRestart"), 1);
}

// A student slow over the objective card: the sixth reading comes before the drive, and the speed
// graph's hint waits for the drive's hints (it showed beside "Pick the road" over an empty graph, its
// Enlarge freed); in either drive it comes once they are done.
TEST_F(TimeSpeedDistanceBench, TheGuidedGraphHintWaitsForTheDrive) {
    const char* enlarge = "Canvas/GraphsPanel/SpeedGraph/SpeedGraphButtonHolder/SpeedGraphEnlarge";
    auto usable = [](const char* path) {
        auto* b = Any(path)->GetComponentInChildren<engine::Button>(true);
        return b && b->interactable;
    };
    auto hint = [] { return Any("Canvas/SpeedGraphHint")->activeSelf(); };
    for (bool self : {false, true}) {
        SCOPED_TRACE(self ? "self drive" : "constant speed");
        Click(world, "Canvas/TourButton");
        Reloaded();
        world.RunFor(13);
        ASSERT_GT(ui->speedCount, 5);
        EXPECT_FALSE(hint());
        EXPECT_FALSE(usable(enlarge));
        Click(world, "Canvas/ObjectivePanel/ObjectiveButton");
        Click(world, "Canvas/TrackSelectionHint/TrackSelectionNext");
        Click(world, Choice("TrackButtons/StraightTrackButton"));
        EXPECT_FALSE(hint());
        if (self) {
            Click(world, Choice("SelfDriveButton"));
            EXPECT_FALSE(hint()) << "over the pedals' hint";
            Hold("Canvas/MobileControllerPanel/AccelerateButton", 14);
            ASSERT_FALSE(Any("Canvas/SelfDriveHowHint")->activeSelf());
        } else {
            Click(world, Choice("AutoDriveButton"));
            Click(world, Choice("GameControllerPanel/ConstantSpeedToggle"));
            Click(world, Choice("GameControllerPanel/ConstantSpeedButtons/ConstantSpeed0"));
            Click(world, "Canvas/CarDriveBeginingPanel/FastForwardButton");
            Click(world, "Canvas/CarDriveBeginingPanel/PauseButton");
            EXPECT_FALSE(hint()) << "over the time controls' hints";
            EXPECT_FALSE(usable(enlarge));
            Click(world, "Canvas/CarDriveBeginingPanel/ResumeButton");
        }
        EXPECT_TRUE(hint());
        EXPECT_TRUE(usable(enlarge));
        Click(world, enlarge);
        EXPECT_TRUE(Any("Canvas/SpeedGraphBackHint")->activeSelf());
        ui->ResetScene();
        Reloaded();
    }
}

// The self-drive hint of the guided mode goes once the car reaches the first stretch of road.
TEST_F(TimeSpeedDistanceBench, TheGuidedSelfDriveHintGoesAtTheFirstStretch) {
    Click(world, "Canvas/TourButton");
    Reloaded();
    world.RunFor(1.1f);  // the objective slides in
    Click(world, "Canvas/ObjectivePanel/ObjectiveButton");
    Click(world, "Canvas/TrackSelectionHint/TrackSelectionNext");
    Click(world, Choice("TrackButtons/StraightTrackButton"));
    Click(world, Choice("SelfDriveButton"));
    EXPECT_TRUE(Any("Canvas/SelfDriveHowHint")->activeSelf());
    EXPECT_FALSE(Any("Canvas/AutoDriveHint")->activeSelf());
    Hold("Canvas/MobileControllerPanel/AccelerateButton", 14);
    EXPECT_GT(Any("Car")->transform()->position().z, 42);
    EXPECT_FALSE(Any("Canvas/SelfDriveHowHint")->activeSelf());
}

}  // namespace

namespace {

// The traffic road: the cars in the next lane wait for the drive, the oncoming lane runs from the
// start and comes round again at the end of its stretch.
TEST_F(TimeSpeedDistanceBench, TheTrafficWaitsForTheDriveAndTheOncomingLaneComesRound) {
    Click(world, Choice("TrackButtons/TrafficTrackButton"));
    auto z = [](const char* name) { return engine::testkit::AnyNamed(name)->transform()->position().z; };
    const float orange = z("OrangeCar"), bus = z("SchoolBus"), black = z("BlackCar");
    world.RunFor(3, 0.02f);
    EXPECT_FLOAT_EQ(z("OrangeCar"), orange) << "waiting for the drive";
    EXPECT_FLOAT_EQ(z("SchoolBus"), bus);
    EXPECT_LT(z("BlackCar"), black - 5) << "the oncoming lane moves towards the start";
    Click(world, Choice("AutoDriveButton"));
    Click(world, Choice("GameControllerPanel/AutoStartButton"));
    world.RunFor(3, 0.02f);
    EXPECT_GT(z("OrangeCar"), orange + 1);
    EXPECT_GT(z("SchoolBus"), bus + 1);
    float lowest = z("BlackCar");
    ASSERT_TRUE(world.RunUntil(
        [&] {
            lowest = std::min(lowest, z("BlackCar"));
            return z("BlackCar") > lowest + 100;
        },
        90, 0.02f))
        << "the black car comes round to the far end of its stretch";
    EXPECT_LT(lowest, 0);
}

}  // namespace
