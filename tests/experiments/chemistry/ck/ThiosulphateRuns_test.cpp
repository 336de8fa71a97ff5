// The thiosulphate experiments run as a student runs them: the parts in order, the pours and the
// shake, the stopwatch and the flasks clouding at their times, the notes, the table and the graphs.
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/NumberText.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "experiments/chemistry/ck/ClockController.h"
#include "experiments/chemistry/ck/Exp_Object.h"
#include "experiments/chemistry/ck/Graphs.h"
#include "experiments/chemistry/ck/InteractiveObjectTrigger.h"
#include "experiments/chemistry/ck/IodineClock.h"
#include "experiments/chemistry/ck/ThiosulphateBench.h"
#include "experiments/chemistry/ck/ThiosulphatePanels.h"
#include "experiments/chemistry/ck/TourHooks.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/guidance/HighligtingObjectsData.h"
#include "tests/experiments/chemistry/ck/KineticsLab.h"

namespace {

using namespace ck_test;
using engine::GameObject;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

const std::string kBench = "Experiments/1.1/Thiosulphate(Clone)/";
const std::string kPanel = "UICanvas/Panel1.1/ConcPanel(Clone)/";

struct Thiosulphate : KineticsLab {
    CK::Exp_Object* Engine(const std::string& name) {
        GameObject* go = Obj(kBench + name);
        return go ? go->GetComponent<CK::Exp_Object>() : nullptr;
    }
    void PressPart(const std::string& path) {
        GameObject* go = Obj(path);
        ASSERT_NE(go, nullptr) << path;
        auto* c = go->GetComponent<engine::CapsuleCollider>();
        ASSERT_TRUE(c && c->enabled()) << path << " is not awaited";
        go->GetComponent<CK::InteractiveObjectTrigger>()->OnMouseDown();
        world.Step();
    }
};

std::string StateOf(GameObject* go) {
    auto* a = go ? go->GetComponent<engine::Animator>() : nullptr;
    return a ? a->GetCurrentAnimatorStateInfo(0).name : "<none>";
}

struct Concentration : Thiosulphate {
    CK::Exp_Object* e = nullptr;
    CK::EffectofConcController* c = nullptr;
    void SetUp() override {
        Thiosulphate::SetUp();
        Click(kPanel + "SubTabs/Left");
        e = Engine("1.1.1");
        ASSERT_NE(e, nullptr);
        c = Obj(kBench + "1.1.1")->GetComponent<CK::EffectofConcController>();
    }
    // The three parts, each played through.
    void Parts() {
        for (const char* p : {"ThiosulphateCylinder", "WaterCylinder", "AcidBottle"}) {
            PressPart(kBench + "1.1.1/" + p);
            Run(3.5f);
        }
    }
    void Pour() {
        Click(kPanel + "Na/NaActions/Pour");
        ASSERT_TRUE(Until([&] { return !c->pouring(); }, 10));
        world.Step();
    }
    void Shake() { Click(kPanel + "Na/NaActions/Shake"); }
    // A whole run as the student makes it: the parts, the pours and the shake, each flask's time
    // noted with its bulb, then Plot graph.
    void RunAndPlot() {
        Parts();
        Pour();
        Shake();
        Pour();
        Run(2);
        for (char f : std::string("ABCDE")) Click(kPanel + "Na/NaNoteTime/Bulb" + std::string(1, f));
        Click(kPanel + "Na/PlotGraph");
    }
    CK::ClockController* Clock() { return Obj(kBench + "Clock")->GetComponent<CK::ClockController>(); }
};

TEST_F(Concentration, ThePartsOpenInOrderAndTheButtonsFollowTheSteps) {
    // Only the first part is awaited; the others cannot be operated yet.
    EXPECT_TRUE(
        Obj(kBench + "1.1.1/ThiosulphateCylinder")->GetComponent<engine::CapsuleCollider>()->enabled());
    EXPECT_FALSE(Obj(kBench + "1.1.1/WaterCylinder")->GetComponent<engine::CapsuleCollider>()->enabled());
    // Idle for 5 s: the awaited part is outlined; the click takes the outline away.
    auto* outline = Obj(kBench + "1.1.1/ThiosulphateCylinder")->GetComponent<engine::MeshOutline>();
    EXPECT_FALSE(outline->enabled());
    Run(5.2f);
    EXPECT_TRUE(outline->enabled());
    PressPart(kBench + "1.1.1/ThiosulphateCylinder");
    EXPECT_FALSE(outline->enabled());
    // A second click does nothing: the part is operated once.
    Obj(kBench + "1.1.1/ThiosulphateCylinder")->GetComponent<CK::InteractiveObjectTrigger>()->OnMouseDown();
    Run(1);
    EXPECT_EQ(e->currentObjectIndex, 0) << "the next step opens only when the clip has played through";
    Run(2.5f);
    EXPECT_EQ(e->currentObjectIndex, 1);
    for (const char* p : {"WaterCylinder", "AcidBottle"}) {
        PressPart(kBench + "1.1.1/" + p);
        Run(3.5f);
    }
    EXPECT_EQ(e->currentObjectIndex, 3);
    EXPECT_TRUE(Interactable(kPanel + "Na/NaActions/Pour"));
    EXPECT_FALSE(Interactable(kPanel + "Na/NaActions/Shake"));
    Pour();
    EXPECT_EQ(e->currentObjectIndex, 4);
    EXPECT_FALSE(Interactable(kPanel + "Na/NaActions/Pour"));
    EXPECT_TRUE(Interactable(kPanel + "Na/NaActions/Shake"));
    Shake();
    EXPECT_EQ(e->currentObjectIndex, 5);
    EXPECT_TRUE(Interactable(kPanel + "Na/NaActions/Pour"));
    EXPECT_EQ(Obj(kPanel + "Na/NaNoteTime"), nullptr);
    Pour();
    EXPECT_EQ(e->currentObjectIndex, 6);
    EXPECT_NE(Obj(kPanel + "Na/NaNoteTime"), nullptr) << "the last step shows the note panel";
    EXPECT_NE(Obj(kPanel + "ConcGuidance"), nullptr);
}

// Each flask is one glass rising from its base to a neck, as a conical flask is (three stacked
// cylinders read as no flask), and the solution poured into it stands inside that glass.
TEST_F(Concentration, EachFlaskIsOneGlassHoldingItsSolution) {
    Parts();
    for (char f : std::string("ABCDE")) {
        const std::string letter(1, f), flask = kBench + "Flask" + letter;
        SCOPED_TRACE(flask);
        std::vector<std::string> glass;
        for (engine::Transform* t : Obj(flask)->transform()->children()) {
            const std::string& name = t->gameObject()->name;
            if (t->gameObject()->GetComponent<engine::MeshRenderer>() && name != "Paper" + letter &&
                name != "Liquid" + letter && name != "LabelCard" + letter)
                glass.push_back(name);
        }
        ASSERT_EQ(glass, std::vector<std::string>{"Body" + letter});
        const engine::Bounds body =
            Obj(flask + "/Body" + letter)->GetComponent<engine::MeshRenderer>()->bounds();
        const engine::Bounds solution =
            Obj(flask + "/Liquid" + letter)->GetComponent<engine::MeshRenderer>()->bounds();
        EXPECT_GE(solution.min().x, body.min().x);
        EXPECT_LE(solution.max().x, body.max().x);
        EXPECT_LT(solution.max().y, body.max().y) << "the solution stands below the neck";
    }
}

TEST_F(Concentration, TheGuidanceStepsFollowTheBenchsActions) {
    GameObject* host = GameObject::Create("Guidance");
    auto* help = host->AddComponent<framework::ContextualHelpSystem>();
    world.Step();
    help->indexCounter = 0;
    Parts();
    EXPECT_EQ(help->indexCounter, 3) << "the acid in the burettes reports step 2";
    Pour();
    Shake();
    EXPECT_EQ(help->indexCounter, 4) << "the shake reports step 3";
    Pour();
    Run(1);
    EXPECT_EQ(help->indexCounter, 5) << "the second pour, drained, reports step 4";
}

TEST_F(Concentration, TheFillsAndPoursMoveTheLiquidsToTheirLevels) {
    auto* burette = Obj(kBench + "BuretteA/BuretteLiquidA")->GetComponent<engine::MeshRenderer>();
    auto* flask = Obj(kBench + "FlaskA/LiquidA")->GetComponent<engine::MeshRenderer>();
    EXPECT_FLOAT_EQ(CK::FillOf(burette), 0.4f) << "the burettes start empty";
    Parts();
    EXPECT_NEAR(CK::FillOf(burette), 0.215f, 1e-3) << "10 ml of acid";
    EXPECT_NEAR(CK::FillOf(flask), c->FindmearsumentValueFlask(50), 1e-3) << "every flask made up to 50 ml";
    Pour();
    EXPECT_NEAR(CK::FillOf(burette), 0.28f, 2e-3) << "5 ml left";
    Shake();
    Pour();
    EXPECT_NEAR(CK::FillOf(burette), 0.39f, 2e-3);
    EXPECT_EQ(c->buretmearsument, 0);
    // Empty burettes pour no more (the count would go below nothing and the steps run on).
    c->Pour5mlHclMethod();
    EXPECT_EQ(c->buretmearsument, 0);
    EXPECT_FALSE(c->pouring());
}

TEST_F(Concentration, ASecondPourPressDuringAPourIsNotASecondPour) {
    Parts();
    c->Pour5mlHclMethod();
    c->Pour5mlHclMethod();
    EXPECT_EQ(c->buretmearsument, 5);
    ASSERT_TRUE(Until([&] { return !c->pouring(); }, 10));
    Run(0.5f);
    EXPECT_EQ(e->currentObjectIndex, 4) << "one pour, one step";
}

TEST_F(Concentration, ChoosingTheExperimentAgainStartsItAfresh) {
    Parts();
    Pour();
    Click(kPanel + "SubTabs/Left");
    e = Engine("1.1.1");
    EXPECT_EQ(e->currentObjectIndex, 0);
    EXPECT_EQ(e->interactionSequence.size(), e->sequence.size()) << "the steps are not appended again";
    EXPECT_EQ(c->buretmearsument, 10);
    EXPECT_FLOAT_EQ(CK::FillOf(Obj(kBench + "BuretteA/BuretteLiquidA")->GetComponent<engine::MeshRenderer>()),
                    0.4f);
}

TEST_F(Concentration, EachFlaskCloudsAtItsTimeAndItsCrossFades) {
    Parts();
    Pour();
    Shake();
    CK::FlaskTime* a = c->Flasks()[0];
    float at = CK::ChangetimeTwoInt(a->time);
    ASSERT_GT(at, 0);
    Run(at - 1.5f);
    EXPECT_NE(StateOf(Obj(kBench + "FlaskA")), "Liquid_Color");
    EXPECT_EQ(StateOf(Obj(kBench + "FlaskA/CrossA")), "Idle");
    Run(2.5f);
    EXPECT_EQ(StateOf(Obj(kBench + "FlaskA")), "Liquid_Color");
    EXPECT_EQ(StateOf(Obj(kBench + "FlaskA/CrossA")), "Liquid_Color");
}

TEST_F(Concentration, InTimeLapseAtFastForwardNoFlaskIsMissed) {
    Parts();
    Pour();
    Shake();
    Clock()->TimeLapse("Start");
    EXPECT_NE(Obj(kBench + "Clock"), nullptr);
    engine::Time::timeScale = 3;  // 60 stopwatch seconds a second: most seconds are never shown
    Run(3);
    const char* states[] = {"Liquid_Color", "Liquid_Color_B", "Liquid_Color_C", "Liquid_Color_D",
                            "Liquid_Color_E"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(StateOf(Obj(kBench + "Flask" + std::string(1, "ABCDE"[k]))), states[k]) << k;
}

TEST_F(Concentration, TheReadOutsOpenOnlyWhenEveryFlaskIsNoted) {
    Parts();
    Pour();
    Shake();
    Pour();
    auto note = [&](char f) { Click(kPanel + "Na/NaNoteTime/Bulb" + std::string(1, f)); };
    for (char f : std::string("ABCD")) note(f);
    world.Step();
    EXPECT_FALSE(Interactable(kPanel + "Na/ShowReading"));
    note('E');
    world.Step();
    EXPECT_TRUE(Interactable(kPanel + "Na/ShowReading"));
    EXPECT_TRUE(Interactable(kPanel + "Na/PlotGraph"));
    // Noting C again un-notes it: its time follows the stopwatch again.
    std::string noted = TextOf(kPanel + "Na/NaNoteTime/TimeC");
    note('C');
    world.Step();
    EXPECT_FALSE(Interactable(kPanel + "Na/PlotGraph"));
    Run(2);
    EXPECT_NE(TextOf(kPanel + "Na/NaNoteTime/TimeC"), noted);
    note('C');
    Run(1);
    // The table: volume, concentration with "M", noted and expected time with "s".
    Click(kPanel + "Na/ShowReading");
    EXPECT_EQ(TextOf(kPanel + "Na/NaTable/NaTableVolumeA"), std::to_string(c->FlaskA.Volume));
    EXPECT_EQ(TextOf(kPanel + "Na/NaTable/NaTableConcenA"), c->FlaskA.Concen + "M");
    EXPECT_EQ(TextOf(kPanel + "Na/NaTable/NaTableOrgin_timeA"), c->FlaskA.time + "s");
    EXPECT_EQ(TextOf(kPanel + "Na/NaTable/NaTableUsertimeA"), TextOf(kPanel + "Na/NaNoteTime/TimeA") + "s");
    // A click on the bench puts the table and the guidance away.
    engine::HeadlessInput::Click({960, 640});
    world.Step();
    world.Step();
    EXPECT_EQ(Obj(kPanel + "Na/NaTable"), nullptr);
    EXPECT_EQ(Obj(kPanel + "ConcGuidance"), nullptr);
}

// Outside the tour the guidance line says what comes first at every step, so that the dark Pour and
// Shake are never the only thing on the panel; a press on the bench puts it away until the next step.
TEST_F(Concentration, TheGuidanceLineSaysWhatEachStepAsksFor) {
    struct Step {
        const char* line;  // what the line says while the step waits
        const char* does;  // the part pressed, or the button clicked, to do it
    } steps[] = {
        {"Press the thiosulphate cylinder to pour it into flasks A to E.", "1.1.1/ThiosulphateCylinder"},
        {"Press the water cylinder to make each flask up to 50 ml.", "1.1.1/WaterCylinder"},
        {"Press the acid bottle to fill the five burettes.", "1.1.1/AcidBottle"},
        {"Press Pour 5 ml acid to run the first half of the acid in.", "Pour"},
        {"Press Shake flasks to mix them: the stopwatch starts.", "Shake"},
        {"Press Pour 5 ml acid again to run the rest in.", "Pour"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.line);
        ASSERT_TRUE(Shown(kPanel + "ConcGuidance"));
        EXPECT_EQ(ShownTextOf(kPanel + "ConcGuidance"), s.line);
        const std::string does = s.does;
        if (does == "Pour") {
            Pour();
        } else if (does == "Shake") {
            Shake();
            world.Step();
        } else {
            PressPart(kBench + does);
            Run(3.5f);
        }
    }
    EXPECT_EQ(
        ShownTextOf(kPanel + "ConcGuidance"),
        "Note each flask's time with its bulb when its cross disappears, then show the readings and plot.");
}

TEST_F(Concentration, ThePlotDrawsBothGraphsAndASecondPressHidesThem) {
    RunAndPlot();
    EXPECT_FLOAT_EQ(Obj("UICanvas/GraphPanel")->transform()->localScale.x, 1);
    auto* mine = CK::Window::instance.get();
    auto* ref = CK::Window_Graph::instance.get();
    EXPECT_EQ(ref->circlelist.size(), 5u);
    EXPECT_EQ(mine->circlelist.size(), 5u);
    // The reference graph says what its points stand against (it said "the x values").
    EXPECT_EQ(ShownTextOf("UICanvas/GraphPanel/ReferenceGraph/ReferenceGraphTitle"),
              "1 / time against concentration (M)");
    // The student's graph names its axes as well.
    EXPECT_EQ(ShownTextOf("UICanvas/GraphPanel/ReadingsGraph/ReadingsGraphTitle"),
              "Yours: 1 / time against concentration (M)");
    Click(kPanel + "Na/PlotGraph");
    EXPECT_FLOAT_EQ(Obj("UICanvas/GraphPanel")->transform()->localScale.x, 0);
}

// A thiosulphate bench's graph titles do not carry over to an iodine clock's graphs plotted after
// it: each bench's graphs say its own axes. The iodine clock's plot button shows the graphs itself
// (they showed only when a thiosulphate plot had left them up).
TEST_F(Concentration, AnIodineClocksGraphsAfterThePlotSayTheirOwnTitles) {
    const struct {
        const char* tab;
        const char* panel;
        std::vector<std::string> readings;
    } benches[] = {
        {"UICanvas/TabBar/TabRow/1.3",
         "Experiments/1.3/IodideIon(Clone)/Screen/IodinePanel",
         {"02:10", "01:36", "01:14", "02:14", "01:30", "01:12"}},
        {"UICanvas/TabBar/TabRow/1.4",
         "Experiments/1.4/PotassiumIodide(Clone)/Screen/IodinePanel",
         {"01:26", "00:41", "00:26", "00:19", "01:20", "00:47", "00:22", "00:17"}},
    };
    auto graphsShown = [] { return Obj("UICanvas/GraphPanel")->transform()->localScale.x > 0.5f; };
    const std::string title = "UICanvas/GraphPanel/ReferenceGraph/ReferenceGraphTitle";
    for (const auto& b : benches) {
        SetUp();  // each bench after a thiosulphate plot on the scene afresh
        RunAndPlot();
        ASSERT_EQ(ShownTextOf(title), "1 / time against concentration (M)") << b.tab;
        Click(kPanel + "Na/PlotGraph");  // put away
        ASSERT_FALSE(graphsShown()) << b.tab;
        Click(b.tab);
        Run(0.2f);
        // The readings as noted through a run of the bench (its note-time presses).
        Obj(b.panel)->GetComponent<CK::NoteTime1_2_1>()->Time = b.readings;
        world.Step();
        Click(std::string(b.panel) + "/PlotGraph");
        EXPECT_TRUE(graphsShown()) << b.tab;
        EXPECT_EQ(ShownTextOf(title), "Reference: mixtures against time (s)") << b.tab;
        EXPECT_EQ(ShownTextOf("UICanvas/GraphPanel/ReadingsGraph/ReadingsGraphTitle"),
                  "Yours: mixtures against time (s)")
            << b.tab;
        Click(std::string(b.panel) + "/PlotGraph");
        EXPECT_FALSE(graphsShown()) << b.tab << ": the second press puts them away";
    }
}

TEST_F(Concentration, AnEventCarriedByTwoPartsMovesTheStepOnOnce) {
    // The water cylinder carries the thiosulphate cylinder's event as well.
    auto* water = Obj(kBench + "1.1.1/WaterCylinder")->GetComponent<CK::InteractiveObjectTrigger>();
    water->animationTrigger = "Pour_Thiosulphate";
    PressPart(kBench + "1.1.1/ThiosulphateCylinder");
    Run(4);
    EXPECT_EQ(e->currentObjectIndex, 1);
}

TEST_F(Concentration, TheStopwatchRestartsAtEachStartAndRunsTwentyTimesFasterInTimeLapse) {
    auto* clock = Clock();
    clock->StartClock("Start");
    Run(10);
    EXPECT_EQ(clock->Text(), "00:10");
    clock->StartClock("Start");
    Run(0.3f);
    EXPECT_EQ(clock->Text(), "00:00");
    // The panel's time-lapse buttons reach the bench's own stopwatch and show its mark.
    EXPECT_FALSE(Shown(kPanel + "TimeLapseMark"));
    Click(kPanel + "TimeLapseOn");
    EXPECT_TRUE(clock->Fast);
    EXPECT_EQ(ShownTextOf(kPanel + "TimeLapseMark"), "x20");
    Run(3);
    float s = CK::ChangetimeTwoInt(clock->Text());
    EXPECT_GE(s, 59);
    EXPECT_LE(s, 67);
    Click(kPanel + "TimeLapseOff");
    EXPECT_FALSE(Shown(kPanel + "TimeLapseMark"));
    clock->TimeLapse("Sideways");
    EXPECT_FALSE(clock->Fast);
}

TEST_F(Concentration, TheTourCardsSwitchTheButtonsByCard) {
    Parts();
    auto* m = Cards();
    GameObject* host = GameObject::Create("ConcCard");
    host->SetActive(false);
    auto* hook = host->AddComponent<CK::InstructionEffect_of_Conc>();
    hook->instructionsManager = m;
    struct Case {
        int card;
        bool pour, shake;
    };
    for (Case c :
         {Case{12, true, false}, Case{13, false, true}, Case{14, true, false}, Case{15, false, false}}) {
        m->instructionCounter = c.card;
        host->SetActive(true);
        Run(0.8f + m->allInstructions[c.card].waitDuration);  // the hook's lead-in and the card's wait
        EXPECT_EQ(Interactable(kPanel + "Na/NaActions/Pour"), c.pour) << c.card;
        EXPECT_EQ(Interactable(kPanel + "Na/NaActions/Shake"), c.shake) << c.card;
        host->SetActive(false);
    }
    // The tour's Next on the pour card pours as the button does.
    m->instructionCounter = 12;
    hook->NextonInstruction();
    EXPECT_TRUE(c->pouring());
    EXPECT_EQ(c->buretmearsument, 5);
}

TEST_F(Concentration, GuidanceStepFivePointsAtTheStopTimeControlOfTheOpenPanel) {
    auto* panel = CK::EffectofConcUIController::instance.get();
    auto* steps = Obj(kPanel.substr(0, kPanel.size() - 1))->AddComponent<framework::HighligtingObjectsData>();
    steps->highlightingData_List.resize(6);
    panel->HighligtingObjectsData = steps;
    c->stoptimeHighlet = Obj(kPanel + "Na/ShowReading");
    world.Step();
    EXPECT_EQ(steps->highlightingData_List[5].highlightUI.get(), c->stoptimeHighlet->transform());
    steps->highlightingData_List.resize(5);  // too short a list is left alone
    world.Step();
}

TEST_F(Concentration, TheLiquidLevelHelperHoldsTheLevelItsClipsChoose) {
    GameObject* host = GameObject::Create("Level");
    auto* level = host->AddComponent<CK::Changetheliquidlevel>();
    level->meshRenderer = Obj(kBench + "FlaskA/LiquidA")->GetComponent<engine::MeshRenderer>();
    level->effectofConcController = c;
    level->ac();
    world.Step();
    EXPECT_FLOAT_EQ(CK::FillOf(level->meshRenderer.get()), 0.26f);
    struct Case {
        int each;
        float value;
    };
    for (Case k : {Case{21, 0.343f}, Case{24, 0.32f}, Case{25, 0.313f}, Case{30, 0.275f}, Case{35, 0.24f},
                   Case{10, 0.24f}}) {
        for (auto* f : c->Flasks()) f->Volume = k.each;
        level->af();
        EXPECT_FLOAT_EQ(level->value, k.value) << 5 * k.each << " ml in all";
    }
}

TEST_F(Thiosulphate, TheAcidBenchFillsEachBuretteWithItsFlasksAcidAndPoursItInHalves) {
    Click(kPanel + "SubTabs/Right");
    auto* e = Engine("1.1.2");
    ASSERT_NE(e, nullptr);
    auto* c = Obj(kBench + "1.1.2")->GetComponent<CK::EffectofHclConcController>();
    auto* burette = Obj(kBench + "BuretteA/BuretteLiquidA")->GetComponent<engine::MeshRenderer>();
    EXPECT_FLOAT_EQ(CK::FillOf(burette), 0.38f);
    for (const char* p : {"ThiosulphateJug", "AcidBottle"}) {
        PressPart(kBench + "1.1.2/" + p);
        Run(3.5f);
    }
    float v = static_cast<float>(c->TakeOneRandomSet.smallSets[0]);
    EXPECT_NEAR(CK::FillOf(burette), CK::EffectofHclConcController::GetBuretMeasurmentvlue(v), 1e-3);
    Click(kPanel + "Hcl/HclActions/Pour");
    ASSERT_TRUE(Until([&] { return !c->pouring(); }, 10));
    EXPECT_NEAR(CK::FillOf(burette), CK::EffectofHclConcController::GetBuretMeasurmentvlue(v / 2), 2e-3);
    EXPECT_TRUE(c->doonce);
    Click(kPanel + "Hcl/HclActions/Shake");
    auto* clock = Obj(kBench + "Clock")->GetComponent<CK::ClockController>();
    EXPECT_TRUE(clock->IsCounting()) << "the shake starts the stopwatch";
    // Opened again from the panel, the bench starts from its first (half) pour.
    Click(kPanel + "SubTabs/Right");
    EXPECT_FALSE(c->doonce);
}

TEST_F(Thiosulphate, TheTemperatureBenchStartsTheStopwatchAtTheEndOfTheFirstPour) {
    Click("UICanvas/TabBar/TabRow/1.2");
    Run(1.2f);
    const std::string b = "Experiments/1.2/1.2.1(Clone)/";
    const std::string p = "UICanvas/Panel1.2/TempPanel(Clone)/TempControls/";
    auto* c = Obj(b.substr(0, b.size() - 1))->GetComponent<CK::EffectOfTempController>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(TextOf(b + "TemperatureA"),
              engine::ShortestFloat(c->TakeOneRandomSet.smallSets[0].x) + "<sup>o</sup>C");
    for (const char* part : {"ThiosulphateJug", "AcidBottle"}) {
        PressPart(b + part);
        Run(3.5f);
    }
    auto* clock = Obj(b + "Clock")->GetComponent<CK::ClockController>();
    Click(p + "TempControlsActions/Pour");
    EXPECT_FALSE(clock->IsCounting());
    ASSERT_TRUE(Until([&] { return !c->pouring(); }, 10));
    EXPECT_TRUE(clock->IsCounting());
    EXPECT_NEAR(CK::FillOf(Obj(b + "BuretteA/BuretteLiquidA")->GetComponent<engine::MeshRenderer>()), 0.33f,
                1e-4);
    Click(p + "TempControlsActions/Shake");
    EXPECT_EQ(StateOf(Obj(b + "Stirrer")), "Splinter");
    Run(3.2f);
    Click(p + "TempControlsActions/Pour");
    ASSERT_TRUE(Until([&] { return !c->pouring(); }, 10));
    world.Step();
    EXPECT_EQ(StateOf(Obj(b + "Stirrer")), "New State");
    EXPECT_NE(Obj(p + "TempControlsNoteTime"), nullptr);
    EXPECT_NE(Obj(p + "TempControlsGuidance"), nullptr);
    // Its panel's time lapse runs this bench's stopwatch.
    Click("UICanvas/Panel1.2/TempPanel(Clone)/TimeLapseOn");
    EXPECT_TRUE(clock->Fast);
    Click("UICanvas/Panel1.2/TempPanel(Clone)/TimeLapseOff");
    EXPECT_FALSE(clock->Fast);
}

// Each bench writes its recipe on the blackboard when it is set up, and the equations beside it at
// the first pour (what the student copies into the note book).
TEST_F(Thiosulphate, EachBenchWritesItsRecipeAndAtThePourItsEquationsOnTheBlackboard) {
    const std::string temp = "UICanvas/Panel1.2/TempPanel(Clone)/TempControls/TempControlsActions/";
    struct Case {
        const char* open;  // the tab or sub-tab that sets the bench up
        std::string bench, pour;
        std::vector<const char*> parts;
        const char* recipe;  // what the first line of the recipe names
    };
    for (const Case& c : std::vector<Case>{
             {"UICanvas/Panel1.1/ConcPanel(Clone)/SubTabs/Left", kBench + "1.1.1/", kPanel + "Na/NaActions/Pour",
              {"ThiosulphateCylinder", "WaterCylinder", "AcidBottle"}, "10ml of 1M HCL"},
             {"UICanvas/Panel1.1/ConcPanel(Clone)/SubTabs/Right", kBench + "1.1.2/", kPanel + "Hcl/HclActions/Pour",
              {"ThiosulphateJug", "AcidBottle"}, "ml of 1.0M HCL"},
             {"UICanvas/TabBar/TabRow/1.2", "Experiments/1.2/1.2.1(Clone)/", temp + "Pour",
              {"ThiosulphateJug", "AcidBottle"}, "5ml of 1.0M HCL"},
         }) {
        SCOPED_TRACE(c.open);
        Click(c.open);
        Run(1.2f);
        const std::string board = "WorldCanvas/BackBoardText";
        if (std::string(c.open).find("1.2") == std::string::npos) {
            EXPECT_NE(TextOf(board).find(c.recipe), std::string::npos) << "the set-up's board: " << TextOf(board);
        }
        for (const char* part : c.parts) {
            PressPart(c.bench + part);
            Run(3.5f);
        }
        Click(c.pour);
        Run(0.5f);
        EXPECT_NE(TextOf(board).find(c.recipe), std::string::npos) << TextOf(board);
        EXPECT_NE(TextOf(board).find("+ S(s)"), std::string::npos) << "the equations: " << TextOf(board);
    }
}

}  // namespace
