// The guided tour of the current electricity lab: the cards in their order, the bench opened past
// the camera cards in instruction mode, its controls freed one at a time, the cards moved on once
// by each.
#include "engine/input/HeadlessInput.h"
#include "engine/ui/Button.h"
#include "experiments/physics/current_electricity/Tab_Instruction.h"
#include "tests/experiments/physics/current_electricity/ElecLab.h"

namespace elec_test {
namespace {

bool Interactable(const std::string& path) { return Obj(path)->GetComponent<engine::Button>()->interactable; }

TEST_F(ElecLab, TheBenchOpenedOutsideTheTourIsNotInInstructionMode) {
    OpenBench();
    EXPECT_FALSE(CurrentElectricity::Tab_Instruction::instance->isInstruction);
    EXPECT_TRUE(Interactable("UICanvas/ResetButton"));
}

TEST_F(ElecLab, TheTourTakesTheCameraThenTheBenchControlByControl) {
    Click("UICanvas/TourButton");
    Run(0.3f);
    EXPECT_EQ(CardName(), "Welcome");
    Click("UICanvas/InstructionCard/CardNext");
    EXPECT_EQ(CardName(), "LeftView");
    Click("UICanvas/LeftViewButton");
    Run(1.2f);
    EXPECT_EQ(CardName(), "FrontView");
    Click("UICanvas/FrontViewButton");
    Run(1.2f);
    EXPECT_EQ(CardName(), "Zoom");
    engine::HeadlessInput::Scroll(1);
    Run(0.3f);
    EXPECT_EQ(CardName(), "Orbit");
    engine::HeadlessInput::Drag({700, 600}, {1300, 600}, 10);
    Run(0.5f);
    EXPECT_EQ(CardName(), "OpenBench");
    OpenBench();
    ASSERT_TRUE(CurrentElectricity::Tab_Instruction::instance->isInstruction);
    EXPECT_FALSE(Interactable("UICanvas/ResetButton")) << "the reset waits for the end of the chain";
    EXPECT_EQ(CardName(), "SetOut");
    Click("UICanvas/InstructionCard/CardNext");
    EXPECT_EQ(CardName(), "PlugKey");
    Press(kBench + "Key/KeyGrip");
    EXPECT_EQ(CardName(), "Diagram");
    // Each control frees the next and moves the cards on by one.
    struct Step {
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
        EXPECT_FALSE(Interactable(kMain + s.button)) << s.button;
        EXPECT_EQ(CardName(), s.card) << s.button;
        EXPECT_FALSE(engine::testkit::Shown(kMain + "VoltageHolder")) << "the tour's presses open no panel";
    }
    Click(kMain + "CalculateBtn");
    EXPECT_EQ(CardName(), "TourEnd");
    EXPECT_TRUE(Interactable("UICanvas/ResetButton"));
}

}  // namespace
}  // namespace elec_test
