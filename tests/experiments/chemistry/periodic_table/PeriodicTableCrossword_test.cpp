// The periodic table's crossword and guided tour, headless on the lab's own scene: squares clicked
// and names typed as the student does, the grid's letters, colours and clues, the completion, Start
// again and Back; the tour's cards moved on by the student's own gestures.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/chemistry/periodic_table/CrosswordData.h"
#include "experiments/chemistry/periodic_table/ElementPeriodic.h"
#include "experiments/chemistry/periodic_table/JigsawPeriodicTable.h"
#include "experiments/chemistry/periodic_table/UIManager.h"
#include "framework/instructions/InstructionsManager.h"
#include "tests/experiments/chemistry/periodic_table/PeriodicTableLab.h"

namespace {

using engine::GameObject;
using engine::RectTransformUtility;
using engine::testkit::Any;
using engine::testkit::Click;
using engine::testkit::Shown;
using engine::testkit::TextOf;
using engine::testkit::Type;
using PeriodicTable::CrosswordData;

const std::string kCross = "ModuleCanvas/Crossword/";
const std::string kDown = kCross + "DownPanel/DownAnswer";
const std::string kAcross = kCross + "AcrossPanel/AcrossAnswer";

bool Near(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

struct TableLab : periodic_table_test::PeriodicTableLab {
    void SetUp() override { Load(); }
    engine::Color ColourOf(const std::string& path) { return Any(path)->GetComponent<engine::Image>()->color; }
    std::string Letter(const std::string& cell) {
        return Any(kCross + "Grid/" + cell)->GetComponent<engine::InputField>()->text();
    }
    void Select(const std::string& cell) {
        Click(world, kCross + "Grid/" + cell);
        world.RunFor(0.1f);
    }
    // The cells of the grid painted as lit.
    std::vector<std::string> Lit() {
        std::vector<std::string> lit;
        for (auto& cell : CrosswordData::instance->Elements)
            if (Near(cell->GetComponent<engine::Image>()->color, CrosswordData::kLit)) lit.push_back(cell->name);
        return lit;
    }
};

struct Crossword : TableLab {
    CrosswordData* crossword = nullptr;
    void SetUp() override {
        TableLab::SetUp();
        Click(world, "Canvas/MenuControls/CrosswordButton");
        world.Step();
        crossword = CrosswordData::instance.get();
        ASSERT_NE(crossword, nullptr);
    }
};

TEST_F(Crossword, ASquareLightsItsWordsAndShowsTheirCluesAndTheFocusGoesToTheAnswer) {
    EXPECT_TRUE(Shown(kCross + "Placeholder"));
    EXPECT_FALSE(Shown("Canvas/MenuControls/JigsawButton"));
    struct Case {
        const char* cell;
        bool down, across;
        const char* downClue;
        const char* acrossClue;
        size_t lit;
    } cases[] = {
        {"1_S_D", true, false, "fizzes and darts about on water", "", 6},        // one word, down
        {"6_E_A", false, true, "", "liquid at room temperature", 7},             // one word, across
        {"1_M_D", true, true, "fizzes and darts about on water", "liquid at room temperature", 12},  // a crossing
        {"7_N_D", true, true, "Diamond and graphite", "glows red in advertising signs", 9},
    };
    for (const Case& c : cases) {
        Select(c.cell);
        EXPECT_FALSE(Shown(kCross + "Placeholder")) << c.cell;
        EXPECT_EQ(Shown(kCross + "DownPanel"), c.down) << c.cell;
        EXPECT_EQ(Shown(kCross + "AcrossPanel"), c.across) << c.cell;
        if (c.down) {
            EXPECT_NE(TextOf(kCross + "DownPanel/DownClue").find(c.downClue), std::string::npos) << c.cell;
        }
        if (c.across) {
            EXPECT_NE(TextOf(kCross + "AcrossPanel/AcrossClue").find(c.acrossClue), std::string::npos) << c.cell;
        }
        EXPECT_EQ(Lit().size(), c.lit) << c.cell;
        // The keyboard goes to the first word's answer, so the student types at once.
        auto* focus = Any(c.down ? kDown : kAcross)->GetComponent<engine::InputField>();
        EXPECT_TRUE(focus->isFocused()) << c.cell;
    }
    // A blocked square takes no click and keeps the last selection.
    auto* blocked = Any(kCross + "Grid/Empty_0_0")->GetComponent<engine::InputField>();
    EXPECT_FALSE(blocked->interactable);
    crossword->TaskOnClick(blocked->gameObject());
    EXPECT_EQ(Lit().size(), 9u);
}

TEST_F(Crossword, ATypedNameTurnsGreenOnlyWhenItIsTheWordAndSubmitWritesItsLettersInSmallLetters) {
    Select("1_S_D");
    struct Case {
        const char* typed;
        bool right;
    } cases[] = {{"potassium", false}, {"sodiu", false}, {"Sodium", true}, {"SODIUM", true}, {"", false}};
    for (const Case& c : cases) {
        auto* field = Any(kDown)->GetComponent<engine::InputField>();
        field->set_text(c.typed);
        EXPECT_TRUE(Near(ColourOf(kDown), c.right ? CrosswordData::kRight : CrosswordData::kWrong)) << c.typed;
        EXPECT_EQ(crossword->resultString, c.right ? "right" : "wrong") << c.typed;
    }
    // A red answer writes nothing.
    Click(world, kCross + "Submit");
    EXPECT_EQ(Letter("1_S_D"), "");

    Type(world, kDown, "Sodium");
    EXPECT_EQ(crossword->linesDown.size(), 6u);
    Click(world, kCross + "Submit");
    const char* cells[] = {"1_S_D", "1_O_D", "1_D_D", "1_I_D", "1_U_D", "1_M_D"};
    std::string word;
    for (const char* cell : cells) word += Letter(cell);
    EXPECT_EQ(word, "sodium");
    // A crossing square's across word uses the second field; the letters of the first answer are not
    // carried into the next one.
    Select("1_M_D");
    EXPECT_TRUE(crossword->linesDown.empty());
    Type(world, kAcross, "mercury");
    Type(world, kDown, "sodium");
    EXPECT_EQ(crossword->linesAcross.size(), 7u);
    EXPECT_EQ(crossword->linesDown.size(), 6u);
    Click(world, kCross + "Submit");
    EXPECT_EQ(Letter("6_Y_A"), "y");
    EXPECT_EQ(Letter("1_M_D"), "m");
}

TEST_F(Crossword, TheWholeGridFilledShowsTheCompletionFiveSecondsLaterAndStartAgainEmptiesIt) {
    // The first square of each word, and the field its word is typed in.
    struct Word {
        const char* cell;
        const char* name;
        bool down;
    } words[] = {{"1_S_D", "sodium", true}, {"2_G_D", "gold", true},     {"3_I_A", "iron", false},
                 {"2_L_D", "lithium", false}, {"5_T_D", "tin", true},     {"1_M_D", "mercury", false},
                 {"7_C_D", "carbon", true},   {"8_A_A", "argon", false},  {"7_N_D", "neon", false}};
    for (const Word& w : words) {
        EXPECT_FALSE(Shown(kCross + "Complete")) << w.name;
        Select(w.cell);
        Type(world, w.down ? kDown : kAcross, w.name);
        Click(world, kCross + "Submit");
    }
    for (auto& cell : crossword->Elements)
        EXPECT_EQ(cell->GetComponent<engine::InputField>()->text(),
                  std::string(1, cell->GetComponent<PeriodicTable::GridElement>()->alphabetElement[0]))
            << cell->name;
    world.RunFor(4.5f);
    EXPECT_FALSE(Shown(kCross + "Complete"));
    world.RunFor(0.7f);
    EXPECT_TRUE(Shown(kCross + "Complete"));

    // Submitted again and started again before the 5 s are up: the completion does not come back.
    Click(world, kCross + "Submit");
    Click(world, kCross + "StartAgain");
    world.RunFor(6);
    EXPECT_FALSE(Shown(kCross + "Complete"));
    EXPECT_TRUE(Shown(kCross + "Placeholder"));
    EXPECT_FALSE(Shown(kCross + "DownPanel"));
    EXPECT_TRUE(Lit().empty());
    for (auto& cell : crossword->Elements) EXPECT_EQ(cell->GetComponent<engine::InputField>()->text(), "");
}

TEST_F(Crossword, TheCluesListShowsEachClueOnceByNumberHowEverOftenItIsOpened) {
    Click(world, kCross + "AllClues");
    Click(world, kCross + "CluePanel/CloseClues");
    Click(world, kCross + "AllClues");
    EXPECT_TRUE(Shown(kCross + "CluePanel"));
    const std::string list = TextOf(kCross + "CluePanel/ClueList");
    EXPECT_EQ(list.find("1. A soft metal"), 0u);
    EXPECT_NE(list.find("- down\n\n2. A yellow metal"), std::string::npos);
    EXPECT_NE(list.find("9. The noble gas that glows red in advertising signs. - across\n\n"), std::string::npos);
    EXPECT_EQ(list.find("1. A soft metal", 1), std::string::npos);
    // Choosing a square puts the list away.
    Select("3_I_A");
    EXPECT_FALSE(Shown(kCross + "CluePanel"));
}

TEST_F(Crossword, StartAgainAndBackActOnTheOpenModuleOnly) {
    Select("1_S_D");
    Type(world, kDown, "sodium");
    Click(world, kCross + "Submit");
    Click(world, kCross + "BackToTable");
    EXPECT_FALSE(Shown(kCross));
    EXPECT_TRUE(PeriodicTable::UIManager::instance->isMenuScreen);
    EXPECT_TRUE(Shown("Canvas/MenuControls/CrosswordButton"));
    // Start again in the jigsaw leaves the crossword's letters; the crossword keeps them on its return.
    Click(world, "Canvas/MenuControls/JigsawButton");
    Click(world, "ModuleCanvas/Jigsaw/StartAgain");
    Click(world, "ModuleCanvas/Jigsaw/BackToTable");
    Click(world, "Canvas/MenuControls/CrosswordButton");
    EXPECT_EQ(Letter("1_S_D"), "s");
    EXPECT_FALSE(Shown("ModuleCanvas/Jigsaw"));
    // A press on the table does nothing while the crossword is open.
    Any("PeriodicTable/Cards/Iron/Card")->GetComponent<PeriodicTable::ElementPeriodic>()->OnMouseDown();
    world.RunFor(1.5f);
    EXPECT_EQ(PeriodicTable::ElementPeriodic::ActiveElement(), nullptr);
}

// The tour's cards, each moved on by what the student does.
TEST_F(TableLab, TheGuidedTourWalksTheTableTheJigsawAndTheCrosswordByTheStudentsGestures) {
    auto* tour = Any("InstructionsManager")->GetComponent<framework::InstructionsManager>();
    ASSERT_NE(tour, nullptr);
    EXPECT_FALSE(Shown("TourCanvas/TourCard"));
    PeriodicTable::JigsawPeriodicTable::Seed(5);
    auto placeAsked = [&] {
        auto* jigsaw = PeriodicTable::JigsawPeriodicTable::instance.get();
        const std::string board = "ModuleCanvas/Jigsaw/JigsawPanel/Board/";
        const std::string asked = jigsaw->questionName;
        ASSERT_TRUE(engine::UiTestDriver::DragUITo(Any(board + "Pieces/" + asked), Any(board + "Slots/" + asked), 10,
                                                   [&] { world.Step(); }));
    };
    struct Step {
        const char* card;  // words of the card showing before the gesture
        std::function<void()> gesture;
    } steps[] = {
        {"walks you through the table", [&] { Click(world, "TourCanvas/TourCard/GuideNext"); }},
        {"Click Hydrogen (H)",
         [&] {
             engine::testkit::PressPart(world, "PeriodicTable/Cards/Helium/Card");  // not the one asked
             world.RunFor(1.5f);
             EXPECT_EQ(tour->instructionCounter, 1);
             Click(world, "CardCanvas/ElementCard/CloseCard");
             world.RunFor(2);
             engine::testkit::PressPart(world, "PeriodicTable/Cards/Hydrogen/Card");
             world.RunFor(1.5f);
         }},
        {"then press Close", [&] { Click(world, "CardCanvas/ElementCard/CloseCard"); world.RunFor(2); }},
        {"Press Jigsaw", [&] { Click(world, "Canvas/MenuControls/JigsawButton"); }},
        {"Drag the piece the question names", placeAsked},
        {"Press Back to the table", [&] { Click(world, "ModuleCanvas/Jigsaw/BackToTable"); }},
        {"Press Crossword", [&] { Click(world, "Canvas/MenuControls/CrosswordButton"); }},
        {"Click a white square", [&] { Select("9_E_A"); }},
        {"Type the element's name",
         [&] {
             Type(world, kAcross, "argon");  // wrong: the card stays
             EXPECT_EQ(tour->instructionCounter, 8);
             Type(world, kAcross, "neon");
         }},
        {"Press Submit", [&] { Click(world, kCross + "Submit"); }},
        {"Fill the rest of the grid", nullptr},
    };
    Click(world, "Canvas/MenuControls/TourButton");
    EXPECT_FALSE(Shown("Canvas/MenuControls/TourButton"));
    for (size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(tour->instructionCounter, static_cast<int>(i));
        ASSERT_TRUE(Shown("TourCanvas/TourCard")) << i;
        EXPECT_NE(TextOf("TourCanvas/TourCard/GuideText").find(steps[i].card), std::string::npos)
            << i << ": " << TextOf("TourCanvas/TourCard/GuideText");
        // Only the welcome and the closing card offer Next; every card between asks for a doing.
        const bool offersNext = i == 0 || i + 1 == std::size(steps);
        EXPECT_EQ(Shown("TourCanvas/TourCard/GuideNext"), offersNext) << steps[i].card;
        // The card covers nothing the student reads or drags: the line that says how to play the
        // jigsaw or the crossword (a card stood over it, its ends showing either side), the pieces
        // in the tray, the grid.
        const engine::Rect card = RectTransformUtility::ScreenRect(Any("TourCanvas/TourCard")->transform());
        std::vector<std::string> under = {"ModuleCanvas/Jigsaw/JigsawPanel/JigsawHow",
                                          "ModuleCanvas/Crossword/CrosswordHow", kCross + "Grid"};
        for (engine::Transform* piece :
             Any("ModuleCanvas/Jigsaw/JigsawPanel/Board/Pieces")->transform()->children())
            under.push_back("ModuleCanvas/Jigsaw/JigsawPanel/Board/Pieces/" + piece->gameObject()->name);
        for (const std::string& path : under)
            if (Shown(path)) {
                EXPECT_FALSE(card.Overlaps(RectTransformUtility::ScreenRect(Any(path)->transform())))
                    << steps[i].card << ": the card over " << path;
            }
        if (steps[i].gesture) steps[i].gesture();
    }
    EXPECT_EQ(Letter("9_E_A"), "e");
    EXPECT_TRUE(Shown("TourCanvas/TourCard/ExitTour"));
}

// A restless student waits on a card that asks for a doing, looking for a Next, then presses a way
// off elsewhere: there is no Next, the way off is greyed, and the tour stays on that card, with the
// screen as it was, until the student does what it asks (Next used to walk past "Click Hydrogen",
// "Click a white square" and "Type the element's name"; Back at "Drag the piece" left the student
// at the table under a card nothing there could move on).
TEST_F(TableLab, ACardThatAsksForADoingOffersNoNextAndWaitsForIt) {
    auto* tour = Any("InstructionsManager")->GetComponent<framework::InstructionsManager>();
    ASSERT_NE(tour, nullptr);
    PeriodicTable::JigsawPeriodicTable::Seed(3);
    Click(world, "Canvas/MenuControls/TourButton");
    Click(world, "TourCanvas/TourCard/GuideNext");
    struct Step {
        const char* card;    // words of the card the student waits on
        const char* stays;   // what stays shown while the card waits
        const char* wayOff;  // a control of the screen the card does not ask for ("" for none)
        std::function<void()> doing;
    } steps[] = {
        {"Click Hydrogen (H)", "Canvas/MenuControls", "Canvas/MenuControls/JigsawButton",
         [&] {
             engine::testkit::PressPart(world, "PeriodicTable/Cards/Hydrogen/Card");
             world.RunFor(1.5f);
         }},
        {"then press Close", "CardCanvas/ElementCard", "",
         [&] {
             Click(world, "CardCanvas/ElementCard/CloseCard");
             world.RunFor(2);
         }},
        {"Press Jigsaw", "Canvas/MenuControls", "Canvas/MenuControls/CrosswordButton",
         [&] { Click(world, "Canvas/MenuControls/JigsawButton"); }},
        {"Drag the piece the question names", "ModuleCanvas/Jigsaw", "ModuleCanvas/Jigsaw/BackToTable",
         [&] {
             const std::string board = "ModuleCanvas/Jigsaw/JigsawPanel/Board/";
             const std::string asked = PeriodicTable::JigsawPeriodicTable::instance->questionName;
             ASSERT_TRUE(engine::UiTestDriver::DragUITo(
                 Any(board + "Pieces/" + asked), Any(board + "Slots/" + asked), 10, [&] { world.Step(); }));
         }},
        {"Press Back to the table", "ModuleCanvas/Jigsaw", "",
         [&] { Click(world, "ModuleCanvas/Jigsaw/BackToTable"); }},
        {"Press Crossword", "Canvas/MenuControls", "Canvas/MenuControls/JigsawButton",
         [&] { Click(world, "Canvas/MenuControls/CrosswordButton"); }},
        {"Click a white square", "ModuleCanvas/Crossword", "ModuleCanvas/Crossword/BackToTable",
         [&] { Select("1_S_D"); }},
        {"Type the element's name", "ModuleCanvas/Crossword", "ModuleCanvas/Crossword/BackToTable",
         [&] { Type(world, kDown, "sodium"); }},
        {"Press Submit", "ModuleCanvas/Crossword", "", [&] { Click(world, kCross + "Submit"); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.card);
        ASSERT_NE(TextOf("TourCanvas/TourCard/GuideText").find(s.card), std::string::npos)
            << TextOf("TourCanvas/TourCard/GuideText");
        const int at = tour->instructionCounter;
        EXPECT_FALSE(Shown("TourCanvas/TourCard/GuideNext")) << "no Next to walk past the task";
        EXPECT_TRUE(Shown("TourCanvas/TourCard/ExitTour")) << "the way out stays";
        world.RunFor(5);
        if (*s.wayOff) {
            Click(world, s.wayOff);
            world.RunFor(1);
        }
        EXPECT_EQ(tour->instructionCounter, at) << "the card waits";
        EXPECT_TRUE(Shown(s.stays));
        s.doing();
        world.RunFor(0.3f);
        EXPECT_EQ(tour->instructionCounter, at + 1) << "the doing moves it on";
    }
    EXPECT_EQ(Letter("1_S_D"), "s");
    EXPECT_TRUE(Shown("TourCanvas/TourCard/GuideNext")) << "the closing card's Finish";
}

}  // namespace
