// The chlorophyll experiment on the lab's own scene as a student does it: the petri dish, the
// beaker (eight hours on the clock while the leaf fades), the leaf, its close-up; reset and leaving.
#include "experiments/biology/nutrients_in_plants/Chlorophyll.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "experiments/biology/nutrients_in_plants/Camera.h"
#include "experiments/kit/common/TextField.h"
#include "tests/experiments/biology/nutrients_in_plants/NutrientsInPlantsLab.h"

namespace {

using namespace nutrients_in_plants_test;
// Presses the bench's parts in order and checks the step counter, the leaf's collider and outline,
// the clock and the liquid's colour after measured waits. PlantsLab's SetUp loads the scene again
// for each test. Most tests begin with StartTheHours, since the beaker leads on only once the dish
// has raised animSeqNum from 1 to 2. The waits follow the delays of the scene and script, so a
// changed delay there means changed Run values here.
const std::string kCl = "Lab/ChlorophyllSetup/";

Chlorophyll_Object_Click& Cl() { return *Chlorophyll_Object_Click::instance.get(); }
bool LeafClickable() { return Cl().leaf->GetComponent<engine::BoxCollider>()->enabled(); }
bool LeafOutlined() { return Cl().leaf->GetComponent<engine::MeshOutline>()->enabled(); }
engine::Color Liquid() { return Cl().petriDishLiquid->sharedMaterial()->color(); }

struct ChlorophyllLab : PlantsLab {
    void Open() {
        Click("UICanvas/AutotrophicButton");
        Click("UICanvas/ChlorophyllButton");
        Click("UICanvas/GuidancePanel3/GuidanceClose3");
    }
    // The dish onto the beaker, then the beaker's click.
    void StartTheHours() {
        Open();
        Press(kCl + "ClPetriDish");
        Run(2);
        // A failed ASSERT leaves only this helper: the calling test would go on with the beaker
        // not pressed.
        ASSERT_EQ(Cl().animSeqNum, 2);
        Press(kCl + "ClBeaker");
    }
};

TEST_F(ChlorophyllLab, TheDishFlashesFirstAndOnlyItsClickLeadsOn) {
    Open();
    EXPECT_TRUE(Flashing(kCl + "ClPetriDish"));
    EXPECT_FALSE(Flashing(kCl + "ClBeaker"));
    for (const char* wrong : {"ClBeaker", "ClLeaf"}) {
        Press(kCl + wrong);
        EXPECT_EQ(Cl().animSeqNum, 1) << wrong;
    }
    Press(kCl + "ClPetriDish");
    Run(2);
    EXPECT_EQ(Cl().animSeqNum, 2);
    EXPECT_TRUE(Flashing(kCl + "ClBeaker"));
    EXPECT_FALSE(Flashing(kCl + "ClPetriDish"));
}

TEST_F(ChlorophyllLab, TheLeafWaitsUntilFiveSecondsAfterTheClockEndsThenFlashesAndOpensItsCloseUp) {
    StartTheHours();
    EXPECT_TRUE(Shown("UICanvas/ClLabelPanel"));
    Run(1.2f);
    EXPECT_NEAR(Screens().window->localPosition.x, -8, 1e-3);
    Run(4);  // 5.3 s after the click: the fade has begun, the leaf out of reach
    EXPECT_FALSE(LeafClickable());
    EXPECT_FALSE(LeafOutlined());
    EXPECT_FALSE(Shown("UICanvas/ClLabelPanel"));
    // Stops on the step that clears isStartTimer, so the waits below count from the clock's end.
    // The limit of 600 steps keeps a clock that never ends from hanging the test.
    for (int i = 0; i < 600 && Cl().isStartTimer; ++i) world.Step();
    EXPECT_EQ(kit::GetText(Clock().timerText.get()), "08:00:00");
    Run(4.8f);
    EXPECT_FALSE(LeafClickable()) << "still five seconds to go";
    // 4.8 s was too early and 4.8 + 0.4 = 5.2 s must be enough, which holds the delay to 0.2 s
    // either side of five.
    Run(0.4f);
    EXPECT_TRUE(LeafClickable());
    EXPECT_TRUE(LeafOutlined());
    Press(kCl + "ClLeaf");
    Run(1.6f);
    EXPECT_FALSE(Shown("ChlorophyllLeaf"));
    // The close-up has to open between 1.6 s and 1.9 s after the press.
    Run(0.3f);
    EXPECT_TRUE(Shown("ChlorophyllLeaf"));
    EXPECT_TRUE(Shown("UICanvas/ClLeafPanel"));
    EXPECT_EQ(Screens().currentScreen, ButtonsScript::GameState::Chlorophyll_LeafScreen);
    EXPECT_TRUE(Screens().mouseMovement->canCamMove);
}

TEST_F(ChlorophyllLab, TheLiquidTurnsFromItsStartColourToItsEndColour) {
    StartTheHours();
    const engine::Color start = Cl().startColor, end = Cl().endColor;
    EXPECT_NEAR(Liquid().g, start.g, 1e-3);
    // The fade begins about 5.2 s after the beaker's press and lasts `time` seconds; the last 0.2
    // s lets it finish.
    Run(5.2f + Cl().time + 0.2f);
    EXPECT_NEAR(Liquid().g, end.g, 0.02f);
    EXPECT_NEAR(Liquid().r, end.r, 0.02f);
}

TEST_F(ChlorophyllLab, ResetAtTheBeakerStepPutsTheLiquidTheClockAndTheDishBack) {
    StartTheHours();
    // By now the fade has begun and the clock has moved, so the reset has something to undo in
    // both.
    Run(7);
    Click("UICanvas/ResetButton");
    Run(0.1f);
    EXPECT_EQ(Cl().animSeqNum, 1);
    EXPECT_EQ(kit::GetText(Clock().timerText.get()), "00:00:00");
    EXPECT_FALSE(Cl().isStartTimer);
    EXPECT_NEAR(Liquid().g, Cl().startColor.g, 1e-3);
    EXPECT_TRUE(Flashing(kCl + "ClPetriDish"));
    EXPECT_FALSE(Flashing(kCl + "ClBeaker"));
    // The animator's number goes back to 0 while animSeqNum goes back to 1; the two count from
    // different starts.
    EXPECT_EQ(Cl().anim->GetInteger(kSeqNum), 0);
}

// Reset straight after the beaker's click: the caption of the hours in alcohol goes with the step,
// and the clock the click was about to start stays at nought.
TEST_F(ChlorophyllLab, ResetJustAfterTheBeakerTakesItsCaptionAndItsClockAway) {
    StartTheHours();
    ExpectResetUndoesTheClockStep("UICanvas/ClLabelPanel", [] { return Cl().isStartTimer; });
}

TEST_F(ChlorophyllLab, LeavingTheScreenPutsThePartsBackAndTheirCollidersOn) {
    auto place = [](const char* p) { return engine::testkit::Any(kCl + p)->transform()->position(); };
    const auto dish = place("ClPetriDish"), leaf = place("ClLeaf");
    StartTheHours();
    Run(6);
    // Without this the check after leaving could pass on a collider that was never switched off.
    ASSERT_FALSE(LeafClickable());
    Click("UICanvas/PreviousScreenButton");
    EXPECT_FALSE(Shown(kCl.substr(0, kCl.size() - 1)));
    EXPECT_TRUE(LeafClickable());
    EXPECT_LT((place("ClPetriDish") - dish).magnitude(), 1e-3f);
    EXPECT_LT((place("ClLeaf") - leaf).magnitude(), 1e-3f);
}

TEST_F(ChlorophyllLab, TheClockTicksOnlyWhileItsExperimentIsOnScreen) {
    StartTheHours();
    Run(2.5f);
    const std::string before = kit::GetText(Clock().timerText.get());
    ASSERT_NE(before, "00:00:00");
    Click("UICanvas/SaprotrophicButton");
    // Read after the click, so that only time spent on the other screen counts; the comparison is
    // exact, as not even one tick may be added.
    const float held = Clock()._elapsedSeconds;
    Run(1);
    EXPECT_EQ(Clock()._elapsedSeconds, held);
}

}  // namespace
