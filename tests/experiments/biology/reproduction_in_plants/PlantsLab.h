#pragma once
// The reproduction-in-plants scene, headless on its own built scene with a fixed frame step: the
// student's clicks on the screen and presses on the bench's parts.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "experiments/biology/reproduction_in_plants/Frame.h"

namespace PlantsTest {

using namespace ReproductionInPlants;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

inline const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                                  "/experiments/biology/reproduction_in_plants/scenes/ReproductionInPlants.json";
inline const std::string kUi = "UICanvas/";
inline const std::string kAsexual = "UICanvas/TopMenu/AsexualChildButtons/";
inline const std::string kSexual = "UICanvas/TopMenu/SexualMenu/SexualChildButtons/";

class ReproductionInPlantsLab : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void Click(const std::string& path) { engine::testkit::Click(world, path); }
    void Press(const std::string& part) { engine::testkit::PressPart(world, part); }
    void Wait(float s) { world.RunFor(s); }
    void Back() { Click(kUi + "BackButton"); }
    void Reset() { Click(kUi + "ResetButton"); }
    // A topic from the menu, its group opened first.
    void OpenAsexual(const std::string& button) {
        Click(kUi + "TopMenu/ParentButtons/AsexualButton");
        Click(kAsexual + button);
    }
    void OpenSexual(const std::string& button) {
        Click(kUi + "TopMenu/ParentButtons/SexualButton");
        Click(kSexual + button);
    }
    GameState State() { return GameManager::instance->currentState; }
    std::string Title() { return ShownTextOf(kUi + "TopPanel/TitleText"); }
    // The guidance texts shown, by index.
    std::vector<int> GuidanceShown() {
        std::vector<int> out;
        auto& texts = GameManager::instance->guidancetexts;
        for (int i = 0; i < static_cast<int>(texts.size()); ++i)
            if (texts[i] && texts[i]->activeInHierarchy()) out.push_back(i);
        return out;
    }
};

}  // namespace PlantsTest
