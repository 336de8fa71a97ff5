#pragma once
// The light lab's own scene for its tests, headless at a fixed step: loaded, an activity opened from
// the tab bar as the student opens it, its objective put away.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"

namespace light_tk604_test {

inline const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/light_tk604/scenes/Light_TK604.json";

struct LightLabScene : ::testing::Test {
    engine::testkit::TestWorld world;
    void Load() {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    // The tab, then (for a tab with a row) the experiment in its row; the objective's Next.
    void Open(const std::string& tab, const std::string& experiment = "") {
        engine::testkit::Click(world, "Canvas/TabBar/" + tab);
        if (!experiment.empty())
            engine::testkit::Click(world, "Canvas/TabBar/" + tab + "/subTab_" + tab + "/" + experiment);
        world.RunFor(0.5f);
        engine::testkit::Click(world, "Canvas/ObjectivePanel/ObjectiveNext");
    }
};

}  // namespace light_tk604_test
