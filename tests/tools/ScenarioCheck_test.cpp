// Module scenarios walk their labs by a student's gestures: the scenario check
// (scripts/check_scenarios.py) passes on the tree, and its own test of planted lines passes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct ScriptRun {
    std::string output;
    int status = -1;
};

ScriptRun Python(const std::string& script) {
    const std::string cmd = "cd '" + std::string(QUILLET_SOURCE_DIR) + "' && python3 " + script + " 2>&1";
    ScriptRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    r.status = pclose(p);
    return r;
}

TEST(ScenarioCheck, EveryShortcutGivesItsReasonAndPhysicsWalksFreeModeAndMisuse) {
    ScriptRun r = Python("scripts/check_scenarios.py --quiet");
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(ScenarioCheck, FailsOnPlantedLines) {
    ScriptRun r = Python("scripts/test_check_scenarios.py");
    EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
