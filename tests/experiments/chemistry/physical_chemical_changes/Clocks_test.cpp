// The countdown clock that speeds up its middle, and the fast stopwatch with stop.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "experiments/chemistry/physical_chemical_changes/ClockControllerma.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace {

using namespace PhysicalAndChemicalChanges;

// Loads a one-clock scene from JSON text, starts the clock and steps the world, then checks the
// text shown, the stopwatch's timer and the global time scale. Each test calls Load first, since
// it builds the object the test then looks up. The time scale is static state shared between
// tests, so teardown puts it back to 1 even when a test stops halfway at speed 3.
struct Clocks : ::testing::Test {
    engine::testkit::TestWorld world;
    void TearDown() override { engine::Time::timeScale = 1; }
    void Load(const std::string& clock) {
        auto r = world.LoadSceneText("{'objects': [{'id': 1, 'name': 'Clock', 'components': [" + clock +
                                     "], 'children': [{'id': 2, 'name': 'Reading', 'components': [{'type': "
                                     "'TextMesh', 'text': ''}]}]}]}");
        // A failed ASSERT here returns from Load only; the calling test still carries on.
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    std::string Reading() { return engine::testkit::ShownTextOf("Clock"); }
};

TEST_F(Clocks, ASpeedingCountdownRunsItsMiddleThreeTimesFaster) {
    Load(
        "{'type': 'PhysicalAndChemicalChanges.ClockController', 'isCountDown': true, 'haveToSpeedUp': true, "
        "'countDownDuration': 60, 'defaultDuration': 125}");
    // Before the start the face shows defaultDuration, 125 s = 2 × 60 + 5, not the 60 s to be
    // counted.
    EXPECT_EQ(Reading(), "02:05");
    auto* clock =
        engine::GameObject::Find("Clock")->GetComponent<PhysicalAndChemicalChanges::ClockController>();
    clock->StartClock();
    world.RunFor(4.5f);
    EXPECT_EQ(engine::Time::timeScale, 1);
    world.RunFor(1);
    EXPECT_EQ(engine::Time::timeScale, 3);
    // A pause in the middle holds: the countdown no longer overrides it every frame.
    engine::Time::timeScale = 0;
    world.RunFor(2);
    EXPECT_EQ(engine::Time::timeScale, 0);
    engine::Time::timeScale = 1;
    world.RunFor(0.1f);
    EXPECT_EQ(engine::Time::timeScale, 3);
    // About 5 + 15 + 10 s of real time in all.
    world.RunFor(25);
    // The 60 clock seconds split into 5 at normal speed, 45 at triple speed (15 real) and 10 at
    // normal speed. The unpaused runs add up to 4.5 + 1 + 0.1 + 25 = 30.6 s, just past the 30
    // needed.
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(Reading(), "00:00");
}

TEST_F(Clocks, ACountdownCutShortPutsTheSpeedBack) {
    Load(
        "{'type': 'PhysicalAndChemicalChanges.ClockController', 'isCountDown': true, 'haveToSpeedUp': true, "
        "'countDownDuration': 60}");
    engine::GameObject::Find("Clock")
        ->GetComponent<PhysicalAndChemicalChanges::ClockController>()
        ->StartClock();
    world.RunFor(7);
    ASSERT_EQ(engine::Time::timeScale, 3);
    // Seven seconds in, the countdown is still in its fast middle, so deactivation must restore
    // the speed.
    engine::GameObject::Find("Clock")->SetActive(false);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(Clocks, TheFastStopwatchCountsAtItsSpeedAndFreezesOnStop) {
    Load("{'type': 'PhysicalAndChemicalChanges.ClockControllerma'}");
    auto* ma = ClockControllerma::instance.get();
    ASSERT_NE(ma, nullptr);
    ma->speed = 116;
    ma->timer = 0;
    ma->StartClock();
    ma->StartClock();  // a second start does not count twice
    world.RunFor(1);
    // Double counting would give about 232, far outside the tolerance.
    EXPECT_NEAR(ma->timer, 116, 4) << "116 clock seconds in one second";
    // 116 s reads 01:56; only the minutes are compared because the timer may be slightly off.
    EXPECT_EQ(Reading().substr(0, 3), "01:");
    ma->StopClock();
    world.Step();
    float stopped = ma->timer;
    world.RunFor(1);
    EXPECT_EQ(ma->timer, stopped);
}

}  // namespace
