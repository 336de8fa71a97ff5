// The step sequencer of the module: parts in their order, the idle blink, the bubble's tour
// chain, restarting on reset, and the clocks of the benches.
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshOutline.h"
#include "experiments/chemistry/physical_chemical_changes/ClockControllerma.h"
#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"
#include "experiments/chemistry/physical_chemical_changes/InteractiveObjectTrigger.h"
#include "experiments/kit/bench/BenchParts.h"
#include "tests/experiments/chemistry/physical_chemical_changes/LabScene.h"

namespace {

using namespace pcc_test;
using namespace PhysicalAndChemicalChanges;

// The tests tell which part is awaited by its capsule collider; a missing collider and a disabled
// one both count as off. The name must find an object, as the result is used unchecked.
bool CapsuleOn(const std::string& part) {
    auto* c = Obj(part)->GetComponent<engine::CapsuleCollider>();
    return c && c->enabled();
}
bool Outlined(const std::string& part) {
    auto* o = Obj(part)->GetComponent<engine::MeshOutline>();
    return o && o->enabled();
}

TEST_F(ChangesLab, OnlyTheAwaitedPartTakesAClickAndItBlinksAfterFiveIdleSeconds) {
    Choose("Baking soda + Vinegar");
    EXPECT_TRUE(CapsuleOn("Spatula"));
    EXPECT_FALSE(CapsuleOn("Test_Tube"));
    ClickPart("Test_Tube");  // not awaited: nothing happens
    EXPECT_FALSE(world.log().Contains("EVENT: Test_Tube_1"));
    // The two waits bracket the five-second limit: 4.8 seconds falls short of it, and 0.4 more
    // makes 5.2.
    world.RunFor(4.8f);
    EXPECT_FALSE(Outlined("Spatula"));
    world.RunFor(0.4f);
    EXPECT_TRUE(Outlined("Spatula"));
    ClickPart("Spatula");
    EXPECT_FALSE(Outlined("Spatula")) << "the step's event puts the blink out";
    EXPECT_FALSE(CapsuleOn("Spatula")) << "the click turns the part's collider off";
    ASSERT_TRUE(Until([] { return CapsuleOn("Test_Tube"); }, 2))
        << "the next part is awaited after the animation";
    // The index counts from zero, so 1 means the second part, the test tube, is now awaited.
    auto* e = Obj("Controller/Baking soda + Vinegar")->GetComponent<ExperimentObject>();
    EXPECT_EQ(e->currentObjectIndex(), 1);
}

TEST_F(ChangesLab, ResetRestartsAtStepZeroAndCancelsPendingSteps) {
    Choose("Baking soda + Vinegar");
    ClickPart("Spatula");
    PressInteractable("Canvas/ResetButton");
    // Three seconds is longer than the two within which the click test sees the next part awaited,
    // so an advance left over from the old run would show up here as index 1.
    world.RunFor(3);
    // Fetched only after the reset, so the component read is the one now in the scene.
    auto* e = Obj("Controller/Baking soda + Vinegar")->GetComponent<ExperimentObject>();
    EXPECT_EQ(e->currentObjectIndex(), 0) << "the old run's advance never fires";
    EXPECT_TRUE(CapsuleOn("Spatula"));
    EXPECT_FALSE(Shown("SodaBoard0")) << "a fresh apparatus";
}

TEST_F(ChangesLab, TriggerStepsWalkTheirNamesAndKnobsCycle) {
    Choose("Baking soda + Vinegar");
    auto* part = Obj("Spatula")->GetComponent<InteractiveObjectTrigger>();
    std::vector<std::string> fired;
    EventManager::StartListening("triggerEvent",
                                 [&](const std::any& a) { fired.push_back(kit::ArgText(a)); });
    struct Case {
        int toggle;
        std::string name;
        std::vector<std::string> expected;
    };
    // A toggle of 2 or 3 walks that many names and then stays on the last, while a knob goes back
    // to the first: two names give a, b, b, b on the spatula but a, b, a, b on Nob. Four presses
    // on six names only reach d, and 7 repeats the first name.
    const Case cases[] = {
        {2, "Spatula", {"a", "b", "b", "b"}}, {2, "Nob", {"a", "b", "a", "b"}},
        {3, "Spatula", {"a", "b", "c", "c"}}, {6, "Spatula", {"a", "b", "c", "d"}},
        {7, "Spatula", {"a", "a", "a", "a"}},
    };
    for (const Case& c : cases) {
        part->gameObject()->name = c.name;
        part->toggle = c.toggle;
        // Every case shares this one part, so the position must return to zero or a case would
        // begin where the last one stopped.
        part->toggleState = 0;
        part->triggers = {"a", "b", "c", "d", "e", "f"};
        fired.clear();
        for (int i = 0; i < 4; ++i) part->InteractNamed(c.name);
        EXPECT_EQ(fired, c.expected) << "toggle " << c.toggle << " on " << c.name;
    }
}

TEST_F(ChangesLab, TheEventStopwatchRestartsAndRunsFastInTimeLapse) {
    EventManager::TriggerEvent("StartClock", std::string("Start"));
    // The extra 0.05 keeps the reading clear of the change from one second to the next.
    world.RunFor(2.05f);
    EXPECT_EQ(TextOf("Clock/ClockDisplay"), "00:02");
    EventManager::TriggerEvent("TimeLapse", std::string("Start"));
    EXPECT_TRUE(Shown("FastForwardSign"));
    // Three seconds at 20 times add 60 to the 2.05 already counted, so about 62 seconds read as
    // 01:02.
    world.RunFor(3);  // 20 times real time
    EXPECT_EQ(TextOf("Clock/ClockDisplay"), "01:02");
    EventManager::TriggerEvent("TimeLapse", std::string("Other"));
    EXPECT_TRUE(Shown("FastForwardSign")) << "other payloads are ignored";
    // The time-lapse has to end first: at 20 times, the half second below would read 00:10.
    EventManager::TriggerEvent("TimeLapse", std::string("Stop"));
    EventManager::TriggerEvent("StartClock", std::string("Start"));
    world.RunFor(0.5f);
    EXPECT_EQ(TextOf("Clock/ClockDisplay"), "00:00") << "a second start begins again";
}

TEST_F(ChangesLab, PausedBenchStopsTheClock) {
    EventManager::TriggerEvent("StartClock", std::string("Start"));
    world.RunFor(1.1f);
    PressInteractable("Canvas/PauseButton");
    // A clock that ignored the pause would read 00:06 after these five seconds.
    world.RunFor(5);
    EXPECT_EQ(TextOf("Clock/ClockDisplay"), "00:01");
}

}  // namespace
