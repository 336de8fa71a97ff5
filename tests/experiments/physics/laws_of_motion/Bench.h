#pragma once
// The laws of motion bench's own scene for its tests: loaded at a fixed step and an experiment
// opened by its law's tab and its button, as a student opens it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"

namespace lom_test {

inline const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/laws_of_motion/scenes/PhysicsLabScene.json";

// Loads the bench; with a law and an experiment, opens it (then waits `settle` seconds).
inline void Open(engine::testkit::TestWorld& world, const std::string& law = "", const std::string& experiment = "",
                 float settle = 1) {
    engine::Time::timeScale = 1;
    auto r = world.LoadSceneFile(kScene);
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    if (law.empty()) return;
    engine::testkit::Press("Canvas/TabBar/" + law);
    world.RunFor(0.2f);
    engine::testkit::Press("Canvas/TabBar/" + law + "/subTab_" + law + "/" + experiment);
    world.RunFor(settle);
}

}  // namespace lom_test
