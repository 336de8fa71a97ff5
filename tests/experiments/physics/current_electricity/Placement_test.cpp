// The V-I bench's set-up as a student makes it: pieces onto stands (a stand takes one), the
// placement fixed, terminals turned, the wires connected and the plug key's check.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "experiments/physics/current_electricity/OnClickMove.h"
#include "experiments/physics/current_electricity/PlacementController.h"
#include "tests/experiments/physics/current_electricity/ElecLab.h"

namespace elec_test {
namespace {

using CurrentElectricity::OnClickMove;
using CurrentElectricity::PlacementController;

std::string StandOf(const std::string& piece) {
    auto* m = Obj(kBench + piece)->GetComponent<OnClickMove>();
    return m->Placed && m->CurrentPlacementHolder ? m->CurrentPlacementHolder->gameObject()->name : "";
}

// A first visit's controls hint waits while the set-up panel is open (placing the pieces comes
// first) and comes back after.
TEST_F(ElecLab, TheControlsHintWaitsWhileTheSetUpPanelIsOpen) {
    using engine::testkit::Shown;
    engine::Prefs::SetInt("seenMobileInputInfo", 0);
    ASSERT_TRUE(world.LoadSceneFile(kScene).ok);
    Run(1.2f);
    if (Shown("ContextualHelp/GamePlan")) Click("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
    EXPECT_TRUE(Shown("UICanvas/ControlsHint"));
    OpenBench();
    ASSERT_TRUE(Shown(kUI + "TerminalPanel"));
    EXPECT_FALSE(Shown("UICanvas/ControlsHint"));
    Click("UICanvas/TabBar/1.2");
    Run(1.2f);
    ASSERT_FALSE(Shown(kUI + "TerminalPanel"));
    EXPECT_TRUE(Shown("UICanvas/ControlsHint")) << "the hint not yet read comes back";
}

// The side hint keeps step with the bench: the tab before the battery (the table is empty until
// then), and past the terminals once the wires are connected, also when none needed turning.
TEST_F(ElecLab, TheSideHintAsksForTheBenchFirstAndLeavesTheTerminalsOnceWired) {
    const std::string hint = "ContextualHelp/SideHint/SideHintBox/SideHintText";
    Run(1);
    EXPECT_EQ(TextOf(hint), "Open the V-I curve tab at the top.");
    OpenBench();
    Run(1);
    EXPECT_EQ(TextOf(hint), "Click the battery, then a stand to put it on.");
    PlaceAll();
    Click(kUI + "FixPlacementButton");
    Run(1);
    EXPECT_EQ(TextOf(hint), "Turn round any terminals that face the wrong way.");
    Click(kUI + "ConnectWiresButton");
    Run(1);
    EXPECT_EQ(TextOf(hint), "Connect the wires, click the plug key, then Take readings.");
}

// The side hint follows the bench on the tab the student opens, in any order: each tab builds its
// bench afresh, and its hint is that bench's first step, never the other bench's nor "Open the V-I
// curve tab" over an open bridge.
TEST_F(ElecLab, TheSideHintFollowsTheBenchOfTheTabOpened) {
    const std::string hint = "ContextualHelp/SideHint/SideHintBox/SideHintText";
    const std::string bridge = "On the metre bridge: pull a plug of the box, then click the plug key.",
                      battery = "Click the battery, then a stand to put it on.";
    Run(1);
    const struct {
        const char* tab;
        const char* hint;
    } tabs[] = {{"1.2", bridge.c_str()}, {"1.1", battery.c_str()}, {"1.2", bridge.c_str()},
                {"1.3", nullptr},        {"1.1", battery.c_str()}, {"1.2", bridge.c_str()}};
    for (const auto& t : tabs) {
        Click(std::string("UICanvas/TabBar/") + t.tab);
        Run(1.2f);
        if (t.hint) EXPECT_EQ(TextOf(hint), t.hint) << "on tab " << t.tab;
    }
}

// A piece's hint stays up while it is only picked up, and the next one shows once it has landed:
// the fix is not asked for while the voltmeter is still in the student's hand.
TEST_F(ElecLab, EachPiecesHintStaysUntilItHasLanded) {
    const std::string hint = "ContextualHelp/SideHint/SideHintBox/SideHintText";
    OpenBench();
    Run(1);
    const struct {
        const char* press;
        const char* hint;
    } steps[] = {
        {"BatteryHolder", "Click the battery, then a stand to put it on."},
        {"C", "Put the ammeter on a stand."},
        {"AmmeterHolder", "Put the ammeter on a stand."},
        {"A", "Put the voltmeter on the last stand."},
        {"VoltmeterHolder", "Put the voltmeter on the last stand."},
        {"B", "Press Fix placement."},
    };
    for (const auto& s : steps) {
        Press(kBench + s.press);
        Run(0.3f);
        EXPECT_EQ(TextOf(hint), s.hint) << "after pressing " << s.press;
    }
}

TEST_F(ElecLab, EachPieceGoesOntoAFreeStandAndAllPlacedOffersTheFix) {
    OpenBench();
    Press(kBench + "BatteryHolder");
    Press(kBench + "C");
    EXPECT_EQ(StandOf("BatteryHolder"), "C");
    // A taken stand refuses the next piece, which stays picked up for a free stand (the stand's
    // pad pressed beside the battery on it).
    Press(kBench + "AmmeterHolder");
    Obj(kBench + "C")->GetComponent<OnClickMove>()->Press();
    Run(0.1f);
    EXPECT_EQ(StandOf("AmmeterHolder"), "");
    Press(kBench + "A");
    EXPECT_EQ(StandOf("AmmeterHolder"), "A");
    EXPECT_FALSE(Any(kUI + "FixPlacementButton")->activeSelf());
    Press(kBench + "VoltmeterHolder");
    Press(kBench + "B");
    EXPECT_EQ(StandOf("VoltmeterHolder"), "B");
    EXPECT_TRUE(Any(kUI + "FixPlacementButton")->activeSelf()) << "the last piece placed offers the fix";
    EXPECT_LT(
        (Obj(kBench + "BatteryHolder")->transform()->position() - Obj(kBench + "C")->transform()->position())
            .magnitude(),
        0.02f);
}

TEST_F(ElecLab, APlacedPieceStaysUntilAllStandThenTwoPlacedPiecesSwap) {
    OpenBench();
    Press(kBench + "BatteryHolder");
    Press(kBench + "C");
    // Before all stand, a placed piece pressed is picked up but goes nowhere.
    Press(kBench + "BatteryHolder");
    Obj(kBench + "A")->GetComponent<OnClickMove>()->Press();
    Run(0.1f);
    EXPECT_EQ(StandOf("BatteryHolder"), "C");
    Press(kBench + "AmmeterHolder");
    Press(kBench + "A");
    Press(kBench + "VoltmeterHolder");
    Press(kBench + "B");
    ASSERT_TRUE(Obj(kBench)->GetComponent<PlacementController>()->allPlaced);
    // Now the battery and the ammeter clicked in turn change places.
    Press(kBench + "BatteryHolder");
    Press(kBench + "AmmeterHolder");
    EXPECT_EQ(StandOf("BatteryHolder"), "A");
    EXPECT_EQ(StandOf("AmmeterHolder"), "C");
    EXPECT_LT(
        (Obj(kBench + "AmmeterHolder")->transform()->position() - Obj(kBench + "C")->transform()->position())
            .magnitude(),
        0.02f);
}

TEST_F(ElecLab, FixingShowsTheTerminalsAndTheWiresChooseTheResistanceWiresEnds) {
    OpenBench();
    PlaceAll();
    EXPECT_FALSE(Any(kBench + "BatteryHolder/BatteryHolderPlus")->activeSelf());
    Click(kUI + "FixPlacementButton");
    EXPECT_TRUE(Obj(kBench + "BatteryHolder/BatteryHolderPlus"));
    EXPECT_FALSE(Any(kBench + "C")->activeSelf()) << "the stands go once the placement is fixed";
    // The resistance wire's terminals turned round choose the other pair of its end wires.
    Click(kUI + "TerminalPanel/WireTerminals/WireSwap");
    Click(kUI + "ConnectWiresButton");
    EXPECT_TRUE(Obj(kBench + "WireKeyToC"));
    EXPECT_FALSE(Any(kBench + "ResistorWireL1")->activeSelf());
    EXPECT_FALSE(Any(kBench + "ResistorWireR2")->activeSelf());
    EXPECT_TRUE(Any(kBench + "ResistorWireL2")->activeSelf());
    EXPECT_TRUE(Any(kBench + "ResistorWireR1")->activeSelf());
}

}  // namespace
}  // namespace elec_test
