// The carbon-compounds benches, headless, on their scene: each bench walked by its presses moves
// the guidance through all its steps (so the event table and the scene's step runs agree), the
// gate (a step is finished only while the guidance stands at it, only for the bench that is up),
// a bench opened again starts its guidance afresh, the effects of their own (the game clock, the
// holder's tubes, the board's special entries), the outline remover, and the tour's order.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMesh.h"
#include "experiments/chemistry/carbon_compounds/CarbonEvents.h"
#include "experiments/chemistry/carbon_compounds/ExperimentObject.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/SliderDrag.h"
#include "tests/experiments/chemistry/SeenColour.h"

namespace {

using namespace ChemicalReactionsOfCarbonCompounds;
using engine::GameObject;
using engine::testkit::Obj;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/chemistry/carbon_compounds/scenes/ChemicalReactionsOfCarbonCompounds.json";

class CarbonBench : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    ExperimentObject* bench = nullptr;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        ASSERT_NE(Help(), nullptr);
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    static framework::ContextualHelpSystem* Help() { return framework::ContextualHelpSystem::instance.get(); }
    void Open(const std::string& experiment) {
        EventManager::TriggerEvent("triggerExperiment", experiment);
        world.Step();
        bench = Obj("Controller/" + experiment)->GetComponent<ExperimentObject>();
        ASSERT_NE(bench, nullptr);
    }
    // The guidance's step, counted from the bench's first.
    int Step(const std::string& experiment) const {
        return Help()->indexCounter - ExperimentObject::GuidanceIndex(experiment, 0);
    }
    void StandAt(const std::string& experiment, int step) {
        Help()->indexCounter = ExperimentObject::GuidanceIndex(experiment, step);
    }
    GameObject* Below(const std::string& name) { return kit::BelowIfAny(bench->childObject(), name); }
    // What a part of the bench shown (not its template) draws, as its box.
    static engine::Bounds Drawn(const char* name) {
        GameObject* go = GameObject::Find(name);
        auto* r = go ? go->GetComponent<engine::Renderer>() : nullptr;
        EXPECT_NE(r, nullptr) << name;
        return r ? r->bounds() : engine::Bounds();
    }
    // The part the bench awaits once its click volume is on (null if none comes within 30 s).
    kit::InteractiveObjectTrigger* AwaitedOnceOn() {
        kit::InteractiveObjectTrigger* part = nullptr;
        const bool on = world.RunUntil(
            [&] {
                part = bench->AwaitedPart();
                auto* c = part ? part->gameObject()->GetComponent<engine::CapsuleCollider>() : nullptr;
                return c && c->enabled();
            },
            30);
        return on ? part : nullptr;
    }
    // A student's press on the part, once its step awaits it (its click volume on).
    void Use(kit::InteractiveObjectTrigger* part) {
        ASSERT_NE(part, nullptr);
        GameObject* go = part->gameObject();
        ASSERT_TRUE(world.RunUntil(
            [&] {
                auto* c = go->GetComponent<engine::CapsuleCollider>();
                return c && c->enabled();
            },
            30))
            << go->name << " is never awaited";
        part->OnMouseDown();
        world.Step();
    }
};

