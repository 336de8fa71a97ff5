// The guided tour as a student takes it: the card list in the order of the experiments, the
// thiosulphate cards walked by clicks with what each card frees, the iodine clock's steps setting
// their own cards, and the tour's end after its last card.
#include <functional>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "experiments/chemistry/ck/Exp_Object.h"
#include "experiments/chemistry/ck/InteractiveObjectTrigger.h"
#include "experiments/chemistry/ck/IodineClock.h"
#include "experiments/chemistry/ck/IodinePanels.h"
#include "tests/experiments/chemistry/ck/KineticsLab.h"

namespace {

using namespace ck_test;
using engine::GameObject;

const std::string kTabs = "UICanvas/TabBar/TabRow/";
const std::string kNext = "UICanvas/InstructionCard/CardNext";
// Paths with "(Clone)" resolve only while their tab's copy exists. A reset builds the new copy
// under the same name, so these constants stay valid across it.
const std::string kConc = "UICanvas/Panel1.1/ConcPanel(Clone)/";
const std::string kConcBench = "Experiments/1.1/Thiosulphate(Clone)/";
const std::string kTemp = "UICanvas/Panel1.2/TempPanel(Clone)/";
const std::string kTempBench = "Experiments/1.2/1.2.1(Clone)/";
const std::string kReset = "UICanvas/ResetButton";

struct Tour : KineticsLab {
    int Counter() { return Cards()->instructionCounter; }
    void Start() {
        Click("UICanvas/TourButton");
        // Clearing the benches and locking the tabs go with this flag; the tests of the tour's end
        // expect it to be false again.
        ASSERT_TRUE(MainCamera()->instructionstart);
    }
    // The tour to card n, as a bench's jump takes it there.
    void JumpTo(int n) {
        Obj("InstructionsManager")->GetComponent<CK::RevertInstruction>()->ShowNextInstruction_instruction(n);
        world.Step();
    }
    // Long enough for the card's hooks (lead-in, the card's wait) to have acted.
    void Settle() {
        auto* m = Cards();
        // The counter indexes the list unchecked here, so the tour must stand on a real card. A
        // card with a wait of 2 seconds is given 3.2 in all.
        Run(1.2f + m->allInstructions[m->instructionCounter].waitDuration);
    }
    // A press on a part, as the pointer's ray finds it: only while its collider is on.
    void Press(const std::string& path) {
        GameObject* go = Obj(path);
        ASSERT_NE(go, nullptr) << path;
        auto* c = go->GetComponent<engine::Collider>();
        ASSERT_TRUE(c && c->enabled()) << path << " is not awaited";
        // OnMouseDown goes straight to every behaviour on the object, without a ray. The collider
        // check above is therefore what keeps a test from pressing a part the student could not
        // yet press.
        for (auto* b : go->GetComponents<engine::Behaviour>()) b->OnMouseDown();
        world.Step();
    }
    bool UntilCard(int n, float limit = 30) {
        // Waits for exactly this card. A tour that jumps past it runs into the limit and returns
        // false, and one that already stands on it succeeds at once.
        return Until([&] { return Counter() == n; }, limit);
    }
};

// ---- the card list ----------------------------------------------------------------------------

struct Listed {
    // The index into the card list, counted from 0; the text beside it need only occur somewhere
    // in that card's instruction.
    int card;
    const char* sees;
};

// Reads the list without walking it. On the iodine benches a step's card is the bench's first card
// plus the step: 44 + 12 = 56 and 44 + 23 = 67 for iodide ion, 118 + 63 = 181 and 118 + 74 = 192
// for potassium iodide. A card inserted in the middle shifts every later row and these sums with
// it.
TEST_F(Tour, TheCardsRunThroughTheExperimentsInTheOrderOfTheTabs) {
    auto& cards = Cards()->allInstructions;
    // Fatal on purpose: the loop below indexes the list directly and would read past the end of a
    // shorter one.
    ASSERT_EQ(cards.size(), 238u) << "the converter's last card is 237";
    // Where each experiment begins and the cards its benches jump to (step -> card).
    for (Listed l : std::vector<Listed>{
             {1, "Press Concentration"},
             {4, "zoom in on the flasks"},
             {8, "Press Thiosulphate"},
             {9, "thiosulphate cylinder"},
             {12, "Pour 5 ml acid"},
             {13, "Shake flasks"},
             {20, "Press Acid"},
             {21, "thiosulphate jug"},
             {31, "Temperature tab"},
             {34, "stopwatch starts when the acid has run in"},
             {43, "Iodide ion tab"},
             {44, "hydrogen peroxide bottle"},  // iodide ion, step 0
             {52, "flask A to stand it on the magnetic stirrer"},
             {56, "flask A to take it off the stirrer"},  // the stir run's jump to step 12
             {67, "flask B to put it in the cool bath"},  // to step 23
             {78, "flask C to put it in the cool bath"},
             {89, "flask D to put it in the cool bath"},
             {95, "flask E turns blue-black, press Note time"},
             {111, "Show readings"},
             {117, "Potassium iodide tab"},
             {118, "potassium iodide bottle"},  // potassium iodide, step 0
             {128, "flask A to take it off the stirrer"},
             {139, "flask B to take it off the stirrer"},
             {172, "flask E to take it off the stirrer"},
             {181, "flask F turns blue-black, press Note time"},  // the burette's jump to step 63
             {189, "burette"},                                    // to step 71
             {192, "flask G to take it off the stirrer"},         // the note's jump to step 74
             {202, "flask H to take it off the stirrer"},
             {209, "burette"},
             {212, "flask I to take it off the stirrer"},
             {218, "Collision theory tab"},
             {219, "beaker"},
             {222, "Increase"},
             {227, "Catalytic converter tab"},
             {228, "temperature"},
             {232, "Internal View"},
             {234, "first compartment"},
             {237, "whole tour"},
         })
        EXPECT_NE(cards[l.card].instruction.find(l.sees), std::string::npos)
            << "card " << l.card << ": " << cards[l.card].instruction;
    auto* revert = Obj("InstructionsManager")->GetComponent<CK::RevertInstruction>();
    // Both lists are indexed by card number. A list that is too short is skipped rather than
    // reported, so a card past its end would quietly free or show nothing; comparing the lengths
    // catches that.
    EXPECT_EQ(revert->CurrentButton.size(), cards.size());
    EXPECT_EQ(revert->CurrentOB.size(), cards.size());
}

// ---- the thiosulphate cards, walked by clicks ---------------------------------------------------

// One card: what it says, what the student then finds free and locked, and what the student does.
struct Walk {
    // Must equal the counter when the row is reached, so each row's action has to end on the next
    // row's card.
    int card;
    const char* sees;
    // Paths of buttons. An empty list makes no claim: parts on the bench are pressed through their
    // colliders and do not appear here.
    std::vector<std::string> free, locked;
    std::function<void(Tour&)> act;
};

// The click must be what moves the tour: if the counter already stood on the next card, the wait
// would pass without it. A failure returns from this helper only, which is why TakeWalk looks for
// fatal failures after each action.
void ClickTo(Tour& t, const std::string& path, int next) {
    t.Click(path);
    ASSERT_TRUE(t.UntilCard(next)) << path << " left the tour on card " << t.Counter();
}

// As ClickTo, for a part on the bench. The card changes when the part's own action has ended, so
// up to 15 seconds are allowed for it.
void PressTo(Tour& t, const std::string& path, int next) {
    t.Press(path);
    ASSERT_TRUE(t.UntilCard(next, 15)) << path << " left the tour on card " << t.Counter();
}

// The flasks cloud over in time lapse; the student notes each with its bulb, then goes on.
void NoteAll(Tour& t, const std::string& panel, const std::string& notes, int next) {
    // The time lapse and the bulbs sit under different parents, hence two prefixes. The bulbs come
    // after the 7 seconds, when there is something to note, and the lapse is switched off before
    // Next so that it does not run on into the following card.
    t.Click(panel + "TimeLapseOn");
    t.Run(7);
    for (char f : std::string("ABCDE")) t.Click(notes + "Bulb" + f);
    t.Click(panel + "TimeLapseOff");
    ClickTo(t, kNext, next);
}

// Card by card: the card shown, its text, the controls it frees and leaves locked once its hooks
// have acted, then the student's action, which must show the next row's card.
void TakeWalk(Tour& t, std::vector<Walk>& walk) {
    for (Walk& w : walk) {
        // Fatal, because on a wrong card the remaining checks and the action would all be about
        // something else.
        ASSERT_EQ(t.Counter(), w.card);
        // Controls are freed and locked by hooks that act after a delay, so reading them straight
        // after the card change would still show the previous card's state.
        t.Settle();
        EXPECT_NE(t.Card().find(w.sees), std::string::npos) << "card " << w.card << ": " << t.Card();
        // Non-fatal checks, so one run reports every control that is wrong on this card.
        for (const std::string& p : w.free)
            EXPECT_TRUE(Interactable(p)) << "card " << w.card << " frees " << p;
        for (const std::string& p : w.locked)
            EXPECT_FALSE(Interactable(p)) << "card " << w.card << " leaves " << p << " free";
        w.act(t);
        // An assertion that fails inside the action ends only the action. Without this check the
        // loop would go on to rows whose starting card was never reached.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Walks cards 1 to 44 in one unbroken run, through both halves of the concentration tab, the
// temperature tab and the first press of the iodine clock. Lambdas that use the local path strings
// capture them by reference, which holds because the walk is taken before this function returns.
TEST_F(Tour, TheThiosulphateCardsFreeWhatTheyAskForAndMoveOnWithTheStudentsClicks) {
    const std::string na = kConc + "Na/", hcl = kConc + "Hcl/", temp = kTemp + "TempControls/";
    const std::string left = kConc + "SubTabs/Left", right = kConc + "SubTabs/Right";
    const std::string later = kTabs + "1.5", last = kTabs + "1.6";
    std::vector<Walk> walk{
        {1,
         "Press Concentration",
         {kTabs + "1.1"},
         {kTabs + "1.2", later},
         [](Tour& t) { ClickTo(t, kTabs + "1.1", 2); }},
        {2,
         "Left view",
         {"UICanvas/LeftViewButton"},
         {"UICanvas/FrontViewButton", kTabs + "1.2"},
         [](Tour& t) { ClickTo(t, "UICanvas/LeftViewButton", 3); }},
        {3,
         "Front view",
         {"UICanvas/FrontViewButton"},
         {"UICanvas/LeftViewButton"},
         [](Tour& t) { ClickTo(t, "UICanvas/FrontViewButton", 4); }},
        {4, "zoom in on the flasks", {}, {kTabs + "1.2"}, [](Tour& t) { ClickTo(t, kNext, 5); }},
        {5, "turn the camera", {}, {kTabs + "1.2"}, [](Tour& t) { ClickTo(t, kNext, 6); }},
        {6, "tab bar hides", {}, {kReset}, [](Tour& t) { ClickTo(t, kNext, 7); }},
        {7,
         "Press Show tabs",
         {kTabs + "1.1"},
         {kTabs + "1.2", later},
         [](Tour& t) { ClickTo(t, "UICanvas/TabsToggle", 8); }},
        {8, "Press Thiosulphate", {left}, {right}, [&](Tour& t) { ClickTo(t, left, 9); }},
        {9,
         "thiosulphate cylinder",
         {},
         {left, right},
         [](Tour& t) { PressTo(t, kConcBench + "1.1.1/ThiosulphateCylinder", 10); }},
        {10, "water cylinder", {}, {}, [](Tour& t) { PressTo(t, kConcBench + "1.1.1/WaterCylinder", 11); }},
        {11, "acid bottle", {}, {}, [](Tour& t) { PressTo(t, kConcBench + "1.1.1/AcidBottle", 12); }},
        {12,
         "Pour 5 ml acid",
         {na + "NaActions/Pour"},
         {na + "NaActions/Shake"},
         [&](Tour& t) { ClickTo(t, na + "NaActions/Pour", 13); }},
        {13,
         "Shake flasks",
         {na + "NaActions/Shake"},
         {na + "NaActions/Pour"},
         [&](Tour& t) { ClickTo(t, na + "NaActions/Shake", 14); }},
        {14,
         "again",
         {na + "NaActions/Pour"},
         {na + "NaActions/Shake"},
         [&](Tour& t) { ClickTo(t, na + "NaActions/Pour", 15); }},
        {15,
         "bulb",
         {},
         {na + "NaActions/Pour", na + "NaActions/Shake", na + "ShowReading"},
         [&](Tour& t) { NoteAll(t, kConc, na + "NaNoteTime/", 16); }},
        {16,
         "Show readings",
         {na + "ShowReading"},
         {na + "PlotGraph"},
         [&](Tour& t) { ClickTo(t, na + "ShowReading", 17); }},
        {17, "expected ones", {}, {na + "ShowReading"}, [](Tour& t) { ClickTo(t, kNext, 18); }},
        {18, "Plot graph", {na + "PlotGraph"}, {kReset}, [&](Tour& t) { ClickTo(t, na + "PlotGraph", 19); }},
        {19, "Press Reset", {kReset}, {na + "PlotGraph"}, [](Tour& t) { ClickTo(t, kReset, 20); }},
        {20, "Press Acid", {right}, {left, kReset}, [&](Tour& t) { ClickTo(t, right, 21); }},
        {21,
         "thiosulphate jug",
         {},
         {left, right},
         [](Tour& t) { PressTo(t, kConcBench + "1.1.2/ThiosulphateJug", 22); }},
        {22, "acid bottle", {}, {}, [](Tour& t) { PressTo(t, kConcBench + "1.1.2/AcidBottle", 23); }},
        {23,
         "Pour 5 ml acid",
         {hcl + "HclActions/Pour"},
         {hcl + "HclActions/Shake"},
         [&](Tour& t) { ClickTo(t, hcl + "HclActions/Pour", 24); }},
        {24,
         "Shake flasks",
         {hcl + "HclActions/Shake"},
         {hcl + "HclActions/Pour"},
         [&](Tour& t) { ClickTo(t, hcl + "HclActions/Shake", 25); }},
        {25,
         "empty the burettes",
         {hcl + "HclActions/Pour"},
         {hcl + "HclActions/Shake"},
         [&](Tour& t) { ClickTo(t, hcl + "HclActions/Pour", 26); }},
        {26,
         "bulb",
         {},
         {hcl + "HclActions/Pour", hcl + "HclActions/Shake"},
         [&](Tour& t) { NoteAll(t, kConc, hcl + "HclNoteTime/", 27); }},
        {27,
         "Show readings",
         {hcl + "ShowReading"},
         {},
         [&](Tour& t) { ClickTo(t, hcl + "ShowReading", 28); }},
        {28, "more acid", {}, {hcl + "ShowReading"}, [](Tour& t) { ClickTo(t, kNext, 29); }},
        {29,
         "Plot graph",
         {hcl + "PlotGraph"},
         {kReset},
         [&](Tour& t) { ClickTo(t, hcl + "PlotGraph", 30); }},
        {30, "Press Reset", {kReset}, {hcl + "PlotGraph"}, [](Tour& t) { ClickTo(t, kReset, 31); }},
        {31,
         "Temperature tab",
         {kTabs + "1.2"},
         {kReset, kTabs + "1.3"},
         [](Tour& t) { ClickTo(t, kTabs + "1.2", 32); }},
        // The temperature tab's press freed none of the others.
        {32,
         "thiosulphate jug",
         {},
         {kTabs + "1.1", kTabs + "1.2", kTabs + "1.3", later, last},
         [](Tour& t) { PressTo(t, kTempBench + "ThiosulphateJug", 33); }},
        // The engine's own jump: the acid bottle's end shows the pour's card.
        {33, "acid bottle", {}, {}, [](Tour& t) { PressTo(t, kTempBench + "AcidBottle", 34); }},
        {34,
         "Pour 5 ml acid",
         {temp + "TempControlsActions/Pour"},
         {},
         [&](Tour& t) { ClickTo(t, temp + "TempControlsActions/Pour", 35); }},
        {35,
         "glass rod",
         {temp + "TempControlsActions/Shake"},
         {temp + "TempControlsActions/Pour"},
         [&](Tour& t) { ClickTo(t, temp + "TempControlsActions/Shake", 36); }},
        {36,
         "empty the burettes",
         {temp + "TempControlsActions/Pour"},
         {temp + "TempControlsActions/Shake"},
         [&](Tour& t) { ClickTo(t, temp + "TempControlsActions/Pour", 37); }},
        {37,
         "bulb",
         {},
         {temp + "TempControlsActions/Pour", temp + "TempControlsActions/Shake"},
         [&](Tour& t) { NoteAll(t, kTemp, temp + "TempControlsNoteTime/", 38); }},
        {38,
         "Show readings",
         {temp + "ShowReading"},
         {},
         [&](Tour& t) { ClickTo(t, temp + "ShowReading", 39); }},
        {39, "warmer", {}, {temp + "ShowReading"}, [](Tour& t) { ClickTo(t, kNext, 40); }},
        {40,
         "Plot graph",
         {temp + "PlotGraph"},
         {kReset},
         [&](Tour& t) { ClickTo(t, temp + "PlotGraph", 41); }},
        {41, "Press Reset", {kReset}, {temp + "PlotGraph"}, [](Tour& t) { ClickTo(t, kReset, 42); }},
        {42,
         "iodine clock comes next",
         {},
         {kReset, kTabs + "1.1", kTabs + "1.4"},
         [](Tour& t) { ClickTo(t, kNext, 43); }},
        {43,
         "Iodide ion tab",
         {kTabs + "1.3"},
         {kTabs + "1.1", kTabs + "1.4", later},
         [](Tour& t) { ClickTo(t, kTabs + "1.3", 44); }},
        {44,
         "hydrogen peroxide",
         {},
         {kTabs + "1.3", later, last},
         [](Tour& t) { PressTo(t, "Experiments/1.3/IodideIon(Clone)/IodideIonClock/H2O2Bottle", 45); }},
    };
    Start();
    // Skips the welcome card 0, which asks only for Next.
    JumpTo(1);
    TakeWalk(*this, walk);
    // TakeWalk's fatal failures do not end this test by themselves, and the checks below mean
    // nothing on a walk cut short.
    if (HasFatalFailure()) return;
    EXPECT_EQ(Counter(), 45);
    // The last reset took the temperature graph away with its bench: the iodine bench is in view.
    EXPECT_EQ(Obj("UICanvas/GraphPanel")->transform()->localScale.x, 0);
}

// Takes the last two tabs, cards 218 to 237, without the iodine cards before them. That works
// because each tab press builds its own bench.
TEST_F(Tour, TheCollisionAndConverterCardsFreeWhatTheyAskForAndTheirJumpsLandInOrder) {
    const std::string panel = "Experiments/1.5/CollisionTheory(Clone)/Screen/CollisionPanel/";
    const std::string beaker = "Experiments/1.5/CollisionTheory(Clone)/CollisionBench/Beaker";
    const std::string conv = "Experiments/1.6/CatalyticConverter(Clone)/Screen/ConverterPanel/";
    const std::string choices = conv + "Choices/",
                      inside = "Experiments/1.6/CatalyticConverter(Clone)/ConverterBench/Inside/";
    std::vector<Walk> walk{
        {218,
         "Collision theory tab",
         {kTabs + "1.5"},
         {kTabs + "1.6"},
         [](Tour& t) { ClickTo(t, kTabs + "1.5", 219); }},
        {219,
         "beaker",
         {},
         {panel + "Run", kTabs + "1.5", kTabs + "1.6"},
         [&](Tour& t) { PressTo(t, beaker, 220); }},
        {220,
         "Press Run",
         {panel + "Run"},
         {panel + "Case2"},
         [&](Tour& t) {
             // This passes simulated time; the panel's Run button is the click after it. Card 224
             // does the same for the second run, at the raised concentration.
             t.Run(4);
             ClickTo(t, panel + "Run", 221);
         }},
        {221,
         "Choose Concentration",
         {panel + "Case2"},
         {},
         [&](Tour& t) { ClickTo(t, panel + "Case2", 222); }},
        {222,
         "Press Increase",
         {panel + "Increase"},
         {panel + "Case2", panel + "Decrease"},
         [&](Tour& t) { ClickTo(t, panel + "Increase", 223); }},
        {223, "beaker", {}, {panel + "Run", panel + "Increase"}, [&](Tour& t) { PressTo(t, beaker, 224); }},
        {224,
         "compare its rate",
         {panel + "Run"},
         {},
         [&](Tour& t) {
             t.Run(4);
             ClickTo(t, panel + "Run", 225);
         }},
        {225, "Compare the two bars", {}, {panel + "Run", kReset}, [](Tour& t) { ClickTo(t, kNext, 226); }},
        {226, "Press Reset", {kReset}, {}, [](Tour& t) { ClickTo(t, kReset, 227); }},
        {227,
         "Catalytic converter tab",
         {kTabs + "1.6"},
         {kTabs + "1.5"},
         [](Tour& t) { ClickTo(t, kTabs + "1.6", 228); }},
        {228,
         "temperature",
         {choices + "TemperatureLow"},
         {choices + "StructureCylindrical", choices + "StartCar"},
         [&](Tour& t) {
             // Choosing a setting does not move the tour; Next does. If the choice moved it too,
             // Next would carry the tour to 230 and the wait for 229 would run out. Cards 229 and
             // 230 work the same way.
             t.Click(choices + "TemperatureLow");
             ClickTo(t, kNext, 229);
         }},
        {229,
         "structure",
         {choices + "StructureCylindrical"},
         {choices + "TemperatureHigh"},
         [&](Tour& t) {
             t.Click(choices + "StructureCylindrical");
             ClickTo(t, kNext, 230);
         }},
        {230,
         "catalyst",
         {choices + "CatalystNo"},
         {choices + "StructureHoneycomb"},
         [&](Tour& t) {
             t.Click(choices + "CatalystNo");
             ClickTo(t, kNext, 231);
         }},
        {231,
         "Start the car",
         {choices + "StartCar"},
         {choices + "CatalystYes"},
         [&](Tour& t) { ClickTo(t, choices + "StartCar", 232); }},
        {232,
         "Internal View",
         {conv + "ViewButton"},
         {choices + "StartCar"},
         [&](Tour& t) { ClickTo(t, conv + "ViewButton", 233); }},
        {233,
         "Labels",
         {conv + "LabelsButton"},
         {conv + "ViewButton"},
         [&](Tour& t) { ClickTo(t, conv + "LabelsButton", 234); }},
        {234,
         "first compartment",
         {},
         {conv + "LabelsButton"},
         [&](Tour& t) { PressTo(t, inside + "Compartment1", 235); }},
        {235, "second compartment", {}, {}, [&](Tour& t) { PressTo(t, inside + "Compartment2", 236); }},
        {236,
         "External View",
         {conv + "ViewButton"},
         {},
         [&](Tour& t) { ClickTo(t, conv + "ViewButton", 237); }},
        {237,
         "whole tour",
         {kReset},
         {conv + "ViewButton"},
         [](Tour& t) {
             // A plain click, not ClickTo: no card follows the last one, so there is no number to
             // wait for. The second after it lets the tour close.
             t.Click(kNext);
             t.Run(1);
         }},
    };
    Start();
    // Starting the tour has removed every experiment, so the jump lands on an empty lab and the
    // first row's tab press builds the bench.
    JumpTo(218);
    TakeWalk(*this, walk);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(MainCamera()->instructionstart) << "Finish ends the tour";
}

// ---- the iodine clock's cards -----------------------------------------------------------------

struct IodineTour : Tour {
    // Not owned: it points at the bench's own component, is null until Open has run, and goes
    // stale once the bench is rebuilt or its tab is left.
    CK::ExperimentObjectEx_2* e = nullptr;
    // Opens a bench from the card that asks for its tab.
    void Open(int card, const std::string& tab) {
        Start();
        JumpTo(card);
        // The card's hooks free the tab, so they must have acted before the click.
        Settle();
        Click(tab);
        // Gives the new bench a few frames to start before its instance is read.
        Run(0.2f);
        e = CK::ExperimentObjectEx_2::instance.get();
        ASSERT_NE(e, nullptr);
    }
    // The student's press on the armed part, until the step has moved on.
    void PressStep() {
        // Remembered so that any change of step counts as progress. A step can jump, as from 72 to
        // 74, so waiting for the next number would hang.
        int before = e->currentObjectIndex;
        CK::InteractiveObjectTriggerExp_2* t = e->Current();
        ASSERT_NE(t, nullptr);
        auto* c = t->GetComponent<engine::CapsuleCollider>();
        ASSERT_TRUE(c && c->enabled()) << "step " << before;
        t->OnMouseDown();
        // The index alone is not enough: a step's routine may still be running after the index has
        // changed, and the next press needs the bench at rest.
        ASSERT_TRUE(Until([&] { return e->currentObjectIndex != before && e->runningSteps() == 0; }, 40));
    }
    // Valid only while the potassium iodide bench is open, since its panel belongs to that copy.
    CK::NoteTime1_2_1* Note() {
        return Obj("Experiments/1.4/PotassiumIodide(Clone)/Screen/IodinePanel")
            ->GetComponent<CK::NoteTime1_2_1>();
    }
};

// Compares the card with the bench's own step after every press, so the sum holds across jumps as
// well: step 1 must show card 45, step 12 card 56 and step 13 card 57.
TEST_F(IodineTour, EachPressMovesTheCardOnAndTheStirRunsJumpToTheirStepsCards) {
    Open(43, kTabs + "1.3");
    ASSERT_EQ(Counter(), 44);
    while (e->currentObjectIndex < 13) {
        PressStep();
        if (HasFatalFailure()) return;
        // One more frame, so that a card changed at the end of the step has settled before it is
        // compared.
        world.Step();
        EXPECT_EQ(Counter(), e->currentObjectIndex + 44) << "step " << e->currentObjectIndex;
    }
    // The text of card 57, the first one after flask A has left the stirrer.
    EXPECT_EQ(Card(), "Press the sodium thiosulphate bottle to pour it into the measuring cylinder.");
}

// The potassium bench's note time jumps a step; whether the student notes the time or the card's
// Next does it, the card shown is the jumped-to step's.
class NoteJump : public IodineTour, public ::testing::WithParamInterface<bool> {};

// The parameter picks who makes the jump: true for the student's note, false for the card's Next.
// Both must leave bench and tour on the same step.
TEST_P(NoteJump, LandsOnTheCardOfTheStepAfterTheJump) {
    Open(117, kTabs + "1.4");
    ASSERT_EQ(Counter(), 118);
    // Puts the bench on step 72 without playing the steps before it; InitSequence must follow so
    // that the bench takes up the new index. The tour does not follow such a change, so it is
    // taken separately to that step's card, 118 + 72 = 190.
    e->currentObjectIndex = 72;
    e->InitSequence();
    JumpTo(190);
    Settle();
    EXPECT_EQ(Card(), "When flask G turns blue-black, press Note time.");
    if (GetParam())
        Note()->NoteTime();
    else
        Click(kNext);
    world.Step();
    // Step 73 is jumped over, so the card must go from 190 to 118 + 74 = 192. A tour that merely
    // moved on by one would show 191.
    EXPECT_EQ(e->currentObjectIndex, 74);
    EXPECT_EQ(Counter(), 192);
    EXPECT_EQ(Card(), "Press flask G to take it off the stirrer.");
}

INSTANTIATE_TEST_SUITE_P(ByStudentOrByNext, NoteJump, ::testing::Bool());

// The student's click opens the table first, and a later card's hook then acts on a table that is
// already open. A hook that toggled it would close it.
TEST_F(IodineTour, TheReadingsCardOpensTheTableEvenWhenTheStudentOpenedItAlready) {
    Open(43, kTabs + "1.3");
    // Moves the tour alone: the bench stays at its first step, which is enough for the readings
    // button and the table.
    JumpTo(111);
    Settle();
    const std::string table = "Experiments/1.3/IodideIon(Clone)/Screen/IodinePanel/ReadingsTable";
    ASSERT_TRUE(Interactable("Experiments/1.3/IodideIon(Clone)/Screen/IodinePanel/ShowReading"));
    ClickTo(*this, "Experiments/1.3/IodideIon(Clone)/Screen/IodinePanel/ShowReading", 112);
    EXPECT_NE(Obj(table), nullptr);
    // The replay panel is shown by card 112's hook, so it is looked for only after the wait.
    Settle();
    EXPECT_NE(Obj("Experiments/1.3/IodideIon(Clone)/Screen/IodinePanel/ReplayPanel"), nullptr);
    ClickTo(*this, "Experiments/1.3/IodideIon(Clone)/Screen/IodinePanel/ReplayPanel/AgainButton", 113);
    // Without this wait the table would be checked before card 113's hook had touched it, and the
    // last check would prove nothing.
    Settle();
    EXPECT_EQ(Obj("Experiments/1.3/IodideIon(Clone)/Screen/IodinePanel/ReplayPanel"), nullptr);
    EXPECT_NE(Obj(table), nullptr) << "card 113 shows the table, it does not put it away";
}

TEST_F(IodineTour, ABenchsPressesMoveTheTourNoFurtherThanTheCardThatAsksForTheNextTab) {
    // As in the second run after the replay: the bench's presses go on past its last cards.
    Open(43, kTabs + "1.3");
    JumpTo(115);
    // The bench is at its first steps while the tour stands on 115. The first press ends on step
    // 1, whose own card is 45, yet the tour must go to 116: an ordinary press moves it on by one
    // from where it stands. The third press leaves it on 117, the card that waits for the next
    // tab.
    for (int expected : {116, 117, 117}) {
        PressStep();
        if (HasFatalFailure()) return;
        world.Step();
        EXPECT_EQ(Counter(), expected);
    }
    EXPECT_EQ(Card(), "Press the Potassium iodide tab to open the second iodine clock.");
}

// ---- the end ----------------------------------------------------------------------------------

// "Guided tour" cannot be pressed again while the tour runs (a press skipped a card, the next one
// removed the bench); "Exit tour" stands in its place and leaves the tour at any card.
TEST_F(Tour, TheTourButtonGivesWayToExitTourWhichLeavesTheTourAtAnyCard) {
    // Obj finds nothing for a hidden button, so the null checks below mean "not on screen". The
    // buttons are back after the exit, so they were put away and not lost for good.
    Start();
    Settle();
    const int card = Counter();
    EXPECT_EQ(Obj("UICanvas/TourButton"), nullptr) << "the tour's own button is still there to press";
    EXPECT_EQ(Obj("UICanvas/CameraTutorialButton"), nullptr) << "the camera lesson would start inside the tour";
    ASSERT_NE(Obj("UICanvas/ExitTourButton"), nullptr) << "no way out of the tour but its last card";
    EXPECT_EQ(Counter(), card);
    Click(kNext);
    Settle();
    // The target is worked out before the click: Next has moved the tour from card 0 to 1, so the
    // tab must lead to 2. The exit is thus tried in the middle of the tour, with a bench open.
    ClickTo(*this, kTabs + "1.1", Counter() + 1);
    Click("UICanvas/ExitTourButton");
    // The tour closes and the first bench is rebuilt over the following frames, not within the
    // click.
    Run(1);
    EXPECT_FALSE(MainCamera()->instructionstart);
    EXPECT_EQ(Obj("UICanvas/InstructionCard"), nullptr);
    EXPECT_EQ(Obj("UICanvas/ExitTourButton"), nullptr);
    EXPECT_NE(Obj("UICanvas/TourButton"), nullptr) << "the tour can be taken again";
    EXPECT_NE(Obj("UICanvas/CameraTutorialButton"), nullptr);
    EXPECT_NE(Obj("Experiments/1.1/Thiosulphate(Clone)"), nullptr) << "the lab opens on its first bench again";
    // The tour had locked this tab, so finding it free shows that the exit gives the locked
    // controls back.
    EXPECT_TRUE(Interactable(kTabs + "1.2"));
}

TEST_F(Tour, TheLastCardFinishesTheTourAndTheLabStartsAfresh) {
    Start();
    JumpTo(227);
    Settle();
    // The converter's bench has to exist before the jump to its last cards, so its tab is opened
    // first from the card that asks for it.
    ClickTo(*this, kTabs + "1.6", 228);
    JumpTo(236);
    // Next also gets past card 236, whose text asks for the view button; the walk above takes the
    // other way.
    ClickTo(*this, kNext, 237);
    Settle();
    EXPECT_EQ(TextOf("UICanvas/InstructionCard/CardNext"), "Finish");
    EXPECT_TRUE(Interactable(kReset)) << "the last card frees the reset";
    // A jump past the last card is refused: the tour stays on it.
    CK::JumpTourToCard(238);
    // The list has 238 cards counted from 0, so 238 is the first number outside it and 237 the
    // highest that can be shown.
    EXPECT_EQ(Counter(), 237);
    // The button that moved the other cards on now ends the tour, as its caption says.
    Click(kNext);
    Run(1);
    EXPECT_FALSE(MainCamera()->instructionstart);
    EXPECT_EQ(Obj("UICanvas/InstructionCard"), nullptr);
    EXPECT_NE(Obj("Experiments/1.1/Thiosulphate(Clone)"), nullptr)
        << "the lab opens on its first bench again";
    EXPECT_TRUE(Interactable(kTabs + "1.2"));
}

}  // namespace
