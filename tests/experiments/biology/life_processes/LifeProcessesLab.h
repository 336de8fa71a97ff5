#pragma once
// The life-processes bench loaded headless from its own scene, with a student's clicks: a press on
// a screen element or on a 3D part where the main camera sees it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace lifeprocesses_test {

using engine::testkit::Obj;
using engine::testkit::ShownTextOf;

inline const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/life_processes/scenes/LifeProcesses.json";

class LifeProcessesLab : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;

    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override { engine::Time::timeScale = 1; }

    // Clicks a screen element by its path, as the pointer would.
    void Click(const std::string& path) { engine::testkit::Click(world, path); }
    // Presses a 3D part where the main camera sees it.
    void Press(const std::string& path) { engine::testkit::PressPart(world, path); }
    void Tab(const std::string& tab, const std::string& sub) {
        Click("UICanvas/TabBar/" + tab + "Tab");
        Click("UICanvas/TabBar/" + tab + "SubTabs/" + sub);
    }
    // The amoeba's slide made (water, then the slide under the microscope) and looked at.
    void LookAtTheAmoeba() {
        CloseGamePlan();
        Tab("Nutrition", "HeterotrophicNutrition");
        Press("Dropper");
        world.RunFor(1.8f);
        Press("GlassSlide");
        world.RunFor(1.4f);
        Click("Bench/Heterotrophic/HeterotrophicScreen/MicroscopeButton");
    }
    static int Counter() {
        auto* g = framework::ContextualHelpSystem::instance.get();
        return g ? g->indexCounter : -100;
    }
    // Closes the game plan shown on the first visit.
    void CloseGamePlan() {
        if (engine::GameObject* close = Obj("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan")) {
            engine::UiTestDriver::ClickUI(close, [this] { world.Step(); });
            world.RunFor(0.5f);
        }
    }
};

}  // namespace lifeprocesses_test
