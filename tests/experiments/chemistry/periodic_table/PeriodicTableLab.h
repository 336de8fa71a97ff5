#pragma once
// The periodic table's own scene for its tests, headless at a fixed step: loaded, and the game plan
// of a first visit closed as the student closes it.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"

namespace periodic_table_test {

inline const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/periodic_table/scenes/PeriodicTable.json";

struct PeriodicTableLab : ::testing::Test {
    engine::testkit::TestWorld world;
    void Load() {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        world.RunFor(0.5f);
        if (engine::testkit::Shown("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan")) {
            engine::testkit::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
            world.RunFor(0.5f);
        }
    }
};

}  // namespace periodic_table_test
