// "Car & Seat-Belt" on the bench's own scene, headless at a fixed step: the cruise at 40 km/h and its
// stop (which stays a stop: the mended fault of a governor driving the car on), the run towards the
// wall ending in a sudden stop or a crash, both with the airbag out, and "Reset" for the next run.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "experiments/physics/laws_of_motion/Car.h"
#include "experiments/physics/laws_of_motion/LabFrame.h"
#include "tests/experiments/physics/laws_of_motion/Bench.h"

namespace {

using namespace LawsOfMotion;
namespace tk = engine::testkit;

const std::string kRig = "Main/Car & Seat-Belt/Car_SeatBelt(Clone)/";
const std::string kPanels = kRig + "CarCanvas/CarPanels/";

bool Live(const std::string& path) { return tk::Obj(path)->GetComponent<engine::Button>()->interactable; }

struct SeatBelt : ::testing::Test {
    engine::testkit::TestWorld world;
    CarController* car = nullptr;
    void SetUp() override {
        lom_test::Open(world, "Second Law", kCarSeatBelt);
        car = CarController::instance.get();
        ASSERT_NE(car, nullptr);
        ASSERT_TRUE(car->SeatBeltRig());
    }
    std::string Heading() { return tk::ShownTextOf("Canvas/InferencePanel/HeadingPlate/Heading"); }
    std::string Message() { return tk::ShownTextOf("Canvas/InferencePanel/Tray/Message"); }
};

TEST_F(SeatBelt, TheCarCruisesAt40AndItsStopBringsItToRest) {
    tk::PressInteractable(kPanels + "StartPanel/ConstantSpeedButton");
    world.RunFor(0.5f);
    EXPECT_FALSE(tk::Shown(kRig + "Wall"));
    tk::PressInteractable(kPanels + "SpeedPanel/StartButton");
    EXPECT_FALSE(Live(kPanels + "SpeedPanel/StopButton"));  // live once the car is up to speed
    world.RunFor(20);
    EXPECT_GT(car->SpeedKmh(), 35);
    EXPECT_LT(car->SpeedKmh(), 42);
    EXPECT_TRUE(Live(kPanels + "SpeedPanel/StopButton"));
    tk::PressInteractable(kPanels + "SpeedPanel/StopButton");
    world.RunFor(8);
    EXPECT_LT(car->SpeedKmh(), 0.5f);
    world.RunFor(3);
    EXPECT_LT(car->SpeedKmh(), 0.5f);  // and it stays at rest
    EXPECT_EQ(Heading(), "Car & Seatbelt");
    EXPECT_NE(Message().find("moving with a constant speed"), std::string::npos);
    EXPECT_FALSE(Live(kPanels + "SpeedPanel/StopButton"));
    EXPECT_TRUE(Live(kPanels + "SpeedPanel/StartButton"));
}

TEST_F(SeatBelt, TheCrashAndTheSuddenStopBringTheAirbagOutAndResetStartsAgain) {
    tk::PressInteractable(kPanels + "StartPanel/TowardsWallButton");
    world.RunFor(0.5f);
    EXPECT_TRUE(tk::Shown(kRig + "Wall"));
    const float start = car->transform()->position().x;
    // The crash: the car runs into the wall.
    tk::PressInteractable(kPanels + "WallPanel/AccelerateButton");
    EXPECT_EQ(tk::TextOf(kPanels + "WallPanel/AccelerateButton/AccelerateButtonText"), "Reset");
    EXPECT_FALSE(car->SeatBeltToggle->interactable);
    world.RunFor(15);
    EXPECT_LT(car->SpeedKmh(), 3);
    EXPECT_TRUE(tk::Shown(kRig + "Car/CarModel/Airbag"));
    EXPECT_NE(Message().find("accelerating car"), std::string::npos);
    EXPECT_TRUE(Live(kPanels + "WallPanel/AccelerateButton"));
    // Reset: the car back at its start, the airbag in, the belt's switch free again.
    tk::PressInteractable(kPanels + "WallPanel/AccelerateButton");
    world.RunFor(1);
    EXPECT_NEAR(car->transform()->position().x, start, 0.3f);
    EXPECT_FALSE(tk::Shown(kRig + "Car/CarModel/Airbag"));
    EXPECT_TRUE(car->SeatBeltToggle->interactable);
    EXPECT_EQ(tk::TextOf(kPanels + "WallPanel/AccelerateButton/AccelerateButtonText"), "Accelerate");
    // The sudden stop before the wall: halted at once, the airbag out all the same.
    car->SeatBeltToggle->set_isOn(false);
    world.RunFor(0.2f);
    EXPECT_FALSE(tk::Shown(kRig + "Car/CarModel/SeatBelt"));
    tk::PressInteractable(kPanels + "WallPanel/AccelerateButton");
    world.RunFor(3);
    tk::PressInteractable(kPanels + "WallPanel/SuddenStopButton");
    world.RunFor(0.5f);
    EXPECT_TRUE(car->Body()->isKinematic);
    EXPECT_TRUE(tk::Shown(kRig + "Car/CarModel/Airbag"));
    EXPECT_NE(Message().find("accelerating car"), std::string::npos);
}

// A student who moves on to the next experiment the moment the car has stopped: the seat belt's
// inference, still to come up, stays down over the velocity-time graph.
TEST_F(SeatBelt, TheNextExperimentOpenedAtOnceKeepsTheStopsInferenceDown) {
    tk::PressInteractable(kPanels + "StartPanel/TowardsWallButton");
    world.RunFor(0.5f);
    tk::PressInteractable(kPanels + "WallPanel/AccelerateButton");
    world.RunFor(3);
    tk::PressInteractable(kPanels + "WallPanel/SuddenStopButton");
    world.RunFor(0.3f);
    tk::Press("Canvas/TabBar/Second Law");
    world.RunFor(0.2f);
    tk::Press(std::string("Canvas/TabBar/Second Law/subTab_Second Law/") + kVelocityTimeGraph);
    world.RunFor(4);
    auto* panel = InferencePanelSetText::instance.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsUp());
    EXPECT_FALSE(tk::Shown("Canvas/InferencePanel/HeadingPlate/Heading"));
}

}  // namespace