// The steps each event finishes, read per experiment: the same table the other way round.
TEST(CarbonEventTable, EachExperimentsStepsAreFinishedByTheirEvents) {
    using Steps = std::map<int, std::vector<std::string>>;
    const std::map<std::string, Steps> expected = {
        {"Combustion reaction", {{0, {"Spatula"}}, {3, {"Spatula_1"}}, {6, {"Spatula_2"}}}},
        {"Oxidation reaction",
         {{0, {"Ethanol_Test_Tube"}}, {1, {"Pipette"}}, {2, {"Splinter"}}, {3, {"Pipette_1"}}, {4, {"Splinter_1"}},
          {5, {"Pipette_2"}}, {6, {"Splinter_2"}}, {7, {"onBunsen"}}}},
        {"Addition reaction",
         {{0, {"Olive_Oil_Bottel_Cap"}}, {1, {"Olive_Oil_Bottle"}}, {2, {"Spatula"}}, {3, {"Magnetic_Bead"}},
          {4, {"StirrerOn"}}, {6, {"Cork"}}, {7, {"Filter_Funnel"}}, {8, {"BalloonMove"}}, {9, {"Low_Valve"}},
          {10, {"High_Valve"}}, {12, {"High_Valve", "TurnOffHydro"}}, {13, {"Filter_Funnel_Use_a_Filter"}},
          {14, {"Conical_Flask"}}, {15, {"Beaker"}}, {16, {"Heat_ON"}}}},
        {"Substitution reaction",
         {{0, {"Gas_Tap_Open"}}, {1, {"Splinter"}}, {2, {"Chlorine_Gas_Chamber_Tap"}}, {3, {"Bend_Glass_Pipe"}},
          {4, {"Chlorine_Gas_Chamber"}}}},
        {"Ethanoic acid",
         {{0, {"C_Test_Tube"}}, {1, {"Phenolphthalein_Bottel_Cap"}}, {2, {"Pipette"}}, {3, {"A_Test_Tube"}},
          {4, {"Pipette"}}, {5, {"Splinter"}}, {7, {"Litmus_to_bowl_red"}}, {8, {"Pipette_Use_Litmus_Paper_red"}},
          {9, {"Litmus_to_bowl_blue"}}, {10, {"Pipette_Use_Litmus_Paper_blue"}}, {11, {"C_Test_Tube_To_Stand_Again"}},
          {12, {"Spatula"}}, {13, {"Test_Tube_Holder"}}, {14, {"Bend_Tube"}}}},
        {"Ethanol", {{0, {"Ethanol_Acide_Test_Tube"}}, {1, {"Forcep"}}, {2, {"Splinter"}}}},
        {"Esterification",
         {{0, {"Ethanoic_Acide_Test_Tube"}}, {1, {"Beaker_Plate"}}, {2, {"Pipette"}}, {3, {"Pipette_H2So4"}},
          {4, {"Test_Tube_Holder"}}, {5, {"onBunsen"}}, {6, {"Test_Tube_Beaker_to_water"}}}},
    };
    for (const auto& [experiment, steps] : expected) {
        Steps got;
        for (const ReportedStep& s : ReportedSteps(experiment)) got[s.step] = s.events;
        EXPECT_EQ(got, steps) << experiment;
    }
}

// Each bench walked by its presses: the guidance passes through every step of the bench's run
// (the presses' reports and the observations that move on by themselves) and ends past its last.
class CarbonWalk : public CarbonBench, public ::testing::WithParamInterface<std::string> {};

TEST_P(CarbonWalk, ThePressesCarryTheGuidanceThroughTheBenchsSteps) {
    const std::string experiment = GetParam();
    Open(experiment);
    EXPECT_EQ(Step(experiment), 0) << "opening the bench sets the guidance to its first step";
    int last = 0;
    for (const ReportedStep& s : ReportedSteps(experiment)) last = std::max(last, s.step);
    const int presses = bench->StepCount();
    ASSERT_GT(presses, 0);
    for (int i = 0; i < presses; ++i) {
        kit::InteractiveObjectTrigger* part = AwaitedOnceOn();
        ASSERT_NE(part, nullptr) << "step " << i << " is never awaited";
        const int before = Step(experiment);
        part->OnMouseDown();
        world.Step();
        EXPECT_GT(Step(experiment), before) << "press " << i << " (" << part->gameObject()->name
                                            << ") finishes the step the guidance stands at";
    }
    world.RunFor(3);
    EXPECT_EQ(Step(experiment), last + 1);
    world.RunFor(11);
    EXPECT_TRUE(engine::testkit::Shown("Canvas/ResetButton/ResetHint")) << "the reset hint follows the last step";
}

INSTANTIATE_TEST_SUITE_P(Benches, CarbonWalk, ::testing::ValuesIn(kTourSequence),
                         [](const auto& info) {
                             std::string n;
                             for (char c : info.param)
                                 if (std::isalnum(static_cast<unsigned char>(c))) n += c;
                             return n;
                         });

