// The states section's magnifier on its scene: each beaker's click (a table: the structure shown,
// the content's renderer, the step reported), the magnifier resting until the tilt's end or a
// switch, the pointer between beakers; and the states tour's cards in their order, by the
// gestures each card asks for.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Renderer.h"
#include "experiments/chemistry/states_of_matter/Magnifier.h"
#include "tests/experiments/chemistry/states_of_matter/StatesOfMatterLab.h"

namespace {

using namespace StatesOfMatter;
using engine::GameObject;
using engine::testkit::Obj;

class States : public somtests::Lab {
  protected:
    // A student closes the first visit's game plan before reaching for the beakers under it.
    void SetUp() override {
        somtests::Lab::SetUp();
        if (engine::testkit::Shown("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            engine::testkit::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
    }
    MagnifyMolecularStructure* glass() { return MagnifyMolecularStructure::instance.get(); }
    GameObject* Structure(const std::string& kind) {
        return engine::testkit::Any("1. States/" + kind + "Beaker/" + kind + "Content/" + kind + "Structure");
    }
    engine::Renderer* Content(const std::string& kind) {
        return engine::testkit::Any("1. States/" + kind + "Beaker/" + kind + "Content")->GetComponent<engine::Renderer>();
    }
};

struct Tilt {
    const char* kind;
    bool contentShown;  // the beaker's content drawn while it tilts
    const char* step;   // the step the tilt reports
};

TEST_F(States, EachBeakersClickTiltsItAndReportsItsStep) {
    const Tilt tilts[] = {{"Ice", false, "IceTilted"}, {"Water", true, "WaterTilted"},
                          {"Ethanol", true, "EthanolTilted"}, {"Air", true, "AirTilted"}};
    for (const Tilt& t : tilts) {
        const int step = kit::StepIndex(t.step);
        engine::testkit::PressPart(world, std::string("1. States/") + t.kind + "Beaker");
        EXPECT_TRUE(Structure(t.kind)->activeSelf()) << t.kind;
        if (auto* r = Content(t.kind)) { EXPECT_EQ(r->enabled(), t.contentShown) << t.kind; }
        EXPECT_GT(kit::GuidanceCounter(), step) << t.kind << " reported";
        EXPECT_TRUE(glass()->enableAnimation);
        world.RunFor(1.8f);  // the tilt's end hands the pointer back
        EXPECT_FALSE(glass()->enableAnimation) << t.kind;
        engine::HeadlessInput::MoveMouse({5, 5});  // off the beaker
        world.Step();
        world.Step();
        EXPECT_FALSE(Structure(t.kind)->activeSelf()) << t.kind;
        if (auto* r = Content(t.kind)) { EXPECT_TRUE(r->enabled()); }
    }
}

TEST_F(States, WhileABeakerTiltsThePointerShowsNothingElse) {
    engine::testkit::PressPart(world, "1. States/IceBeaker");
    engine::testkit::PressPart(world, "1. States/WaterBeaker");
    EXPECT_FALSE(Structure("Water")->activeSelf()) << "the magnifier rests while the ice tilts";
    EXPECT_TRUE(AtStep("WaterTilted"));
    glass()->DisableAnimationWhenSwitching();
    engine::testkit::PressPart(world, "1. States/WaterBeaker");
    EXPECT_TRUE(Structure("Water")->activeSelf());
}

TEST_F(States, ACollidersOtherNameTiltsNothingAndReportsNothing) {
    EXPECT_EQ(BeakerOf("SandBeaker"), -1);
    const int counter = kit::GuidanceCounter();
    glass()->EnableAnimation("SandBeaker");
    EXPECT_EQ(kit::GuidanceCounter(), counter);
    EXPECT_TRUE(glass()->enableAnimation) << "the magnifier stops all the same";
}

TEST_F(States, TheToursCardsComeInTheirOrder) {
    glass()->PlayInstructions();
    world.Step();
    world.Step();
    world.Step();
    auto showing = [&](const char* card) { return Obj(std::string("StatesTour/") + card) != nullptr; };
    ASSERT_TRUE(showing("1. Objective"));
    EXPECT_NE(Obj("Canvas/ExitTourButton"), nullptr);
    EXPECT_EQ(Obj("Canvas/TourButton"), nullptr);
    engine::testkit::PressInteractable("StatesTour/1. Objective/1. ObjectiveNext");
    world.Step();
    ASSERT_TRUE(showing("2. Hover Over Beaker"));
    // Only the water beaker answers: the ethanol's shows nothing.
    engine::HeadlessInput::MoveMouse({0, 0});
    engine::testkit::PressPart(world, "1. States/EthanolBeaker");
    EXPECT_FALSE(Structure("Ethanol")->activeSelf());
    EXPECT_TRUE(showing("2. Hover Over Beaker"));
    engine::testkit::PressPart(world, "1. States/WaterBeaker");
    EXPECT_TRUE(Structure("Water")->activeSelf());
    engine::HeadlessInput::MoveMouse({5, 5});
    world.Step();
    world.Step();
    ASSERT_TRUE(showing("3. Click on Beaker"));
    engine::testkit::PressPart(world, "1. States/WaterBeaker");
    world.Step();
    ASSERT_TRUE(showing("4. Left View"));
    // The left view's button unlocks half a second later.
    EXPECT_FALSE(Obj("Canvas/CamViewButtons/LeftViewButton")->GetComponent<engine::Button>()->interactable);
    world.RunFor(0.6f);
    engine::testkit::PressInteractable("Canvas/CamViewButtons/LeftViewButton");
    world.Step();
    ASSERT_TRUE(showing("5. Front View"));
    engine::testkit::PressInteractable("Canvas/CamViewButtons/FrontViewButton");
    world.Step();
    ASSERT_TRUE(showing("6. PAN"));
    engine::testkit::PressPart(world, "1. States/IceBeaker");  // a press without a turn is no pan
    world.Step();
    EXPECT_TRUE(showing("6. PAN"));
    engine::HeadlessInput::Drag({600, 300}, {900, 300}, 10);
    world.RunFor(0.4f);
    ASSERT_TRUE(showing("8. Reset")) << "the zoom card shows for a frame only";
    engine::testkit::PressInteractable("Canvas/CamViewButtons/ResetViewButton");
    world.Step();
    EXPECT_TRUE(showing("9. Congrats"));
    EXPECT_FALSE(Obj("Canvas/CamViewButtons/ResetViewButton")->GetComponent<engine::Button>()->interactable);
}

}  // namespace
