// Regular and irregular reflection on the light lab's own scene, headless at a fixed step: the
// diagram that matches the water, what the student must have seen in both lights before the
// activity ends, and the panel closed by a press anywhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "experiments/physics/light_tk604/LabFrame.h"
#include "experiments/physics/light_tk604/RegularIrregular.h"
#include "tests/experiments/physics/light_tk604/LightLabScene.h"

namespace {

using namespace Light_TK604;

const std::string kLake = "Main/Regular & Irregular Reflection/LakeBench(Clone)/";
const std::string kControls = kLake + "LakeCanvas/LakeControls/";
const std::string kDiagram = kLake + "LakeCanvas/RayDiagramPanel/";

struct LakeBench : light_tk604_test::LightLabScene {
    RegularIrregularReflection* lake = nullptr;
    void SetUp() override {
        Load();
        Open("Reflection", kRegularIrregular);
        lake = RegularIrregularReflection::instance.get();
        ASSERT_NE(lake, nullptr);
    }
    void Press(const std::string& button) { engine::testkit::Click(world, kControls + button); }
    void LookAtDiagram() {
        Press("RayDiagramButton");
        engine::testkit::Click(world, kDiagram + "CloseDiagramButton");
    }
    bool Ended() const { return lake->count == 1; }
};

TEST_F(LakeBench, TheDiagramMatchesTheWater) {
    Press("RayDiagramButton");
    EXPECT_TRUE(engine::testkit::Shown(kDiagram + "RegularDiagram"));
    EXPECT_FALSE(engine::testkit::Shown(kDiagram + "IrregularDiagram"));
    engine::testkit::Click(world, kDiagram + "CloseDiagramButton");
    Press("WavyWaterButton");
    EXPECT_TRUE(engine::testkit::Shown(kLake + "WavyWater"));
    EXPECT_FALSE(engine::testkit::Shown(kLake + "StillWater"));
    EXPECT_TRUE(engine::testkit::Shown(kControls + "WavyWaterButton/WavyWaterButtonMark"));
    EXPECT_FALSE(engine::testkit::Shown(kControls + "StillWaterButton/StillWaterButtonMark"));
    Press("RayDiagramButton");
    EXPECT_TRUE(engine::testkit::Shown(kDiagram + "IrregularDiagram"));
    EXPECT_FALSE(engine::testkit::Shown(kDiagram + "RegularDiagram"));
    // A press anywhere closes it, as Close does.
    engine::testkit::Click(world, "Canvas/ScreenTitle");
    EXPECT_FALSE(engine::testkit::Shown(kDiagram));
}

TEST_F(LakeBench, TheActivityEndsOnlyOnceBothLightsHaveBeenExplored) {
    // By day only: the wavy water and its diagram, opened and closed, never end it.
    Press("WavyWaterButton");
    LookAtDiagram();
    world.RunFor(1);
    EXPECT_FALSE(Ended());
    EXPECT_TRUE(lake->wavyClicked2 && lake->RayDiagramClicked2 && lake->closeClicked2);
    // The evening light: the same again, and the run ends once.
    Press("EveningButton");
    EXPECT_FALSE(lake->EveningSceneBtn->interactable);
    EXPECT_TRUE(lake->DaySceneBtn->interactable);
    EXPECT_TRUE(engine::testkit::Shown(kLake + "Evening"));
    EXPECT_FALSE(engine::testkit::Shown(kLake + "Day"));
    Press("StillWaterButton");
    Press("WavyWaterButton");
    Press("RayDiagramButton");
    world.Step();
    EXPECT_FALSE(Ended());
    engine::testkit::Click(world, kDiagram + "CloseDiagramButton");
    world.Step();
    EXPECT_TRUE(Ended());
    LookAtDiagram();
    EXPECT_EQ(lake->count, 1);
    world.RunFor(1.5f);
    EXPECT_TRUE(InferencePanelSetText::instance->IsUp());
}

TEST_F(LakeBench, WavyWaterLeftShowingCountsForTheLightChosenNext) {
    // The wavy water and its diagram by day, then the evening with the wavy water still there: its
    // diagram, opened and closed, ends the run without pressing the chosen water again.
    Press("WavyWaterButton");
    LookAtDiagram();
    Press("EveningButton");
    EXPECT_TRUE(engine::testkit::Shown(kLake + "WavyWater"));
    LookAtDiagram();
    world.Step();
    EXPECT_TRUE(Ended());
    world.RunFor(1.5f);
    EXPECT_TRUE(InferencePanelSetText::instance->IsUp());
}

TEST_F(LakeBench, StillWaterAcrossTheChangeOfLightCountsForNothing) {
    Press("WavyWaterButton");
    LookAtDiagram();
    Press("StillWaterButton");
    Press("EveningButton");
    LookAtDiagram();
    world.RunFor(1);
    EXPECT_FALSE(Ended());
    EXPECT_FALSE(lake->wavyClicked);
}

TEST_F(LakeBench, DaylightAgainMakesTheEveningChoosableAndTheDayFlagsFillAgain) {
    Press("EveningButton");
    Press("DayButton");
    EXPECT_TRUE(lake->EveningSceneBtn->interactable);
    EXPECT_FALSE(lake->DaySceneBtn->interactable);
    EXPECT_TRUE(engine::testkit::Shown(kLake + "Day"));
    Press("WavyWaterButton");
    EXPECT_TRUE(lake->wavyClicked2);
    EXPECT_FALSE(lake->wavyClicked);
}

}  // namespace
