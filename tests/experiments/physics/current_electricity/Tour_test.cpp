// The guided tour of the current electricity lab: the cards in their order, the bench opened in the
// tour in instruction mode (before the camera cards, which turn round it), its controls freed one at a time, the cards moved on once
// by each.
#include "engine/core/Screen.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "experiments/physics/current_electricity/MeterBridge_Controller.h"
#include "experiments/physics/current_electricity/Tab2_Instriction.h"
#include "experiments/physics/current_electricity/Tab_Instruction.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/physics/current_electricity/ElecLab.h"

namespace elec_test {
namespace {

// Reads the button's own flag only, not whether the button is shown. The path must name an object
// that has a Button: Obj can come back null, and nothing here checks for it.
bool Interactable(const std::string& path) { return Obj(path)->GetComponent<engine::Button>()->interactable; }

// The same OpenBench as in the tour test, but with no press of TourButton first, so it is the
// running tour and not the bench that sets the mode.
TEST_F(ElecLab, TheBenchOpenedOutsideTheTourIsNotInInstructionMode) {
    OpenBench();
    EXPECT_FALSE(CurrentElectricity::Tab_Instruction::instance->isInstruction);
    EXPECT_TRUE(Interactable("UICanvas/ResetButton"));
}

// One long scenario in which each step relies on the state left by the one before: camera cards,
// then the V-I bench's controls, then the metre bridge. A step moved or left out shifts every card
// expected after it.
TEST_F(ElecLab, TheTourTakesTheCameraThenTheBenchControlByControl) {
    Click("UICanvas/TourButton");
    Run(0.3f);
    EXPECT_EQ(CardName(), "Welcome");
    EXPECT_EQ(Obj(kBench + "BatteryHolder"), nullptr) << "the tour clears the table";
    Click("UICanvas/InstructionCard/CardNext");
    // The bench is set up first, so that the camera's cards turn round it.
    EXPECT_EQ(CardName(), "OpenBench");
    OpenBench();
    // An ASSERT, since the locked controls and cards below mean nothing outside instruction mode.
    ASSERT_TRUE(CurrentElectricity::Tab_Instruction::instance->isInstruction);
    EXPECT_FALSE(Interactable("UICanvas/ResetButton")) << "the reset waits for the end of the chain";
    // Projects each piece's position with the camera as it stands at the call, so it can be asked
    // again after every move. Only that one point is tested: a piece partly cut by the screen's
    // edge still counts as in sight.
    auto benchInSight = [] {
        for (const char* piece : {"BatteryHolder", "AmmeterHolder", "VoltmeterHolder"}) {
            const engine::Vector3 s =
                engine::Camera::main()->WorldToScreenPoint(Obj(kBench + piece)->transform()->position());
            // z must be positive as well, because a point behind the camera can still project to
            // an x and y inside the screen.
            if (!(s.z > 0 && s.x > 0 && s.y > 0 && s.x < engine::Screen::width() && s.y < engine::Screen::height()))
                return false;
        }
        return true;
    };
    // Opening the bench is what moves the card on here; CardNext is not clicked.
    EXPECT_EQ(CardName(), "LeftView");
    EXPECT_TRUE(benchInSight()) << "the left view lesson looks at an empty table";
    EXPECT_FALSE(engine::testkit::Shown("ContextualHelp/SideHint/SideHintBox"))
        << "the bench's own hint stands beside the tour's card";
    Click("UICanvas/LeftViewButton");
    Run(1.2f);
    EXPECT_EQ(CardName(), "FrontView");
    EXPECT_TRUE(benchInSight()) << "from the left";
    Click("UICanvas/FrontViewButton");
    Run(1.2f);
    EXPECT_EQ(CardName(), "Zoom");
    EXPECT_NE(engine::testkit::ShownTextOf("UICanvas/InstructionCard/CardText").find("the V-I bench"), std::string::npos);
    EXPECT_TRUE(benchInSight()) << "the zoom card names the bench";
    {
        // The braces end the laptop screen's life before the scroll and the drag below.
        on_screen::LaptopScreen laptop;
        Run(0.1f);
        const engine::Rect card = on_screen::Laid("UICanvas/InstructionCard");
        const engine::Rect panel = on_screen::Laid(engine::GameObject::Find("TerminalPanel"));
        // The card must start at or beyond the panel's right edge: with a panel at x 20 and 300
        // wide, a card at 320 passes and one at 319 fails.
        EXPECT_GE(card.x, panel.x + panel.width) << "the card's left edge lies under the set-up panel";
    }
    engine::HeadlessInput::Scroll(1);
    Run(0.3f);
    EXPECT_EQ(CardName(), "Orbit");
    // A level drag, 600 to the right with y unchanged; the sight check after it shows that the
    // turn keeps all three pieces on screen.
    engine::HeadlessInput::Drag({700, 600}, {1300, 600}, 10);
    Run(1.5f);
    EXPECT_EQ(CardName(), "SetOut");
    EXPECT_TRUE(benchInSight()) << "the camera stays where the student turned it, off the bench";
    Click("UICanvas/InstructionCard/CardNext");
    EXPECT_EQ(CardName(), "PlugKey");
    Press(kBench + "Key/KeyGrip");
    EXPECT_EQ(CardName(), "Diagram");
    // Each control frees the next and moves the cards on by one.
    struct Step {
        // The names are looked up in the scene, so their spelling must match it exactly. Each
        // row's next is the following row's button: VoltageBtn is seen locked in the first row and
        // free in the second.
        const char* button;
        const char* next;
        const char* card;
    } chain[] = {{"CirCutDiagramBtn", "VoltageBtn", "Voltage"},
                 {"VoltageBtn", "TempratureBtn", "Temperature"},
                 {"TempratureBtn", "ResistanceWireBtn", "Wire"},
                 {"ResistanceWireBtn", "RehostatButton", "Rheostat"},
                 {"RehostatButton", "TakeReadingBtn", "TakeReading"},
                 {"TakeReadingBtn", "CalculateBtn", "Calculate"}};
    for (const auto& s : chain) {
        EXPECT_TRUE(Interactable(kMain + s.button)) << s.button;
        EXPECT_FALSE(Interactable(kMain + s.next)) << s.next;
        Click(kMain + s.button);
        // A used button locks itself, so a second press cannot move the cards on again.
        EXPECT_FALSE(Interactable(kMain + s.button)) << s.button;
        EXPECT_EQ(CardName(), s.card) << s.button;
        EXPECT_FALSE(engine::testkit::Shown(kMain + "VoltageHolder")) << "the tour's presses open no panel";
    }
    // Pressed outside the loop because it frees no further control of this bench: it ends the
    // chain and gives the reset back.
    Click(kMain + "CalculateBtn");
    EXPECT_EQ(CardName(), "OpenBridge");
    EXPECT_TRUE(Interactable("UICanvas/ResetButton"));
    // The metre bridge: the key frees the diagram; then each control frees the next (the jockey
    // its slider) and moves the cards on once; nothing opens and the swap swaps nothing.
    Click("UICanvas/TabBar/1.2");
    Run(1.2f);
    // The bridge keeps its own instance and flag, apart from the Tab_Instruction one read for the
    // first bench.
    ASSERT_TRUE(CurrentElectricity::Tab2_Instriction::instance->isInstruction);
    EXPECT_FALSE(Interactable("UICanvas/ResetButton"));
    EXPECT_EQ(CardName(), "BridgeKey");
    // "(Clone)" is part of the object's name, so the lookup needs it.
    const std::string bridgeUI = "UICanvas/Panel1.2/BridgePanel(Clone)/";
    // The card is read whole at the bench: no panel of the bench stands over it, nor the controls hint.
    auto cardClear = [&](const std::string& card) {
        on_screen::LaptopScreen laptop;
        const engine::Rect box = on_screen::Laid("UICanvas/InstructionCard");
        for (const std::string& panel : {bridgeUI + "ResistanceBoxPanel", bridgeUI + "PositionSlider",
                                         bridgeUI + "SupplyPanel", std::string("UICanvas/ControlsHint")})
            if (engine::testkit::Shown(panel)) {
                // Only panels shown at that moment are measured; a hidden one may share the card's
                // place.
                EXPECT_FALSE(box.Overlaps(on_screen::Laid(panel))) << panel << " covers the card " << card;
            }
    };
    cardClear("BridgeKey");
    const std::string bridge = "Experiments/1.2/BridgeBench(Clone)/";
    // ResistivityButton is checked only here, as no step below frees or presses it.
    for (const char* b : {"ShowCircutDiagran", "JockeyPosition", "VoltageSupply", "BridgeCalculate", "SeriesButton",
                          "ParallelButton", "ShiftComponents", "ResistivityButton"})
        EXPECT_FALSE(Interactable(bridgeUI + b)) << b << " waits its turn";
    Press(bridge + "BridgeKey/BridgeKeyGrip");
    EXPECT_EQ(CardName(), "BridgeDiagram");
    // Runs past the key's 2 s, so a timer that freed the supply by itself would be caught.
    Run(2.2f);
    EXPECT_FALSE(Interactable(bridgeUI + "VoltageSupply")) << "the key's 2 s do not skip the diagram";
    struct BridgeStep {
        const char* press;  // a 3D part to press first (the jockey), or null
        const char* button;
        // Null where no button is freed by the press: after VoltageSupply the jockey comes next,
        // and ParallelButton is the last.
        const char* next;
        const char* card;
    } steps[] = {{nullptr, "ShowCircutDiagran", "VoltageSupply", "BridgeSupply"},
                 {nullptr, "VoltageSupply", nullptr, "BridgeJockey"},
                 {"Jockey/JockeyGrip", "JockeyPosition", "BridgeCalculate", "BridgeCalculate"},
                 {nullptr, "BridgeCalculate", "ShiftComponents", "BridgeSwap"},
                 {nullptr, "ShiftComponents", "SeriesButton", "BridgeSeries"},
                 {nullptr, "SeriesButton", "ParallelButton", "BridgeParallel"},
                 {nullptr, "ParallelButton", nullptr, "TourEnd"}};
    for (const auto& s : steps) {
        if (s.press) {
            // The grip comes before the button check because it frees JockeyPosition. This row
            // therefore moves two cards: BridgeJockey to BridgeSlider, then to BridgeCalculate.
            Press(bridge + s.press);
            EXPECT_EQ(CardName(), std::string("BridgeSlider"));
        }
        EXPECT_TRUE(Interactable(bridgeUI + s.button)) << s.button;
        if (s.next) { EXPECT_FALSE(Interactable(bridgeUI + s.next)) << s.next; }
        Click(bridgeUI + s.button);
        EXPECT_FALSE(Interactable(bridgeUI + s.button)) << s.button;
        EXPECT_EQ(CardName(), s.card) << s.button;
        cardClear(s.card);
    }
    // Looked at once after the loop, so it finds a panel left open by any of the steps.
    EXPECT_FALSE(engine::testkit::Shown(bridgeUI + "CircutImage")) << "the tour's presses open no panel";
    EXPECT_FALSE(engine::testkit::Shown(bridgeUI + "BridgeResistancePanel"));
    // ShiftComponents was pressed once, so a real swap would show here; two would have cancelled
    // out.
    EXPECT_TRUE(CurrentElectricity::MeterBridge_Controller::instance->boxInLeftGap) << "the swap swapped nothing";
    EXPECT_TRUE(Interactable("UICanvas/ResetButton"));
}

}  // namespace
}  // namespace elec_test
