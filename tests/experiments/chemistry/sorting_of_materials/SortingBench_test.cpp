// The sorting bench on its own scene, headless with a fixed step: choosing an object, the order of
// the trials the animations drive, the bench's reset, the quiz's records and the answer table, and
// the guided tour's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "experiments/chemistry/sorting_of_materials/Bench.h"
#include "experiments/chemistry/sorting_of_materials/Frame.h"
#include "experiments/chemistry/sorting_of_materials/Quiz.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/instructions/InstructionsManager.h"

namespace {

using namespace SortingOfMaterials_TR417;
using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Obj;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/sorting_of_materials/scenes/SortingOfMaterials_TR417.json";

class SortingBench : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        // The game plan of a first visit and the objective stand over the table at first.
        Click("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        world.RunFor(0.5f);
        Click("Canvas/ObjectivePanel/ObjectiveNext");
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    void PressPart(const std::string& path) { engine::testkit::PressPart(world, path); }
    void Click(const std::string& path) { engine::testkit::Click(world, path); }
    template <class T>
    static T* Comp(const std::string& path) {
        GameObject* go = Any(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static bool CanBeClicked(const std::string& path) {
        auto* c = Comp<ExperimentChildObject>(path);
        return c && c->canBeClicked;
    }
    static int Counter() {
        auto* g = framework::ContextualHelpSystem::instance.get();
        return g ? g->indexCounter : -1;
    }
    // Tries the chosen object's tools in their order, each to the end of its animation.
    void Trial(const std::string& object, bool hammer, bool stirrer) {
        PressPart("Rack/Torch");
        world.RunFor(4.3f);
        if (hammer) {
            PressPart("Rack/Hammer");
            world.RunFor(3.3f);
        }
        PressPart("Rack/" + object + "Sample");
        world.RunFor(3.3f);
        if (stirrer) {
            PressPart("Rack/" + object + "Stirrer");
            world.RunFor(3.0f);
        }
    }
};

TEST_F(SortingBench, ChoosingAnObjectOpensItsBenchUnderADimmedLight) {
    PressPart("TableObjects/Coin");
    auto* manager = ExperimentManager::instance.get();
    ASSERT_TRUE(manager);
    EXPECT_FALSE(Obj("TableObjects")) << "the table's objects make way for the bench";
    EXPECT_TRUE(Obj("Rack/Torch") && Obj("Rack/Hammer") && Obj("Rack/WaterBowl") && Obj("Rack/CoinSample"));
    EXPECT_FALSE(Obj("Rack/BookSample")) << "only the chosen object's sample";
    EXPECT_EQ(manager->experimentObjType, ExperimentObjectType::Coin);
    EXPECT_FLOAT_EQ(manager->dircectionalLight->intensity, 0.7f);
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TogglePanel/PanelName"), "Coin");
    auto* hammer = Comp<Hammer>("Rack/Hammer");
    auto* coin = engine::testkit::AnyNamed("Coin")->GetComponent<Coin>();
    ASSERT_TRUE(hammer && coin);
    EXPECT_EQ(hammer->_animator->runtimeAnimatorController, coin->hammerController)
        << "the hammer strikes with the coin's own animation";
    for (const char* g : {"MadeOfGroup", "HardnessGroup", "ShineGroup", "TransparencyGroup", "SolubilityGroup",
                          "FloatOrSinkGroup"})
        EXPECT_TRUE(Any(std::string("Canvas/TogglePanel/") + g)->activeSelf()) << g;
}

TEST_F(SortingBench, TheTrialsRunInTheirOrderAndTheLastOpensTheQuiz) {
    PressPart("TableObjects/Book");
    EXPECT_FALSE(CanBeClicked("Rack/BookSample")) << "the sample waits for the tools";
    PressPart("Rack/Torch");
    EXPECT_FALSE(CanBeClicked("Rack/Hammer")) << "a trial locks the bench";
    world.RunFor(4.3f);
    EXPECT_TRUE(CanBeClicked("Rack/Hammer"));
    EXPECT_FALSE(CanBeClicked("Rack/BookSample")) << "the sample still waits while the hammer is to be used";
    PressPart("Rack/Hammer");
    world.RunFor(3.3f);
    EXPECT_TRUE(CanBeClicked("Rack/BookSample"));
    EXPECT_FALSE(CanBeClicked("Rack/Hammer"));
    EXPECT_FALSE(Obj("Canvas/TogglePanel"));
    PressPart("Rack/BookSample");
    world.RunFor(3.3f);
    EXPECT_TRUE(Obj("Canvas/TogglePanel")) << "the sample in the water ends the trial";
}

}  // namespace
