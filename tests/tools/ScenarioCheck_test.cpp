// Module scenarios walk their labs by a student's gestures: the scenario check
// (scripts/check_scenarios.py) passes on the tree, and its own test of planted lines passes.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/CommandRun.h"

namespace {

testtools::CommandRun Python(const std::string& script) {
    return testtools::RunCommand("cd '" + std::string(QUILLET_SOURCE_DIR) + "' && python3 " + script +
                                 " 2>&1");
}

TEST(ScenarioCheck, EveryShortcutGivesItsReasonAndPhysicsWalksFreeModeAndMisuse) {
    testtools::CommandRun r = Python("scripts/check_scenarios.py --quiet");
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(ScenarioCheck, FailsOnPlantedLines) {
    testtools::CommandRun r = Python("scripts/test_check_scenarios.py");
    EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
