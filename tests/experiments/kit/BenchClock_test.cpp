// The benches' clock on the time scale, and the guidance put back at the first step of the
// activity a reset leaves the student in.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/common/BenchClock.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace {

using engine::Time;
using kit::BenchClock;

TEST(BenchClock, SlowsInQuartersToAQuarterAndAPauseResumesAtFullSpeed) {
    engine::testkit::TestWorld world;
    Time::timeScale = 1;
    struct Step {
        float expect;
        bool slowed;
    } steps[] = {{0.75f, true}, {0.5f, true}, {0.25f, true}, {0.25f, false}, {0.25f, false}};
    for (const Step& s : steps) {
        EXPECT_EQ(BenchClock::SlowDown(), s.slowed) << s.expect;
        EXPECT_FLOAT_EQ(Time::timeScale, s.expect);
    }

    bool paused = false;
    EXPECT_TRUE(BenchClock::TogglePause(paused));
    EXPECT_TRUE(paused);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.f);
    EXPECT_FALSE(BenchClock::TogglePause(paused));
    EXPECT_FLOAT_EQ(Time::timeScale, 1.f) << "not the slowed quarter it had";
    BenchClock::FastForward();
    EXPECT_FLOAT_EQ(Time::timeScale, 3.f);
    EXPECT_TRUE(BenchClock::SlowDown());
    EXPECT_FLOAT_EQ(Time::timeScale, 2.75f);
    BenchClock::Run();
    EXPECT_FLOAT_EQ(Time::timeScale, 1.f);
}

// The motion benches' slow motion: eight presses from full speed land on a fifth exactly (tenths
// taken off one by one drifted past it), the ninth does nothing, and a paused bench stays paused.
TEST(BenchClock, SlowsByTenthsToAFifthExactly) {
    engine::testkit::TestWorld world;
    Time::timeScale = 1;
    for (int press = 1; press <= 8; ++press) {
        EXPECT_TRUE(BenchClock::SlowDownByTenths()) << press;
        EXPECT_FLOAT_EQ(Time::timeScale, (10 - press) / 10.f) << press;
    }
    EXPECT_FALSE(BenchClock::SlowDownByTenths());
    EXPECT_FLOAT_EQ(Time::timeScale, 0.2f);
    Time::timeScale = 0;
    EXPECT_FALSE(BenchClock::SlowDownByTenths());
    EXPECT_EQ(Time::timeScale, 0);
    Time::timeScale = 1;
}

// Seven steps in three activities: 0 to 2, 3 to 5, and 6 alone; 7 follows the guided part.
const char* kScene = R"({'objects':[
  {'name':'Help','components':[{'type':'ContextualHelpSystem','isStartBySSOAuth':true,'mainTabs':[
    {'tabName':'Air','tabSpecificData':{'highlightingData':[{'objectName':'AirStart'},{'objectName':'A1'},
      {'objectName':'A2'}]}},
    {'tabName':'Water','tabSpecificData':{'highlightingData':[{'objectName':'WaterStart'},{'objectName':'W1'},
      {'objectName':'W2'}]}},
    {'tabName':'Solid','tabSpecificData':{'highlightingData':[{'objectName':'SolidStart'},
      {'objectName':'After'}]}}]}]}]})";

TEST(BenchClock, AResetPutsTheGuidanceBackAtItsActivitysFirstStep) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(kScene, "Blocks").ok);
    world.Step();
    auto& help = *framework::ContextualHelpSystem::instance;
    struct Case {
        int counter, expect, after;
    } cases[] = {{0, 0, 0}, {2, 0, 0}, {3, 3, 3}, {4, 3, 3}, {5, 3, 3}, {6, 6, 6}, {7, -1, 7}};
    for (const Case& c : cases) {
        help.indexCounter = c.counter;
        EXPECT_EQ(kit::RestartGuidanceAtBlock({"AirStart", "WaterStart", "SolidStart"}, "SolidStart"), c.expect)
            << c.counter;
        EXPECT_EQ(help.indexCounter, c.after) << c.counter;
    }
    help.indexCounter = 4;
    EXPECT_EQ(kit::RestartGuidanceAtBlock({"AirStart", "Missing"}, "SolidStart"), -1);
    EXPECT_EQ(help.indexCounter, 4) << "a name the scene lacks moves nothing";
}

}  // namespace