// Each bench's apparatus once the student has pressed through all its steps: what a step carries
// away comes back to rest on what holds it, and nothing is left in the air. The glass pipe led the
// methane into the chlorine and then hung in the air where the jar had stood, off the gas tap.
TEST_F(CarbonBench, AfterEachBenchsLastStepNothingIsLeftInTheAir) {
    const struct {
        const char* experiment;
        std::vector<const char*> presses;
        const char* part;
        const char* restsOn;
    } cases[] = {
        {"Substitution reaction",
         {"Gas_Tap_Open", "Splinter", "Chlorine_Gas_Chamber_Tap", "Bend_Glass_Pipe", "Chlorine_Gas_Chamber"},
         "Bend_Glass_Pipe",
         "Gas_Tap_Open"},
        {"Substitution reaction",
         {"Gas_Tap_Open", "Splinter", "Chlorine_Gas_Chamber_Tap", "Bend_Glass_Pipe", "Chlorine_Gas_Chamber"},
         "Chlorine_Gas_Chamber",
         "SunPatch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.experiment) + ": " + c.part + " on " + c.restsOn);
        Open(c.experiment);
        for (const char* name : c.presses) {
            GameObject* go = Below(name);
            ASSERT_NE(go, nullptr) << name;
            Use(go->GetComponent<kit::InteractiveObjectTrigger>());
            world.RunFor(3.3f);
        }
        world.RunFor(3);
        engine::Bounds part = Drawn(c.part);
        part.Expand(0.01f);
        EXPECT_TRUE(part.Intersects(Drawn(c.restsOn)));
    }
}

// A drag that begins on the burner's heat slider moves the slider, not the bench (it turned the
// camera round the bench as the slider went up).
TEST_F(CarbonBench, ADragOnTheHeatSliderMovesTheSliderNotTheCamera) {
    Open("Oxidation reaction");
    for (kit::InteractiveObjectTrigger* part = AwaitedOnceOn(); part; part = AwaitedOnceOn()) {
        const std::string name = part->gameObject()->name;
        Use(part);
        world.RunFor(3.3f);
        if (name == "Burner") break;
    }
    ASSERT_TRUE(engine::testkit::Shown("Canvas/BurnerHeatController")) << "the burner is lit";
    auto* slider = Obj("Canvas/BurnerHeatController/BurnerHeatSlider")->GetComponent<engine::Slider>();
    ASSERT_NE(slider, nullptr);
    lab_test::ExpectADragOnItMovesOnlyTheSlider(world, slider);
}

// Each bench's names read from every view: turned about their upright to the camera and their lowest
// letters above the table. Facing the front only, from a turned view the letters at a name's far end
// fell behind the table's top and were left out ("Ethano", "Alkaline K").
TEST_F(CarbonBench, EachBenchsNamesTurnToEveryViewAboveTheTable) {
    const float tableTop = Obj("Table")->GetComponent<engine::Renderer>()->bounds().max().y;
    for (const std::string& experiment : kTourSequence) {
        Open(experiment);
        for (const char* view : {"Front", "Left", "Right"}) {
            engine::testkit::Click(world, std::string("Canvas/CamViewButtons/") + view + "ViewButton");
            world.RunFor(2);
            const engine::Transform* eye = engine::Camera::main()->transform();
            engine::Vector3 sight = eye->forward();
            sight.y = 0;
            sight = sight.normalized();
            int names = 0;
            for (auto* mesh : bench->childObject()->GetComponentsInChildren<engine::TextMesh>()) {
                const std::string name = mesh->gameObject()->name;
                if (name.size() < 5 || name.substr(name.size() - 5) != "Label") continue;
                ++names;
                SCOPED_TRACE(experiment + ", " + view + ": " + name);
                const engine::Transform* t = mesh->transform();
                EXPECT_GT(engine::Vector3::Dot(t->forward(), sight), 0.98f) << "turned to the camera";
                const float half = mesh->characterSize * mesh->fontSize / 20;
                EXPECT_GT(t->position().y - half, tableTop) << "its lowest letters above the table";
            }
            EXPECT_GE(names, 1) << experiment;
        }
    }
}

// The combustion bench's names are not hidden behind its parts from the side views: the sight from
// the camera to each end of a name passes no dish, spatula or burner. Held just above the table in
// front of its dish, from the left view "Charcoal" read "rcoal" (its dish before its first letters),
// "Camphor" read "phor" and the burner cut "Naphthalene" in two.
TEST_F(CarbonBench, TheCombustionNamesShowPastThePartsFromEachView) {
    Open("Combustion reaction");
    for (const char* view : {"Front", "Left", "Right"}) {
        engine::testkit::Click(world, std::string("Canvas/CamViewButtons/") + view + "ViewButton");
        world.RunFor(2);
        const engine::Vector3 eye = engine::Camera::main()->transform()->position();
        for (const char* name : {"CharcoalLabel", "CamphorLabel", "NaphthaleneLabel"}) {
            auto* mesh = Below(name)->GetComponent<engine::TextMesh>();
            ASSERT_NE(mesh, nullptr) << name;
            const engine::Transform* t = mesh->transform();
            const float letter = mesh->characterSize * mesh->fontSize / 10;
            const float half = 0.45f * letter * float(mesh->text.size()) / 2;
            for (int k = -4; k <= 4; ++k) {  // the word's letters, end to end
                const float along = float(k) / 4;
                for (float rise : {-0.3f, 0.0f, 0.3f}) {  // its letters' foot, middle and top
                    const engine::Vector3 at = t->position() + t->right() * (along * half) + t->up() * (rise * letter);
                    for (auto* shape : bench->childObject()->GetComponentsInChildren<engine::Renderer>()) {
                        if (shape->gameObject()->GetComponent<engine::TextMesh>()) continue;
                        EXPECT_FALSE(on_screen::Crosses(eye, at, shape->bounds()))
                            << view << ": " << name << " at " << along << ", " << rise << " behind "
                            << shape->gameObject()->name;
                    }
                }
            }
        }
    }
}

// Each bench's first equation, written on the board as its first press ends, is in sight from the
// front view as the bench opens, below the tab bar, at both sizes. From the nearer, steeper front
// view the board hung above the top of the window: every bench's equations were written out of sight.
TEST_F(CarbonBench, EachBenchsEquationIsOnTheBoardInSight) {
    for (const std::string& experiment : kTourSequence) {
        SCOPED_TRACE(experiment);
        Open(experiment);
        Use(AwaitedOnceOn());
        auto* board = Below("SoftBoard_Text")->GetComponent<engine::TextMesh>();
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(world.RunUntil([&] { return !board->text.empty(); }, 10))
            << "the first press writes the board";
        on_screen::AtBothSizes(
            [&] {
                const engine::Rect words = on_screen::WordOnScreen(*board).box;
                const engine::Rect bar = on_screen::Laid("Canvas/TabBar");
                EXPECT_GE(words.y, 0.0f) << "above the window's foot";
                EXPECT_LE(words.y + words.height, bar.y) << "below the tab bar, not above the window's top";
                EXPECT_GE(words.x, 0.0f);
                EXPECT_LE(words.x + words.width, float(engine::Screen::width()));
            },
            [&] { world.Step(); });
    }
}

// Each spatula of the combustion bench holds its heap in the burner's flame while it burns, not
// beside it: held by its handle 12 cm off, the charcoal glowed a hand's width from the flame.
TEST_F(CarbonBench, EachSpatulaHoldsItsHeapInTheFlame) {
    Open("Combustion reaction");
    auto drawn = [&](const std::string& name) {
        GameObject* go = Below(name);
        auto* r = go ? go->GetComponent<engine::Renderer>() : nullptr;
        EXPECT_NE(r, nullptr) << name;
        return r ? r->bounds() : engine::Bounds();
    };
    for (const std::string spatula : {"Spatula", "Spatula_1", "Spatula_2"}) {
        SCOPED_TRACE(spatula);
        kit::InteractiveObjectTrigger* part = AwaitedOnceOn();
        ASSERT_NE(part, nullptr);
        ASSERT_EQ(part->gameObject()->name, spatula);
        Use(part);
        world.RunFor(1.3f);
        EXPECT_TRUE(drawn(spatula + "Heap").Intersects(drawn("BurnerFlame"))) << "its heap in the flame";
        world.RunFor(3);
    }
}

// The objective, up as the lab opens, leaves every experiment button of each group's row clear, at
// both sizes: under Back at 190 px down it lay over the first group's last two buttons
// ("ddition reaction", "ostitution reaction").
TEST_F(CarbonBench, TheObjectiveLeavesEachGroupsExperimentButtonsClear) {
    ASSERT_TRUE(engine::testkit::Shown("Canvas/ObjectivePanel"));
    const std::map<std::string, std::vector<std::string>> rows = {
        {kReactionsTab, {kTourSequence.begin(), kTourSequence.begin() + 4}},
        {kEthanolTab, {kTourSequence.begin() + 4, kTourSequence.end()}}};
    for (const auto& row : rows) {
        // Named apart, not bound: a lambda below takes them, which older compilers refuse for bindings.
        const std::string& tab = row.first;
        const std::vector<std::string>& buttons = row.second;
        engine::testkit::Click(world, "Canvas/TabBar/" + tab);
        world.Step();
        on_screen::AtBothSizes(
            [&] {
                const engine::Rect objective = on_screen::Laid("Canvas/ObjectivePanel");
                for (const std::string& b : buttons) {
                    const std::string path = "Canvas/TabBar/" + tab + "/subTab_" + tab + "/" + b;
                    ASSERT_TRUE(engine::testkit::Shown(path)) << b;
                    EXPECT_FALSE(objective.Overlaps(on_screen::Laid(path))) << b;
                }
            },
            [&] { world.Step(); });
    }
}

// The gate: an event finishes a step of the bench that is up only while the guidance stands there.
// Each bench's apparatus as the student sees it opened, by what it draws: a part stands on what
// holds it (its bottom on the other's top, over it), touches what it hangs from, or stands clear
// of its neighbour. Tube B hung 7 cm over the rack, the gas tap and its pipe floated off the jet,
// the holders lay off the table's back edge and the bath stood inside the beaker of water.
TEST_F(CarbonBench, EachBenchsApparatusStandsOnWhatHoldsIt) {
    enum class Is { On, Touching, Clear };
    struct Case {
        const char* experiment;
        const char* part;
        Is is;
        const char* other;
    };
    const Case cases[] = {
        {"Ethanoic acid", "B_Glass", Is::On, "AcidRackBase"},
        {"Ethanoic acid", "C_Test_Tube", Is::On, "AcidRackBase"},
        {"Ethanoic acid", "Test_Tube_Holder", Is::On, "Table"},
        {"Esterification", "Test_Tube_Holder", Is::On, "Table"},
        {"Esterification", "Beaker_Plate", Is::Clear, "WaterForEsterGlass"},
        {"Substitution reaction", "Gas_Tap_Open", Is::Touching, "GasJet"},
        {"Substitution reaction", "Bend_Glass_Pipe", Is::Touching, "Gas_Tap_Open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.experiment) + ": " + c.part + " and " + c.other);
        Open(c.experiment);
        const engine::Bounds part = Drawn(c.part), other = Drawn(c.other);
        switch (c.is) {
            case Is::On:
                EXPECT_NEAR(part.min().y, other.max().y, 0.015f);
                EXPECT_TRUE(other.Contains({part.center.x, other.center.y, part.center.z})) << "over it";
                break;
            case Is::Touching: {
                engine::Bounds near = part;
                near.Expand(0.01f);
                EXPECT_TRUE(near.Intersects(other));
                break;
            }
            case Is::Clear:
                EXPECT_FALSE(part.Intersects(other));
                break;
        }
    }
}

TEST_F(CarbonBench, AnEventFinishesAStepOnlyWhileTheGuidanceStandsAtIt) {
    struct Case {
        const char* experiment;
        int standing;
        const char* event;
        int after;
    };
    const Case cases[] = {
        {"Addition reaction", 10, "High_Valve", 11},  // the first of its two steps
        {"Addition reaction", 12, "High_Valve", 13},  // the second
        {"Addition reaction", 11, "High_Valve", 11},  // neither
        {"Ethanoic acid", 2, "Pipette", 3},           // one of its two steps per event, never both
        {"Ethanoic acid", 4, "Pipette", 5},
        {"Combustion reaction", 0, "Spatula", 1},
        {"Addition reaction", 2, "Spatula", 3},
        {"Oxidation reaction", 0, "Spatula", 0},  // no step of this bench
        {"Substitution reaction", 1, "Splinter", 2},  // through the pipe that the splinter lights
        {"Esterification", 5, "onBunsen", 6},
        {"Oxidation reaction", 7, "onBunsen", 8},
        {"Combustion reaction", 1, "Spatula_1", 1},  // out of order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.experiment) + ": " + c.event + " at " + std::to_string(c.standing));
        Open(c.experiment);
        StandAt(c.experiment, c.standing);
        bench->TriggerEvent(c.event);
        world.Step();
        EXPECT_EQ(Step(c.experiment), c.after);
    }
}

TEST_F(CarbonBench, TheSplinterLightsThePipeWhicheverStepTheGuidanceIsAt) {
    Open("Substitution reaction");
    StandAt("Substitution reaction", 0);
    bench->TriggerEvent("Splinter");
    world.RunFor(1.5f);
    ASSERT_NE(Below("PipeFlame"), nullptr);
    EXPECT_TRUE(Below("PipeFlame")->activeInHierarchy());
    EXPECT_EQ(Step("Substitution reaction"), 0);
}

TEST_F(CarbonBench, ABenchOpenedAgainStartsItsGuidanceAfresh) {
    Open("Combustion reaction");
    Use(bench->AwaitedPart());
    EXPECT_EQ(Step("Combustion reaction"), 1);
    Open("Oxidation reaction");
    EXPECT_EQ(Step("Oxidation reaction"), 0);
    Open("Combustion reaction");
    EXPECT_EQ(Step("Combustion reaction"), 0);
    EXPECT_EQ(bench->currentObjectIndex(), 0);
    bench->TriggerEvent("Spatula");
    world.Step();
    EXPECT_EQ(Step("Combustion reaction"), 1) << "the second visit reports its first step as the first did";
}

TEST_F(CarbonBench, ShuttingTheHydrogenOffPutsTheClockBackAndLiftsTheBeadOut) {
    Open("Addition reaction");
    engine::Time::timeScale = 3;
    StandAt("Addition reaction", 12);
    bench->TriggerEvent("TurnOffHydro");
    world.Step();
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(Step("Addition reaction"), 13);
    EXPECT_FALSE(Below("Magnetic_Bead")->activeSelf());
}

TEST_F(CarbonBench, TheHolderTakesTheAcidTubeAndItComesBackAfterThePour) {
    Open("Esterification");
    GameObject* tube = Below("Ethanoic_Acide_Test_Tube");
    ASSERT_NE(tube, nullptr);
    ASSERT_EQ(Below("B_Test_Tube"), nullptr) << "this bench has no spare lime-water tube";
    bench->TriggerEvent("Test_Tube_Holder");
    world.RunFor(1.9f);
    EXPECT_TRUE(tube->activeSelf()) << "the tube stays until the holder has it";
    world.RunFor(0.3f);
    EXPECT_FALSE(tube->activeSelf());
    EXPECT_EQ(bench->TempObjectDisabled.get(), tube);
    bench->TriggerEvent("Test_Tube_Beaker_to_water");
    world.RunFor(4.8f);
    EXPECT_FALSE(tube->activeSelf());
    world.RunFor(0.4f);
    EXPECT_TRUE(tube->activeSelf()) << "back to the rack 5 s after the pour";
}

TEST_F(CarbonBench, TheSpareLimeWaterTubeGoesWhenTheHolderTakesIt) {
    Open("Ethanoic acid");
    GameObject* spare = Below("B_Test_Tube");
    ASSERT_NE(spare, nullptr);
    bench->TriggerEvent("Test_Tube_Holder");
    world.RunFor(1.4f);
    EXPECT_TRUE(spare->activeSelf());
    world.RunFor(0.2f);
    EXPECT_FALSE(spare->activeSelf());
}

// The lime water the holder brings turns a milky white a student sees through its tube as the gas
// bubbles in (a pale, half-opaque liquid going to a grey-white one hardly changed on the screen).
TEST_F(CarbonBench, TheHeldLimeWaterVisiblyTurnsMilky) {
    Open("Ethanoic acid");
    StandAt("Ethanoic acid", 13);
    bench->TriggerEvent("Test_Tube_Holder");
    world.RunFor(3.5f);
    auto seen = [&] { return chemistrytests::SeenThrough(Below("HeldTube"), Below("HeldLimeWater")); };
    const engine::Color clear = seen();
    StandAt("Ethanoic acid", 14);
    bench->TriggerEvent("Bend_Tube");
    world.RunFor(3);
    const engine::Color milky = seen();
    EXPECT_GT(chemistrytests::Whitening(clear, milky), 0.15f) << clear.r << " -> " << milky.r;
}

// Tube C walked by the student's presses: the extra base stirred in turns it pink, and rinsed and
// filled with fresh ethanoic acid it is clear again, and stays so through the carbonate's test (the
// stirring rod's clip held the pink on over the fresh acid).
TEST_F(CarbonBench, TubeCIsPinkOnceStirredAndClearAgainWithFreshAcid) {
    Open("Ethanoic acid");
    auto pink = [&] {
        const engine::Color c = chemistrytests::DrawnColour(Below("C_Test_TubeLiquid"));
        return c.r - c.g > 0.3f;
    };
    int tubeC = 0;
    bool stirred = false;
    for (int i = 0; i < bench->StepCount(); ++i) {
        kit::InteractiveObjectTrigger* part = AwaitedOnceOn();
        ASSERT_NE(part, nullptr);
        const std::string name = part->gameObject()->name;
        SCOPED_TRACE(name + " (press " + std::to_string(i) + ")");
        part->OnMouseDown();
        world.RunFor(3.2f);
        if (name == "C_Test_Tube") ++tubeC;
        if (name == "Splinter") stirred = true;
        if (tubeC == 2)
            EXPECT_FALSE(pink()) << "fresh acid is clear";
        else if (stirred)
            EXPECT_TRUE(pink()) << "the base stirred in turns it pink";
        else
            EXPECT_FALSE(pink());
    }
    EXPECT_EQ(tubeC, 2) << "the tube is taken to the stand and rinsed";
}

TEST_F(CarbonBench, AResetStopsTheHoldersPendingHide) {
    Open("Esterification");
    bench->TriggerEvent("Test_Tube_Holder");
    world.Step();
    bench->Reset();
    bench->Enable();
    world.Step();
    GameObject* tube = Below("Ethanoic_Acide_Test_Tube");
    world.RunFor(2.5f);
    EXPECT_TRUE(tube->activeSelf()) << "the new bench's tube is not hidden by the old bench's wait";
}

TEST_F(CarbonBench, TheBoardsEmptyEntryPutsItAwayAndImageShowsItsPicture) {
    Open("Combustion reaction");
    GameObject* board = bench->softBoardText();
    ASSERT_NE(board, nullptr);
    bench->UpdateSoftboard("C + O<sub>2</sub>");
    EXPECT_EQ(engine::testkit::TextOf(board), "C + O<sub>2</sub>");
    bench->UpdateSoftboard("");
    EXPECT_FALSE(board->activeSelf());
    auto* picture = engine::GameObject::Create("Picture");
    picture->transform()->SetParent(board->transform(), false);
    picture->SetActive(false);
    bench->UpdateSoftboard("image");
    EXPECT_TRUE(board->activeSelf());
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_EQ(engine::testkit::TextOf(board), "C + O<sub>2</sub>") << "the text stays as it was";
}

TEST(CarbonOutlines, TheRemoverTakesEveryOutlineBelowItHiddenOnesIncluded) {
    engine::testkit::TestWorld world;
    auto* root = engine::GameObject::Create("Apparatus");
    auto* shown = engine::GameObject::Create("Flask");
    auto* hidden = engine::GameObject::Create("Cork");
    auto* outside = engine::GameObject::Create("Elsewhere");
    shown->transform()->SetParent(root->transform(), false);
    hidden->transform()->SetParent(shown->transform(), false);
    hidden->SetActive(false);
    for (auto* g : {root, shown, hidden, outside}) g->AddComponent<engine::MeshOutline>();
    root->AddComponent<RemoveOutlineFromObjects>();
    world.Step();
    world.Step();
    for (auto* g : {root, shown, hidden}) EXPECT_EQ(g->GetComponent<engine::MeshOutline>(), nullptr) << g->name;
    EXPECT_NE(outside->GetComponent<engine::MeshOutline>(), nullptr);
}

TEST_F(CarbonBench, TheTourTakesTheBenchesInTabOrder) {
    EXPECT_EQ(kTourSequence, (std::vector<std::string>{"Combustion reaction", "Oxidation reaction", "Addition reaction",
                                                       "Substitution reaction", "Ethanoic acid", "Ethanol",
                                                       "Esterification"}));
    const kit::LabFrameSettings s = Settings();
    EXPECT_EQ(s.tourSequence, kTourSequence);
    for (size_t i = 0; i < kTourSequence.size(); ++i)
        EXPECT_EQ(s.tourTabs.at(kTourSequence[i]), std::vector<std::string>{i < 4 ? kReactionsTab : kEthanolTab});
    // The tab bar the scene builds holds each bench in the row of its tab.
    for (size_t i = 0; i < kTourSequence.size(); ++i) {
        const std::string tab = i < 4 ? kReactionsTab : kEthanolTab;
        EXPECT_NE(engine::testkit::Any("Canvas/TabBar/" + tab + "/subTab_" + tab + "/" + kTourSequence[i]), nullptr)
            << kTourSequence[i];
    }
}

}  // namespace
