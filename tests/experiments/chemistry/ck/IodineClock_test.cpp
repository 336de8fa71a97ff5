// The iodine clock benches as a student runs them: the parts in their order (with the stirrer's and
// the mixtures' automatic bead runs jumping the steps they replace), the board's recipes, the
// guidance reports, the stopwatch and the notes, the burette's times, the table, the replay; and
// the faults mended: delayed first arming into a reset, one advance per event, the replay panel
// after the tour, flasks that change colour when the stopwatch skips their second, the board
// emptied on leaving.
#include "experiments/chemistry/ck/IodineClock.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/ck/IodinePanels.h"
#include "experiments/kit/common/TextField.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/chemistry/ck/KineticsLab.h"

namespace {

using namespace ck_test;
using CK::IodineProfile;
using engine::GameObject;

struct Bench {
    const char* tab;
    const char* root;  // the copy under the holder
    const char* engine;
};
const Bench kIodide{"UICanvas/TabBar/TabRow/1.3", "Experiments/1.3/IodideIon(Clone)/", "IodideIonClock"};
const Bench kPotassium{"UICanvas/TabBar/TabRow/1.4", "Experiments/1.4/PotassiumIodide(Clone)/",
                       "PotassiumIodideClock"};

struct Iodine : KineticsLab {
    Bench b = kIodide;
    CK::ExperimentObjectEx_2* e = nullptr;
    void Open(const Bench& bench) {
        b = bench;
        Click(b.tab);
        Run(0.2f);
        GameObject* go = Obj(std::string(b.root) + b.engine);
        ASSERT_NE(go, nullptr);
        e = go->GetComponent<CK::ExperimentObjectEx_2>();
        ASSERT_NE(e, nullptr);
    }
    CK::NoteTime1_2_1* Note() {
        return Obj(std::string(b.root) + "Screen/IodinePanel")->GetComponent<CK::NoteTime1_2_1>();
    }
    CK::ClockController1_2_1* Clock() { return e->clockController1_2_1.get(); }
    std::string Board() { return kit::GetText(kit::FindTextComponent(Obj("WorldCanvas/BackBoardText"))); }
    // One step as the student does it: the note-time button at a note step, else a press on the
    // armed part; then until the step has moved on.
    bool Step() {
        int before = e->currentObjectIndex;
        if (e->profile().IsNoteStep(before)) {
            Note()->NoteTime();
        } else {
            CK::InteractiveObjectTriggerExp_2* t = e->Current();
            if (!t) return false;
            auto* c = t->GetComponent<engine::CapsuleCollider>();
            if (!c || !c->enabled()) return false;
            t->OnMouseDown();
        }
        return Until([&] { return e->currentObjectIndex != before && e->runningSteps() == 0; }, 40);
    }
};

std::vector<int> Range(int a, int b) {
    std::vector<int> v;
    for (int k = a; k <= b; ++k) v.push_back(k);
    return v;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

TEST_F(Iodine, TheIodideBenchVisitsItsStepsInOrderAndTheStirRunsJumpTheStepsTheyReplace) {
    Open(kIodide);
    std::vector<int> visited{e->currentObjectIndex};
    std::map<int, std::string> boards{{0, Board()}};
    while (e->currentObjectIndex < IodineProfile::IodideIon().finalIndex) {
        ASSERT_TRUE(Step()) << "stuck at step " << e->currentObjectIndex;
        visited.push_back(e->currentObjectIndex);
        boards[e->currentObjectIndex] = Board();
    }
    EXPECT_EQ(visited, Join({Range(0, 8), Range(12, 19), Range(23, 30), Range(34, 41), Range(45, 67)}));
    // The board grows with the flasks made up; between its indices it keeps its text.
    EXPECT_EQ(boards[0], IodineProfile::IodideIon().BoardText(0));
    EXPECT_EQ(boards[1], boards[0]);
    EXPECT_NE(boards[13].find("Flask B = 10ml"), std::string::npos);
    EXPECT_EQ(boards[60], IodineProfile::IodideIon().BoardText(60));
    EXPECT_NE(boards[60].find(std::string(46, '-')), std::string::npos);
    // The last reading brought the replay panel; three readings were noted.
    EXPECT_TRUE(e->display->activeSelf());
    EXPECT_EQ(Note()->Time.size(), 3u);
}

TEST_F(Iodine, ThePotassiumBenchRunsItsNinetyFiveIndicesWithTheBurettesAndNotesJumps) {
    Open(kPotassium);
    std::vector<int> visited{0};
    while (e->currentObjectIndex < IodineProfile::PotassiumIodide().finalIndex) {
        ASSERT_TRUE(Step()) << "stuck at step " << e->currentObjectIndex;
        visited.push_back(e->currentObjectIndex);
    }
    EXPECT_EQ(visited, Join({Range(0, 6),
                             Range(10, 17),
                             Range(21, 28),
                             Range(32, 39),
                             Range(43, 50),
                             Range(54, 59),
                             Range(63, 68),
                             {71, 72},
                             Range(74, 78),
                             {81, 82},
                             Range(84, 88),
                             {91, 92, 94}}));
    EXPECT_NE(Board().find("2.5M"), std::string::npos) << "the last recipe board names 2.5M";
    // The last press ("flask_tr3") runs the index to the end of the list: nothing more to arm.
    ASSERT_TRUE(Step());
    EXPECT_EQ(e->currentObjectIndex, 95);
    EXPECT_EQ(e->Current(), nullptr);
    EXPECT_TRUE(e->display->activeSelf());
}

TEST_F(Iodine, TheBurettePoursTheFlasksTimeStartsTheStopwatchAndTheReplayTakesTheSecondRunsTimes) {
    Open(kIodide);
    while (e->currentObjectIndex < 50) ASSERT_TRUE(Step());
    auto* burette = Obj(std::string(b.root) + b.engine + "/Burette")->GetComponent<CK::BureteInsideLiquid>();
    ASSERT_NE(burette, nullptr);
    ASSERT_TRUE(Step());  // the pour
    EXPECT_EQ(burette->colorChange1_2_1[0]->time, "02:10");
    EXPECT_TRUE(Until([&] { return Clock()->ShownSeconds() >= 0; }, 15))
        << "the stopwatch starts after the pour";
    // A press at a step the burette does not list changes nothing.
    burette->PourDown();
    EXPECT_EQ(burette->colorChange1_2_1[1]->time, "");
    // Noted, the mixture taken off the stirrer: the stopwatch stops and shows 00:00.
    ASSERT_TRUE(Step());
    ASSERT_TRUE(Step());
    EXPECT_EQ(Clock()->Text(), "00:00");
    EXPECT_EQ(Clock()->ShownSeconds(), -1);

    while (e->currentObjectIndex < 67) ASSERT_TRUE(Step());
    auto* again = e->display->GetComponent<CK::AgainPlay>();
    ASSERT_NE(again, nullptr);
    again->Again();
    world.Step();
    EXPECT_EQ(e->currentObjectIndex, 46);
    for (auto& c : burette->colorChange1_2_1) EXPECT_EQ(c->time, "");
    EXPECT_FLOAT_EQ(CK::LevelOf(burette->measuringCylinder1_2_1->FlaskELiquid.get()), 0.5f);
    EXPECT_EQ(Note()->Time.size(), 3u) << "the first run's readings stay";
    while (e->currentObjectIndex < 51) ASSERT_TRUE(Step());
    EXPECT_EQ(burette->colorChange1_2_1[0]->time, "02:14");
}

TEST_F(Iodine, GuidanceStepsAreReportedOnceAndTheFinalStepCountsOnAfterTheReplay) {
    GameObject* host = GameObject::Create("Guidance");
    auto* help = host->AddComponent<framework::ContextualHelpSystem>();
    world.Step();
    Open(kIodide);
    Run(7.5f);                                 // with guidance on, the first step is armed after 7 s
    std::vector<std::pair<int, int>> reports;  // (index armed, guidance counter after)
    int last = help->indexCounter;
    while (e->currentObjectIndex < 67) {
        ASSERT_TRUE(Step());
        if (help->indexCounter != last) reports.push_back({e->currentObjectIndex, help->indexCounter});
        last = help->indexCounter;
    }
    std::vector<int> at;
    for (auto& r : reports) at.push_back(r.first);
    EXPECT_EQ(at, (std::vector<int>{2, 4, 6, 7, 8, 12, 13, 23, 34, 46, 53, 60, 67}))
        << "the steps of the guidance are reported as the bench reaches them";
    EXPECT_TRUE(e->boolfordisplayincontexthelp) << "the run's end was reported";
    e->display->GetComponent<CK::AgainPlay>()->Again();
    world.Step();
    while (e->currentObjectIndex < 67) {
        int before = help->indexCounter;
        ASSERT_TRUE(Step());
        if (e->currentObjectIndex < 67) {
            EXPECT_EQ(help->indexCounter, before) << "at " << e->currentObjectIndex;
        }
    }
}

TEST_F(Iodine, TheDelayedFirstArmingDoesNotFireIntoAResetOrAnotherTab) {
    GameObject* host = GameObject::Create("Guidance");
    auto* help = host->AddComponent<framework::ContextualHelpSystem>();
    help->isShowContextualHelp = true;
    world.Step();
    Open(kIodide);
    auto armed = [&] {
        CK::InteractiveObjectTriggerExp_2* t = e ? e->Current() : nullptr;
        auto* c = t ? t->GetComponent<engine::CapsuleCollider>() : nullptr;
        return c && c->enabled();
    };
    EXPECT_FALSE(armed()) << "with guidance on the first step waits 7 s";
    Run(3);
    Click("UICanvas/ResetButton");
    Run(0.2f);
    e = Obj(std::string(b.root) + b.engine)->GetComponent<CK::ExperimentObjectEx_2>();
    Run(4.5f);  // the first copy's 7 s are over, the new copy's are not
    EXPECT_FALSE(armed()) << "the reset copy's delay is its own";
    Run(3);
    EXPECT_TRUE(armed());

    // Leaving the tab before the delay ends: nothing of the iodine clock reaches the next bench.
    Click(kPotassium.tab);
    Run(0.2f);
    Click("UICanvas/TabBar/TabRow/1.1");
    Run(8);
    EXPECT_EQ(Obj("Experiments/1.4/PotassiumIodide(Clone)"), nullptr);
    EXPECT_EQ(Board(), "") << "the board keeps no recipe of a bench put away";
}

TEST_F(Iodine, AnEventCarriedByTwoPartsMovesTheStepOnOnce) {
    Open(kIodide);
    // The stirrer answers to the first bottle's event too.
    auto* stirrer = Obj(std::string(b.root) + b.engine + "/MagneticStirrer")
                        ->GetComponent<CK::InteractiveObjectTriggerExp_2>();
    stirrer->animationTrigger = e->Current()->animationTrigger;
    ASSERT_TRUE(Step());
    Run(2);
    EXPECT_EQ(e->currentObjectIndex, 1);
}

TEST_F(Iodine, TheReplayPanelIsOwedToTheStudentAfterTheTourPassedTheLastReading) {
    Open(kIodide);
    CK::CameraController* cam = MainCamera();
    cam->instructionstart = true;
    e->TriggerEvent("flask_G 0");
    EXPECT_FALSE(e->display->activeSelf());
    cam->instructionstart = false;
    e->TriggerEvent("flask_G 0");
    EXPECT_TRUE(e->display->activeSelf());
    e->display->SetActive(false);
    e->TriggerEvent("flask_G 0");
    EXPECT_FALSE(e->display->activeSelf()) << "once per bench";
}

TEST_F(Iodine, AFlaskChangesColourWhenTheStopwatchHasPassedItsTimeInTimeLapseAtFastForward) {
    Open(kPotassium);
    auto* flask = Obj(std::string(b.root) + b.engine + "/FlaskG")->GetComponent<CK::ColorChange1_2_1>();
    ASSERT_NE(flask, nullptr);
    flask->time = "00:47";
    Clock()->StartClock("");
    Clock()->TimeLapse("Start");
    engine::Time::timeScale = 3;
    std::vector<std::string> shown;
    ASSERT_TRUE(Until(
        [&] {
            shown.push_back(Clock()->Text());
            return Clock()->ShownSeconds() >= 50;
        },
        10));
    EXPECT_TRUE(flask->doonce);
    EXPECT_EQ(flask->animator->GetCurrentAnimatorStateInfo(1).name, "color_Change");
    // It plays once until the replay puts it back.
    flask->animator->Play("default", 1);
    Run(0.5f);
    EXPECT_EQ(flask->animator->GetCurrentAnimatorStateInfo(1).name, "default");
}

TEST_F(Iodine, TheStopwatchRoundsToWholeSecondsAndTimeLapseIsTwentyTimes) {
    Open(kIodide);
    Clock()->StartClock("");
    Run(1.0f);
    int plain = Clock()->ShownSeconds();
    EXPECT_NEAR(plain, 1, 1);
    Clock()->TimeLapse("Start");
    Run(1.0f);
    EXPECT_NEAR(Clock()->ShownSeconds() - plain, 20, 2);
    Clock()->TimeLapse("sideways");
    EXPECT_TRUE(Clock()->Fast) << "other texts change nothing";
    Clock()->StopClock();
    EXPECT_EQ(Clock()->Text(), "00:00");
}

TEST_F(Iodine, NotesOnlyAtNoteStepsAndThePotassiumNotesJump) {
    Open(kPotassium);
    Note()->NoteTime();
    EXPECT_TRUE(Note()->Time.empty()) << "no note outside a note step";
    const std::vector<std::pair<int, int>> jumps{{63, 64}, {72, 74}, {82, 84}, {92, 94}};
    for (auto [from, to] : jumps) {
        e->currentObjectIndex = from;
        Note()->NoteTime();
        EXPECT_EQ(e->currentObjectIndex, to) << from;
    }
    e->currentObjectIndex = 73;
    Note()->NoteTime();
    EXPECT_EQ(e->currentObjectIndex, 73);
    EXPECT_EQ(Note()->Time.size(), 4u);
}

// The note-time button's tag keeps the reading the student noted with it (it read 00:00 beside the
// readout's noted time); a fresh start of the stopwatch makes it 00:00 again, and a press outside a
// note step leaves it as it was.
TEST_F(Iodine, TheNoteTimeButtonKeepsTheReadingNotedWithIt) {
    for (const Bench& bench : {kIodide, kPotassium}) {
        SCOPED_TRACE(bench.root);
        Open(bench);
        const std::string panel = std::string(b.root) + "Screen/IodinePanel/";
        const std::string tag = panel + "NoteTime/NoteTimeTag";
        e->currentObjectIndex = e->profile().noteSteps.begin()->first - 1;
        Clock()->StartClock("");
        Run(3.2f);
        Click(panel + "NoteTime");
        EXPECT_EQ(TextOf(tag), "00:00") << "no reading is noted outside a note step";
        EXPECT_TRUE(Note()->Time.empty());
        ++e->currentObjectIndex;
        Run(2);
        const std::string seen = TextOf(panel + "Readout");
        ASSERT_NE(seen, "00:00") << "the stopwatch runs";
        Click(panel + "NoteTime");
        ASSERT_EQ(Note()->Time.size(), 1u);
        EXPECT_EQ(Note()->Time.back(), seen);
        EXPECT_EQ(TextOf(tag), seen) << "the button shows the time noted";
        Run(2);
        EXPECT_EQ(TextOf(tag), seen) << "and keeps it while the stopwatch runs on";
        EXPECT_EQ(TextOf(panel + "Readout"), seen);
        Clock()->StartClock("");
        Run(0.1f);
        EXPECT_EQ(TextOf(tag), "00:00") << "a new timing starts the button afresh";
    }
}

TEST_F(Iodine, TheTableWritesReadingsAndMeansAndTheGraphOpensWithEveryMean) {
    Open(kPotassium);
    auto* panel = Obj(std::string(b.root) + "Screen/IodinePanel")->GetComponent<CK::IodideIonUIController>();
    auto* table = panel->tableReadingIodide.get();
    ASSERT_NE(table, nullptr);
    Note()->Time = {"01:26", "00:41", "00:26", "00:19", "01:20", "00:47"};
    table->Refresh();
    world.Step();
    EXPECT_EQ(kit::GetText(table->Firstreading[0].get()), "01:26s");
    EXPECT_EQ(kit::GetText(table->SecondReading[1].get()), "00:47s");
    EXPECT_EQ(kit::GetText(table->Avragetime[0].get()), "1:23s");
    EXPECT_EQ(kit::GetText(table->Avragetime[1].get()), "0:44s");
    EXPECT_EQ(kit::GetText(table->Avragetime[2].get()), "-") << "no mean without its second reading";
    EXPECT_FALSE(panel->PlotGraphButton->interactable) << "the graph waits for every mean";
    Note()->Time.insert(Note()->Time.end(), {"00:22", "00:17"});
    world.Step();
    EXPECT_TRUE(panel->PlotGraphButton->interactable);
    // More readings than cells leave the table as it was.
    table->Refresh();
    Note()->Time.push_back("00:30");
    kit::SetText(table->Firstreading[0].get(), "kept");
    table->Refresh();
    EXPECT_EQ(kit::GetText(table->Firstreading[0].get()), "kept");
}

struct MeanCase {
    float a, b;
    const char* mean;
};

TEST(IodineTables, MeansReadAsMinutesAndTwoDigitSeconds) {
    for (const MeanCase& c : std::vector<MeanCase>{{80, 86, "1:23"},
                                                   {47, 41, "0:44"},
                                                   {59, 60, "1:00"},
                                                   {0, 0, "0:00"},
                                                   {5, 5, "0:05"},
                                                   {59.4f, 59.4f, "0:59"}})
        EXPECT_EQ(CK::MeanText((c.a + c.b) / 2), c.mean) << c.a << " " << c.b;
    float s = 0;
    EXPECT_TRUE(CK::CellSeconds("01:26s", s));
    EXPECT_FLOAT_EQ(s, 86);
    EXPECT_TRUE(CK::CellSeconds("1:23s", s));
    EXPECT_FLOAT_EQ(s, 83);
    for (const char* bad : {"-", "", "Mean", ":s", "a:b"}) EXPECT_FALSE(CK::CellSeconds(bad, s)) << bad;
}

TEST(IodineTables, TheBenchIsToldByItsProfileNotByTheCopysName) {
    struct Case {
        std::string key, name;
        const IodineProfile* expected;
    };
    for (const Case& c :
         std::vector<Case>{{"PotassiumIodide", "1.2.1(Clone)", &IodineProfile::PotassiumIodide()},
                           {"IodideIon", "1.2.2(Clone)", &IodineProfile::IodideIon()},
                           {"", "1.2.2(Clone)", &IodineProfile::PotassiumIodide()},
                           {"", "1.2.1(Clone)", &IodineProfile::IodideIon()}})
        EXPECT_EQ(&IodineProfile::For(c.key, c.name), c.expected) << c.key << " " << c.name;
    // The two tables differ where the benches do.
    EXPECT_TRUE(IodineProfile::IodideIon().renames.at(52).stopClock);
    EXPECT_FALSE(IodineProfile::PotassiumIodide().renames.at(54).stopClock);
    EXPECT_EQ(IodineProfile::PotassiumIodide().BoardText(0).find("2.0M") != std::string::npos, true);
}

TEST_F(Iodine, TheGuidedCardsNextDoesTheStepAndTheCardsUnlockTheirControls) {
    Open(kIodide);
    GameObject* host = GameObject::Create("Cards");
    auto* cards = host->AddComponent<CK::Instructionon_Iodide>();
    world.Step();
    Run(0.5f);
    // Next on a part: the step is done, not counted as the student's press.
    cards->NextonInstruction();
    EXPECT_FALSE(e->colliderclicked);
    ASSERT_TRUE(Until([&] { return e->currentObjectIndex == 1; }, 10));
    // Next at a stirring step goes to the stirrer: its bead comes out and the step moves on.
    e->currentObjectIndex = 22;
    e->InitSequence();
    cards->NextonInstruction();
    EXPECT_EQ(e->currentObjectIndex, 23);
    EXPECT_EQ(e->BeadB->GetCurrentAnimatorStateInfo(0).name, "ReverceMagnetic_Bead");
    // Outside the tour a card number leads nowhere; card 113 opens the readings table.
    cards->DesiredInstructionNo(150);
    EXPECT_EQ(Cards()->instructionCounter, -1);
    auto* panel = cards->iodideIonUIController.get();
    ASSERT_NE(panel, nullptr);
    cards->ActOnCard(112);
    EXPECT_TRUE(e->display->activeSelf());
    cards->ActOnCard(113);
    EXPECT_FALSE(e->display->activeSelf());
    EXPECT_TRUE(panel->TableReading->activeSelf());
    EXPECT_FALSE(panel->ShowRedaing->interactable);
}

// A bottle held over the measuring cylinder pours where the student sees it: wholly on a laptop's
// screen (it tipped from the cylinder's left, at the window's edge, half the bottle cut off).
TEST_F(Iodine, EachBottlePoursIntoTheCylinderInSight) {
    on_screen::LaptopScreen laptop;
    Run(0.2f);  // laid out for the laptop's screen before the tabs are clicked
    for (const Bench& bench : {kIodide, kPotassium}) {
        SCOPED_TRACE(bench.tab);
        Open(bench);
        for (int k = 0; k < 8; ++k) {
            CK::InteractiveObjectTriggerExp_2* t = e->Current();
            ASSERT_NE(t, nullptr);
            const std::string name = t->gameObject()->name;
            if (name.size() > 6 && name.substr(name.size() - 6) == "Bottle") {
                t->OnMouseDown();
                Run(0.55f);  // lifted over the cylinder and tipped
                const engine::Rect drawn = on_screen::Drawn(t->gameObject());
                EXPECT_GE(drawn.x, 0) << name << " off the left edge";
                EXPECT_LE(drawn.x + drawn.width, engine::Screen::width()) << name;
                ASSERT_TRUE(Until([&] { return e->Current() != t && e->runningSteps() == 0; }, 40)) << name;
            } else {
                ASSERT_TRUE(Step()) << name;
            }
        }
    }
}

// Each flask of both benches is one glass rising from its base to a neck, as a conical flask is
// (stacked cylinders read as no flask), its mixture inside that glass, and its letter card in front
// of the glass so that the letter reads against white.
TEST_F(Iodine, EachFlaskIsOneGlassHoldingItsMixtureWithItsLetterInFront) {
    const struct {
        Bench bench;
        const char* flasks;
    } cases[] = {{kIodide, "ABCDEFG"}, {kPotassium, "ABCDEFGHI"}};
    for (const auto& c : cases) {
        Open(c.bench);
        for (char f : std::string(c.flasks)) {
            const std::string letter(1, f),
                flask = std::string(c.bench.root) + c.bench.engine + "/Flask" + letter;
            SCOPED_TRACE(flask);
            ASSERT_NE(Obj(flask), nullptr);
            std::vector<std::string> glass;
            for (engine::Transform* t : Obj(flask)->transform()->children()) {
                const std::string& name = t->gameObject()->name;
                if (t->gameObject()->GetComponent<engine::MeshRenderer>() && name != "Liquid" + letter &&
                    name != "Card" + letter)
                    glass.push_back(name);
            }
            ASSERT_EQ(glass, std::vector<std::string>{"Body" + letter});
            const engine::Bounds body =
                Obj(flask + "/Body" + letter)->GetComponent<engine::MeshRenderer>()->bounds();
            const engine::Bounds mixture =
                Obj(flask + "/Liquid" + letter)->GetComponent<engine::MeshRenderer>()->bounds();
            const engine::Bounds card =
                Obj(flask + "/Card" + letter)->GetComponent<engine::MeshRenderer>()->bounds();
            EXPECT_GE(mixture.min().x, body.min().x);
            EXPECT_LE(mixture.max().x, body.max().x);
            EXPECT_LT(mixture.max().y, body.max().y) << "the mixture stands below the neck";
            EXPECT_LT(card.max().z, body.min().z) << "the card stands in front of the glass";
        }
    }
}

}  // namespace
