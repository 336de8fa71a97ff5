// Module scenarios walk their labs by a student's gestures: the scenario check
// (scripts/check_scenarios.py) passes on the tree, and its own test of planted lines passes. The
// labs' README shots name their places in those walks by the walks' own lines
// (docs/shots/labs.txt): every anchor is still where the list says, and labs.py's own test of walks
// edited under an anchor passes.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/CommandRun.h"

namespace {

struct Check {
    const char* name;
    const char* script;  // from the source folder, with its arguments
};

class ScenarioCheck : public ::testing::TestWithParam<Check> {};

TEST_P(ScenarioCheck, Passes) {
    testtools::CommandRun r = testtools::RunCommand("cd '" + std::string(QUILLET_SOURCE_DIR) + "' && python3 " +
                                                    GetParam().script + " 2>&1");
    EXPECT_EQ(r.status, 0) << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Tree, ScenarioCheck,
    ::testing::Values(
        Check{"EveryShortcutGivesItsReasonAndPhysicsWalksFreeModeAndMisuse", "scripts/check_scenarios.py --quiet"},
        Check{"FailsOnPlantedLines", "scripts/test_check_scenarios.py"},
        Check{"EveryShotsAnchorIsInItsWalk", "docs/shots/labs.py --check"},
        Check{"AShotsAnchorHoldsWhenItsWalkGrowsAndFailsWhenItIsEditedAway", "docs/shots/test_labs.py"}),
    [](const ::testing::TestParamInfo<Check>& info) { return std::string(info.param.name); });

}  // namespace
