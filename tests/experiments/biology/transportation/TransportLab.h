#pragma once
// The transport lab's own scene loaded headless at a fixed step, as a student first meets it (the
// first visit's game plan closed), with the click its tests make.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"

namespace transport_test {

inline const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                                  "/experiments/biology/transportation/scenes/TransportationInAnimalsAndPlants.json";

class TransportLab : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        // The game plan of a first visit lies over the screen until it is closed.
        if (engine::testkit::Shown("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            engine::testkit::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        world.RunFor(0.5f);
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    void Click(const std::string& path) {
        engine::testkit::Click(world, path);
        world.Step();
    }
};

}  // namespace transport_test
