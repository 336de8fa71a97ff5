// "Driving a car" on the bench's own scene, headless at a fixed step: the drive levels, the slow and
// the sudden start (each brakes, then the car is back at its start), the cruise under the governor,
// the sudden stop that halts the car at once, and the guided tour's way through the car's panels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

using engine::GameObject;
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/laws_of_motion/Car.h"
#include "experiments/physics/laws_of_motion/LabFrame.h"
#include "tests/experiments/physics/laws_of_motion/Bench.h"

namespace {

using namespace LawsOfMotion;
namespace tk = engine::testkit;

const std::string kPanels = "Main/Driving a car/DrivingBench(Clone)/CarCanvas/CarPanels/";

TEST(CarRig, TheDriveLevelFollowsTheSettingAndTheStep) {
    struct Case {
        float setting;
        bool jerk;
        float torque;
    };
    for (const Case& c : {Case{2, false, 120}, Case{1.5f, false, 90}, Case{0.5f, false, 30}, Case{2, true, 200},
                          Case{20, true, 2000}})
        EXPECT_NEAR(DriveTorque(c.setting, c.jerk, 0.02f), c.torque, 1e-3f) << c.setting << " " << c.jerk;
}

struct DrivingCar : ::testing::Test {
    engine::testkit::TestWorld world;
    CarController* car = nullptr;
    void SetUp() override {
        lom_test::Open(world, "First Law", kDrivingCar);
        car = CarController::instance.get();
        ASSERT_NE(car, nullptr);
    }
    float X() const { return car->transform()->position().x; }
};

TEST_F(DrivingCar, TheRoadIsOutdoorsAndTheLabsCameraIsOff) {
    EXPECT_TRUE(tk::Shown("OutDoors"));
    EXPECT_FALSE(tk::Shown("PhysicsLab"));
    EXPECT_FALSE(tk::Obj("Main Camera"));
    EXPECT_TRUE(tk::Shown(kPanels + "StartPanel"));
    EXPECT_NEAR(car->SpeedKmh(), 0, 0.5f);
}

TEST_F(DrivingCar, ASlowAndASuddenStartEachBrakeAndComeBackToTheStart) {
    struct Case {
        const char* button;
        float drives;  // seconds before the brake
        const char* heading;
    };
    for (const Case& c : {Case{"SlowStartButton", 11, "Slow Start"}, Case{"SuddenStartButton", 5, "Sudden Start"}}) {
        tk::PressInteractable(kPanels + "StartPanel/InertiaOfRestButton");
        world.RunFor(0.5f);
        const float start = X();
        tk::PressInteractable(kPanels + "RestPanel/" + c.button);
        world.RunFor(c.drives - 0.6f);
        EXPECT_TRUE(car->Move) << c.button;
        EXPECT_LT(X(), start - 5) << c.button;  // along the road, away from the start
        EXPECT_FALSE(tk::Obj(kPanels + "RestPanel/SlowStartButton")->GetComponent<engine::Button>()->interactable);
        world.RunFor(1);
        EXPECT_FALSE(car->Move) << c.button;
        world.RunFor(3);
        EXPECT_NEAR(X(), start, 0.3f) << c.button;
        EXPECT_NE(tk::ShownTextOf("Canvas/InferencePanel/HeadingPlate/Heading").find(c.heading), std::string::npos)
            << c.button;
        tk::PressInteractable(kPanels + "ChooseAgainButton");
        world.RunFor(0.5f);
    }
}

TEST_F(DrivingCar, TheCarCruisesUnderTheGovernorAndASuddenStopHaltsItAtOnce) {
    tk::PressInteractable(kPanels + "StartPanel/InertiaOfMotionButton");
    world.RunFor(20);
    EXPECT_GT(car->SpeedKmh(), 9);
    EXPECT_LT(car->SpeedKmh(), 11.5f);
    tk::PressInteractable(kPanels + "MotionPanel/GradualAccelerationButton");
    world.RunFor(4);
    EXPECT_GT(car->SpeedKmh(), 15);
    tk::PressInteractable(kPanels + "MotionPanel/SuddenStopButton");
    world.Step(engine::Time::fixedDeltaTime);
    EXPECT_TRUE(car->Body()->isKinematic);
    world.RunFor(1);
    EXPECT_NEAR(car->SpeedKmh(), 0, 0.1f);
    // The accelerations are live again, the stops locked.
    EXPECT_TRUE(tk::Obj(kPanels + "MotionPanel/SuddenAccelerationButton")->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(tk::Obj(kPanels + "MotionPanel/GradualStopButton")->GetComponent<engine::Button>()->interactable);
}

TEST_F(DrivingCar, LeavingTheExperimentBringsTheLabsCameraBack) {
    tk::Press("Canvas/TabBar/First Law/subTab_First Law/Cardboard & Coin");
    world.RunFor(0.5f);
    EXPECT_TRUE(tk::Shown("Main Camera"));
    EXPECT_TRUE(tk::Shown("PhysicsLab"));
    EXPECT_FALSE(tk::Shown("OutDoors"));
}

}  // namespace

namespace {
// The tour through the two cars: each control in turn (only it live, its hint shown), the starts
// moving the tour on once their run is over; the gradual stop ends the driving experiment, the
// sudden stop the seat belt's; then the graph's sliders and Plot, the recoil's launcher and Fire,
// the boat's Jump; after the last the congratulations.
TEST(DrivingCarTour, OneControlAtATimeToTheEndOfTheExperiment) {
    engine::testkit::TestWorld world;
    lom_test::Open(world);
    tk::Press("Canvas/TourButton");
    world.RunFor(1);
    for (const char* b : {"Canvas/ObjectivePanel/ObjectiveNext", "Canvas/CamViewButtons/LeftViewButton",
                          "Canvas/CamViewButtons/FrontViewButton", "Canvas/camZoomClickI/ZoomHintButton",
                          "Canvas/camOrbitClickI/OrbitHintButton"}) {
        tk::PressShown(b);
        world.RunFor(1.5f);
    }
    // Straight to the car: the tour's sequence moves on as the coin's end would.
    EventManager::TriggerEvent("instructionEnd", std::string(kCardboardCoin));
    world.RunFor(0.5f);
    // The reset prompt leads to the next experiment, opened through its law's tab and its button.
    auto next = [&world](const std::string& law, const std::string& experiment) {
        tk::PressShown("Canvas/ResetButton/NextExperimentHint/NextExperimentHintActions/NextExperimentHintStart");
        world.RunFor(1);
        const std::string tab = "Canvas/TabBar/" + law;
        tk::PressShown(tab + "/TabHint/TabHintActions/TabHintStart");
        world.RunFor(0.5f);
        tk::PressShown(tab + "/subTab_" + law + "/" + experiment + "/TabHint/TabHintActions/TabHintStart");
        world.RunFor(1);
    };
    struct Step {
        const char* button;
        float after;
    };
    struct Experiment {
        const char* tab;
        const char* name;
        const char* rig;
        std::vector<Step> steps;
    };
    const Experiment experiments[] = {
        {"First Law", "Driving a car", "DrivingBench(Clone)",
         {{"StartPanel/InertiaOfRestButton", 0.5f}, {"RestPanel/SlowStartButton", 14.5f},
          {"RestPanel/SuddenStartButton", 8.5f}, {"ChooseAgainButton", 0.5f},
          {"StartPanel/InertiaOfMotionButton", 3}, {"MotionPanel/GradualAccelerationButton", 2},
          {"MotionPanel/SuddenAccelerationButton", 2}, {"MotionPanel/GradualStopButton", 2}}},
        {"Second Law", "Car & Seat-Belt", "Car_SeatBelt(Clone)",
         {{"StartPanel/ConstantSpeedButton", 0.5f}, {"SpeedPanel/StartButton", 5}, {"SpeedPanel/StopButton", 6},
          {"ChooseAgainButton", 0.5f}, {"StartPanel/TowardsWallButton", 0.5f}, {"WallPanel/AccelerateButton", 3},
          {"WallPanel/SuddenStopButton", 2}}}};
    for (const Experiment& e : experiments) {
        next(e.tab, e.name);
        const std::string panels = std::string("Main/") + e.name + "/" + e.rig + "/CarCanvas/CarPanels/";
        for (const Step& s : e.steps) {
            const std::string path = panels + s.button;
            GameObject* go = tk::Obj(path);
            ASSERT_NE(go, nullptr) << s.button;
            EXPECT_TRUE(tk::Shown(path + "/" + go->name + "Hint")) << s.button;
            tk::PressInteractable(path);
            world.RunFor(s.after);
            EXPECT_FALSE(tk::Shown(path + "/" + go->name + "Hint")) << s.button;
        }
        EXPECT_TRUE(tk::Shown("Canvas/ResetButton/NextExperimentHint")) << e.name;
    }
    // The graph: the three sliders in turn, then Plot; the end of the motion ends the experiment.
    next("Second Law", kVelocityTimeGraph);
    const std::string inputs = "Main/Velocity time graph/VelocityTimeGraph(Clone)/GraphCanvas/GraphPanels/GraphInputs/";
    for (const char* row : {"InitialVelocity", "FinalVelocity", "TimeTaken"}) {
        const std::string slider = inputs + row + "Row/" + row;
        EXPECT_TRUE(tk::Shown(slider + "/" + row + "Hint")) << row;
        tk::SetSlider(slider, 3);
        world.RunFor(0.2f);
        EXPECT_FALSE(tk::Shown(slider + "/" + row + "Hint")) << row;
    }
    EXPECT_TRUE(tk::Shown(inputs + "PlotButton/PlotButtonHint"));
    tk::PressInteractable(inputs + "PlotButton");
    world.RunFor(7);
    EXPECT_TRUE(tk::Shown("Canvas/ResetButton/NextExperimentHint"));
    // The recoil: the launcher's button, then Fire.
    next("Third Law", kRecoilOfGun);
    const std::string weapons = "Main/Recoil of gun/RecoilGun(Clone)/RecoilCanvas/RecoilPanels/RecoilPanel/";
    for (const char* b : {"RocketLauncherButton", "FireButton"}) {
        EXPECT_TRUE(tk::Shown(weapons + b + "/" + b + "Hint")) << b;
        EXPECT_FALSE(tk::Obj(weapons + "TankButton")->GetComponent<engine::Button>()->interactable) << b;
        tk::PressInteractable(weapons + b);
        world.RunFor(1);
    }
    EXPECT_TRUE(tk::Shown("Canvas/ResetButton/NextExperimentHint"));
    // The boat: the jump ends it (the sizes and the chain are locked in the tour).
    next("Third Law", kBoatJump);
    const std::string jump = "Main/Jumping of man from a boat/BoatJump(Clone)/BoatCanvas/BoatPanels/JumpPanel/";
    EXPECT_TRUE(tk::Shown(jump + "JumpButton/JumpButtonHint"));
    EXPECT_FALSE(tk::Obj(jump + "ManSizeRow/ManSize")->GetComponent<engine::Slider>()->interactable);
    tk::PressInteractable(jump + "JumpButton");
    world.RunFor(2);
    EXPECT_TRUE(tk::Shown("Canvas/ResetButton/NextExperimentHint"));
    tk::PressShown("Canvas/ResetButton/NextExperimentHint/NextExperimentHintActions/NextExperimentHintStart");
    world.RunFor(1);
    EXPECT_TRUE(tk::Shown("Canvas/Congratulations"));
}
}  // namespace
