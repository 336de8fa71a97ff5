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
    // Whether the instruction card comes to say `text` within `seconds`.
    bool CardSays(const std::string& text, float seconds) {
        return world.RunUntil(
            [&] { return ShownTextOf("UICanvas/InstructionCard/InstructionCardText") == text; }, seconds);
    }
    // The instruction cards from "Instructions" by the student's presses: the views, the amoeba's
    // slide made, watched, restarted and left; the card then asks for Respiration.
    void CardsThroughTheAmoeba() {
        Click("UICanvas/InstructionButton");
        Click("UICanvas/CameraButtons/LeftViewButton");
        world.RunFor(1.2f);
        Click("UICanvas/CameraButtons/FrontViewButton");
        world.RunFor(1.2f);
        Tab("Nutrition", "HeterotrophicNutrition");
        world.RunFor(1.2f);
        Press("Dropper");
        world.RunFor(2);
        Press("GlassSlide");
        ASSERT_TRUE(CardSays("Press Look through the microscope.", 5));
        world.RunFor(1.5f);
        Click("Bench/Heterotrophic/HeterotrophicScreen/MicroscopeButton");
        ASSERT_TRUE(CardSays("Watch the amoeba take in its food, then press Restart.", 5));
        world.RunFor(30);
        Click("Bench/Heterotrophic/HeterotrophicScreen/SlideViewControls/AmoebaReset");
        ASSERT_TRUE(CardSays("Press Exit to leave the slide.", 5));
        Click("Bench/Heterotrophic/HeterotrophicScreen/SlideViewControls/AmoebaExit");
        world.RunFor(0.5f);
        ASSERT_TRUE(CardSays("Press Respiration.", 1));
    }
    // The lime water's cards once its bench is open: the boy breathes out, the straw links the
    // syringe, the syringe pumps, and both flasks are milky; the card then asks for Lung Capacity.
    void CardsThroughTheLimeWater() {
        Press("Boy");
        ASSERT_TRUE(CardSays("When his flask turns milky, click the straw to link the bulb syringe.", 5));
        world.RunFor(30);
        Press("Straw");
        ASSERT_TRUE(CardSays("Click the bulb syringe to pump air into the lime water.", 5));
        world.RunFor(1.5f);
        Press("BulbSyringe");
        ASSERT_TRUE(CardSays("Watch both flasks turn milky, then press Lung Capacity.", 5));
        world.RunFor(31);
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
