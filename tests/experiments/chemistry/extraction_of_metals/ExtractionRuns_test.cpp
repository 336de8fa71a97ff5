// Every metal of the extraction benches, headless, as the scene opens: the student chooses the
// metal (and ore) with the button beside the bench, reads the opening message, presses each part
// as its step awaits it and sees its equation on the board; the roasting inference rises half-way
// where the ore is reduced afterwards, and the carbon reduction's message follows once it is put
// down; the run ends with its inference and then the reset hint, or the refining button where a
// refining follows. The dish and the lid stand on what they are set on; the glass rod stirs inside
// the dish and lies on the bench at rest; the ore lies on the dish's floor and the coke on the ore.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/extraction_of_metals/ExperimentObject.h"
#include "experiments/chemistry/extraction_of_metals/MetalRuns.h"
#include "experiments/chemistry/extraction_of_metals/StartInstructions.h"
#include "experiments/kit/common/Children.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/chemistry/BenchSteps.h"
#include "tests/experiments/chemistry/SeenColour.h"
#include "tests/experiments/chemistry/TextFit.h"

namespace {

using namespace ExtractionOfMetals;
using engine::GameObject;
using engine::testkit::Obj;
using engine::testkit::ShownTextOf;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/chemistry/extraction_of_metals/scenes/ExtractionOfMetals.json";

struct MetalCase {
    const char* experiment;
    std::vector<std::string> choose;  // the chooser's buttons pressed, in order ("" none: the bench's first)
    const char* run;                  // the run that starts
    const char* message;              // the opening message begins so
    const char* lastEquation;         // the board after the last step holds this
    int midway;                       // steps done when the mid-way inference rises (-1 none)
    const char* midwayMessage;        // the message after it is put down begins so
    const char* heading;              // the inference at the end
    bool refines;                     // the refining button, not the reset hint, follows
};

std::ostream& operator<<(std::ostream& os, const MetalCase& r) { return os << r.run; }

// Waits until step `i` of `steps` is the bench's and its part is awaited, then presses the part;
// the mid-way inference, when it comes, is put down as a student does.
void PressWhenItsStepComes(engine::testkit::TestWorld& world, ExperimentObject* bench,
                           const std::vector<std::string>& steps, size_t i) {
    ASSERT_TRUE(world.RunUntil(
        [&] {
            if (InferencePanelSetText::instance->IsUp()) InferencePanelSetText::instance->SetActiveInference();
            return bench->currentObjectIndex() == int(i) && chemistrytests::Awaited(steps[i]);
        },
        30))
        << steps[i];
    Obj(steps[i])->GetComponent<kit::InteractiveObjectTrigger>()->OnMouseDown();
    world.Step();
}

// The lab's scene as the app opens it.
class OnTheScene : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    ExperimentObject* bench = nullptr;
    MetalRuns* runs = nullptr;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    // Opens the experiment and presses the chooser's buttons beside its bench, in order.
    void Open(const std::string& experiment, const std::vector<std::string>& choose) {
        EventManager::TriggerEvent("triggerExperiment", experiment);
        world.Step();
        bench = Obj("Controller/" + experiment)->GetComponent<ExperimentObject>();
        runs = Obj("Controller/" + experiment)->GetComponent<MetalRuns>();
        ASSERT_TRUE(bench && runs);
        for (const std::string& b : choose) {
            ASSERT_TRUE(world.RunUntil([&] { return Obj("Canvas/" + b) != nullptr; }, 60)) << b;
            engine::testkit::PressInteractable("Canvas/" + b);
            world.RunFor(0.5f);
        }
        ASSERT_NE(runs->Running(), nullptr);
    }
    // A bench opened from the lab's start, its ore not yet chosen: the experiment, the chooser's
    // buttons pressed and the set-up then shown.
    struct Bench {
        const char* experiment;
        std::vector<std::string> choose;
        const char* setup;
    };
    // The part of the shown set-up and the clock beside it (the shown bench's, not its template's)
    // are drawn apart on the screen.
    static void ExpectClearOfTheClock(GameObject* set, GameObject* part) {
        GameObject* clock = kit::BelowIfAny(set->transform()->parent()->gameObject(), "BenchClock");
        ASSERT_TRUE(part && clock);
        const engine::Rect p = on_screen::Drawn(part), k = on_screen::Drawn(clock);
        EXPECT_FALSE(p.Overlaps(k)) << part->name << " " << p.x << "," << p.y << " " << p.width << "x"
                                    << p.height << "; clock " << k.x << "," << k.y << " " << k.width << "x"
                                    << k.height;
    }
    // The bench's set-up as shown (not its template), or null with a failure.
    GameObject* OpenAnew(const Bench& c) {
        auto r = world.LoadSceneFile(kScene);
        EXPECT_TRUE(r.ok) << r.error;
        if (!r.ok) return nullptr;
        world.Step();
        Open(c.experiment, c.choose);
        if (HasFatalFailure() || !runs->Running()) return nullptr;
        EXPECT_EQ(runs->Running()->setup, c.setup);
        GameObject* set = GameObject::Find(c.setup);
        EXPECT_NE(set, nullptr);
        return runs->Running()->setup == c.setup ? set : nullptr;
    }
    // The heating benches with a dish on the tripod: the condenser's, the self-reducing one, and
    // coke's with and without the holed lid.
    static std::vector<Bench> DishBenches() {
        return {{"Low Reactivity", {"LowRuns/Hg"}, "MercuryBench"},
                {"Low Reactivity", {"LowRuns/Cu"}, "CopperBench"},
                {"Moderate Reactivity", {}, "LeadBench"},
                {"Moderate Reactivity", {"ModerateRuns/carbonate"}, "LeadCarbonateBench"},
                {"Moderate Reactivity", {"ModerateRuns/Zn", "ModerateRuns/carbonate"}, "ZincCarbonateBench"}};
    }
};

// Every run's inference, at the end and mid-way, fits the inference card as a student reads it:
// wrapped at the card's width, its lines (letters taken as 0.55 of the size wide, a line as 1.2
// sizes high) stay inside it. In a card 86 high the manganese run's third line ran over its edge.
TEST_F(OnTheScene, EveryInferenceFitsItsCard) {
    GameObject* message = engine::testkit::Any("Canvas/InferencePanel/Message");
    ASSERT_NE(message, nullptr);
    auto* t = message->GetComponent<engine::Text>();
    ASSERT_NE(t, nullptr);
    const engine::Rect box = engine::RectTransformUtility::LocalRect(message->transform());
    int texts = 0;
    for (const char* experiment : {"Low Reactivity", "Moderate Reactivity", "High Reactivity"}) {
        GameObject* activity = engine::testkit::Any(std::string("Controller/") + experiment);
        ASSERT_NE(activity, nullptr) << experiment;
        auto* runs = activity->GetComponent<MetalRuns>();
        ASSERT_NE(runs, nullptr) << experiment;
        for (const MetalRun& run : runs->runs)
            for (const std::string* said : {&run.inference, &run.midwayInference}) {
                if (said->empty()) continue;
                ++texts;
                const int lines = chemistrytests::WrappedLines(*said, 0.55f * t->fontSize, box.width);
                EXPECT_LE(lines * 1.2f * t->fontSize, box.height)
                    << run.name << ": " << lines << " lines in a card " << box.height << " high: " << *said;
            }
    }
    EXPECT_GT(texts, 10);
}

// Each refining cell's electrolyte as the student sees it poured: tinted, not the near-white, half
// clear liquid that left the silver, lead and zinc cells' beakers looking empty against the light
// room (its channels at least 0.3 apart, or the liquid is seen as glass).
TEST_F(OnTheScene, EveryElectrolyteIsSeenInItsBeaker) {
    for (const char* cell : {"GoldCell", "SilverCell", "CopperCell", "LeadCell", "ZincCell", "ManganeseCell"}) {
        GameObject* set = engine::testkit::AnyNamed(cell);
        GameObject* liquid = set ? kit::BelowIfAny(set, "BeakerLiquid") : nullptr;
        ASSERT_NE(liquid, nullptr) << cell;
        const engine::Color c = chemistrytests::DrawnColour(liquid);
        EXPECT_GE(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 0.3f) << cell;
        EXPECT_GE(c.a, 0.55f) << cell;
    }
}

// On every heating bench the dish set on the tripod stands on its gauze, over its middle, and the
// lid set on the dish rests on its rim. The dish stood 5 mm over the gauze and the lid 11 mm over
// the dish: both floated.
TEST_F(OnTheScene, TheDishStandsOnTheTripodAndTheLidOnTheDish) {
    auto box = [](GameObject* set, const char* name) {
        GameObject* go = set ? kit::BelowIfAny(set, name) : nullptr;
        auto* r = go ? go->GetComponent<engine::Renderer>() : nullptr;
        EXPECT_NE(r, nullptr) << name;
        return r ? r->bounds() : engine::Bounds();
    };
    constexpr float kTouch = 0.001f;
    for (const Bench& c : DishBenches()) {
        SCOPED_TRACE(c.setup);
        GameObject* set = OpenAnew(c);
        if (!set) return;
        const std::vector<std::string> steps = runs->Running()->steps;
        bool dishSet = false, lidSet = false;
        for (size_t i = 0; i < steps.size() && !lidSet; ++i) {
            PressWhenItsStepComes(world, bench, steps, i);
            if (HasFatalFailure()) return;
            world.RunFor(2);
            const engine::Bounds gauze = box(set, "TripodGauze"), dish = box(set, "Ceramic_Dish");
            if (steps[i] == "Ceramic_Dish") {
                dishSet = true;
                EXPECT_NEAR(dish.min().y, gauze.max().y, kTouch) << "the dish's foot on the gauze";
                EXPECT_NEAR(dish.center.x, gauze.center.x, kTouch);
                EXPECT_NEAR(dish.center.z, gauze.center.z, kTouch);
            }
            if (steps[i] == "Lid") {
                lidSet = true;
                const engine::Bounds lid = box(set, "Lid");
                EXPECT_NEAR(lid.min().y, dish.max().y, kTouch) << "the lid on the dish's rim";
                EXPECT_NEAR(lid.center.x, dish.center.x, kTouch);
                EXPECT_NEAR(lid.center.z, dish.center.z, kTouch);
            }
        }
        EXPECT_TRUE(dishSet);
        EXPECT_EQ(lidSet, std::string(c.setup) != "CopperBench" && std::string(c.setup) != "LeadBench");
    }
}

// The glass rod lies on the bench until it is taken (it floated 4 mm over it), and it stirs inside
// the dish: frame by frame while it stirs, its end is within the flat of the dish's floor and over
// it, never in the porcelain, and it does reach down into the dish. Its end went 7 mm below the
// inner floor, under the gauze, and circled partly outside the dish's floor, through its wall.
// From the student's seat on the laptop screen the glass rod reads as a rod (it was a sliver a
// couple of pixels thick) and the bench's clock stands clear of the ore jar (it stood behind it).
TEST_F(OnTheScene, TheRodIsPlainToSeeAndTheClockStandsClearOfTheJar) {
    const on_screen::LaptopScreen laptop;
    const Bench cases[] = {{"Low Reactivity", {"LowRuns/Hg"}, "MercuryBench"},
                           {"Low Reactivity", {"LowRuns/Cu"}, "CopperBench"},
                           {"Moderate Reactivity", {}, "LeadBench"},
                           {"Moderate Reactivity", {"ModerateRuns/Zn"}, "ZincBench"}};
    for (const Bench& c : cases) {
        SCOPED_TRACE(c.setup);
        GameObject* set = OpenAnew(c);
        if (!set) return;
        GameObject* rod = kit::BelowIfAny(set, "Stirrer");
        GameObject* jar = kit::BelowIfAny(set, "Jaar_Body");
        ASSERT_TRUE(rod && jar);
        const engine::Rect r = on_screen::Drawn(rod);
        EXPECT_GE(std::min(r.width, r.height), 5.f)
            << "the rod, lying on the bench, is this many pixels thick";
        ExpectClearOfTheClock(set, jar);
    }
}

// The bench clock stands clear of the retort stand that holds the electrodes, seen from the
// student's seat: it hid the end of the sodium cell's stand foot.
TEST_F(OnTheScene, TheClockStandsClearOfTheElectrodesStand) {
    const on_screen::LaptopScreen laptop;
    const Bench cases[] = {{"High Reactivity", {}, "SodiumCell"},
                           {"Low Reactivity", {}, "GoldCell"},
                           {"Low Reactivity", {"LowRuns/Ag"}, "SilverCell"}};
    for (const Bench& c : cases) {
        SCOPED_TRACE(c.setup);
        GameObject* set = OpenAnew(c);
        if (!set) return;
        for (const char* part : {"StandFoot", "StandPole"})
            ExpectClearOfTheClock(set, kit::BelowIfAny(set, part));
    }
}

TEST_F(OnTheScene, TheGlassRodStirsInsideTheDish) {
    const Bench cases[] = {{"Low Reactivity", {"LowRuns/Hg"}, "MercuryBench"},
                           {"Low Reactivity", {"LowRuns/Cu"}, "CopperBench"},
                           {"Moderate Reactivity", {}, "LeadBench"},
                           {"Moderate Reactivity", {"ModerateRuns/Zn"}, "ZincBench"}};
    // The dish's wall is 4 mm thick and the flat of its floor 29 mm in radius; the rod is 14 mm thick.
    constexpr float kWall = 0.004f, kFloorRadius = 0.029f, kRodRadius = 0.007f;
    for (const Bench& c : cases) {
        SCOPED_TRACE(c.setup);
        GameObject* set = OpenAnew(c);
        if (!set) return;
        const std::vector<std::string> steps = runs->Running()->steps;
        const size_t stir = std::find(steps.begin(), steps.end(), "Stirrer") - steps.begin();
        ASSERT_LT(stir, steps.size());
        for (size_t i = 0; i < stir; ++i) {
            PressWhenItsStepComes(world, bench, steps, i);
            if (HasFatalFailure()) return;
        }
        GameObject* rod = kit::BelowIfAny(set, "Stirrer");
        GameObject* dish = kit::BelowIfAny(set, "Ceramic_Dish");
        GameObject* table = engine::testkit::AnyNamed("Table");
        ASSERT_TRUE(rod && dish && table);
        EXPECT_NEAR(rod->GetComponent<engine::Renderer>()->bounds().min().y,
                    table->GetComponent<engine::Renderer>()->bounds().max().y, 0.001f)
            << "the rod at rest on the bench";
        const engine::Bounds d = dish->GetComponent<engine::Renderer>()->bounds();
        PressWhenItsStepComes(world, bench, steps, stir);
        if (HasFatalFailure()) return;
        bool reachedIn = false;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            world.Step();
            const engine::Vector3 a = rod->transform()->TransformPoint({0, -1, 0});
            const engine::Vector3 b = rod->transform()->TransformPoint({0, 1, 0});
            const engine::Vector3 end = a.y < b.y ? a : b;
            const float fromAxis = std::hypot(end.x - d.center.x, end.z - d.center.z);
            if (fromAxis > d.extents.x || end.y - kRodRadius > d.max().y) continue;  // not in the dish
            reachedIn = true;
            EXPECT_LE(fromAxis + kRodRadius, kFloorRadius) << "frame " << frame << ": in the dish's wall";
            EXPECT_GE(end.y - kRodRadius, d.min().y + kWall)
                << "frame " << frame << ": through the dish's floor";
        }
        EXPECT_TRUE(reachedIn) << "the rod stirs in the air";
    }
}

// On every heating bench what the jars put in the dish lies in it: the ore on the dish's inner
// floor, at every step, as it pours, roasts and is reduced, and the coke on the ore. The ore lay
// 18 mm over the floor, hidden by the dish's wall.
TEST_F(OnTheScene, TheOreLiesOnTheDishsFloorAndTheCokeOnTheOre) {
    constexpr float kWall = 0.004f, kTouch = 0.001f;
    auto box = [](GameObject* go) {
        auto* r = go ? go->GetComponent<engine::Renderer>() : nullptr;
        return r ? r->bounds() : engine::Bounds();
    };
    for (const Bench& c : DishBenches()) {
        SCOPED_TRACE(c.setup);
        GameObject* set = OpenAnew(c);
        if (!set) return;
        GameObject* dish = kit::BelowIfAny(set, "Ceramic_Dish");
        GameObject* ore = kit::BelowIfAny(set, "Contents");
        GameObject* coke = kit::BelowIfAny(set, "Coke");
        ASSERT_TRUE(dish && ore);
        const std::vector<std::string> steps = runs->Running()->steps;
        bool oreSeen = false, cokeSeen = false;
        // The most the ore and the coke stand off what they lie on, over the frames looked at.
        float oreOff = 0, cokeOff = 0;
        auto look = [&] {
            if (ore->activeInHierarchy()) {
                oreSeen = true;
                oreOff = std::max(oreOff, std::abs(box(ore).min().y - (box(dish).min().y + kWall)));
            }
            if (coke && coke->activeInHierarchy()) {
                cokeSeen = true;
                cokeOff = std::max(cokeOff, std::abs(box(coke).min().y - box(ore).max().y));
            }
        };
        for (size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(steps[i] + " (step " + std::to_string(i) + ")");
            PressWhenItsStepComes(world, bench, steps, i);
            if (HasFatalFailure()) return;
            // While the jar pours, and once the step's part is done.
            oreOff = cokeOff = 0;
            for (int frame = 0; frame < 60; ++frame) {
                world.Step();
                look();
            }
            EXPECT_LE(oreOff, kTouch) << "the ore off the dish's floor";
            EXPECT_LE(cokeOff, kTouch) << "the coke off the ore";
        }
        world.RunFor(10);
        oreOff = cokeOff = 0;
        look();
        EXPECT_LE(oreOff, kTouch) << "at the end, the ore off the dish's floor";
        EXPECT_LE(cokeOff, kTouch) << "at the end, the coke off the ore";
        EXPECT_TRUE(oreSeen);
        EXPECT_EQ(cokeSeen, coke != nullptr);
    }
}

class ExtractionRuns : public OnTheScene, public ::testing::WithParamInterface<MetalCase> {
  protected:
    static void PutInferenceDown() { InferencePanelSetText::instance->SetActiveInference(); }
};

TEST_P(ExtractionRuns, RunFromTheChoiceToTheInference) {
    const MetalCase& c = GetParam();
    Open(c.experiment, c.choose);
    if (HasFatalFailure()) return;
    ASSERT_EQ(runs->Running()->name, c.run);
    world.RunFor(1);
    EXPECT_EQ(StartInstructions::instance->Message().rfind(c.message, 0), 0u) << StartInstructions::instance->Message();
    EXPECT_TRUE(StartInstructions::instance->IsShown());
    const std::vector<std::string> steps = runs->Running()->steps;
    GameObject* board = bench->softBoardText();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(engine::testkit::TextOf(board), "") << "a new run starts on a clean board";
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i] + " (step " + std::to_string(i) + ")");
        if (int(i) == c.midway) {
            // The roasting is done: its inference now; the reduction's message once it is down.
            ASSERT_TRUE(world.RunUntil([] { return InferencePanelSetText::instance->IsUp(); }, 5));
            PutInferenceDown();
            ASSERT_TRUE(world.RunUntil(
                [&] { return StartInstructions::instance->Message().rfind(c.midwayMessage, 0) == 0; }, 5))
                << StartInstructions::instance->Message();
            world.RunFor(1);
            EXPECT_TRUE(StartInstructions::instance->IsShown());
        }
        ASSERT_TRUE(world.RunUntil(
            [&] { return bench->currentObjectIndex() == int(i) && chemistrytests::Awaited(steps[i]); }, 30));
        Obj(steps[i])->GetComponent<kit::InteractiveObjectTrigger>()->OnMouseDown();
        world.Step();
    }
    ASSERT_TRUE(world.RunUntil([&] { return bench->currentObjectIndex() == int(steps.size()); }, 30));
    world.RunFor(4);
    EXPECT_NE(engine::testkit::TextOf(board).find(c.lastEquation), std::string::npos) << engine::testkit::TextOf(board);
    EXPECT_EQ(ShownTextOf("Canvas/InferencePanel/Heading"), c.heading);
    if (c.midway < 0) { EXPECT_EQ(runs->Running()->midwayStep, -1); }
    PutInferenceDown();
    world.RunFor(6);
    auto* refine = runs->refine.get();
    if (c.refines) {
        ASSERT_NE(refine, nullptr);
        EXPECT_TRUE(refine->interactable);
        EXPECT_FALSE(engine::testkit::Shown("Canvas/ResetButton/ResetHint"));
    } else {
        EXPECT_TRUE(engine::testkit::Shown("Canvas/ResetButton/ResetHint"));
        if (refine) { EXPECT_FALSE(refine->interactable); }
    }
}

// Walks the running list to its end by pressing each awaited part.
void WalkToTheEnd(engine::testkit::TestWorld& world, ExperimentObject* bench, MetalRuns* runs) {
    const std::vector<std::string> steps = runs->Running()->steps;
    for (size_t i = 0; i < steps.size(); ++i) {
        PressWhenItsStepComes(world, bench, steps, i);
        if (::testing::Test::HasFatalFailure()) return;
    }
    ASSERT_TRUE(world.RunUntil([&] { return bench->currentObjectIndex() == int(steps.size()); }, 30));
}

struct Refining {
    const char* experiment;
    std::vector<std::string> choose;
    const char* extraction;
    const char* refining;
    const char* setUp;    // the refining's set-up, shown in place of the extraction's
    const char* message;  // its opening message ends so
};

std::ostream& operator<<(std::ostream& os, const Refining& r) { return os << r.refining; }

class RefiningFollows : public OnTheScene, public ::testing::WithParamInterface<Refining> {};

TEST_P(RefiningFollows, OnTheSameBenchFromItsFirstStep) {
    const Refining& c = GetParam();
    Open(c.experiment, c.choose);
    if (HasFatalFailure()) return;
    ASSERT_EQ(runs->Running()->name, c.extraction);
    // Refining is locked until the extraction is done.
    ASSERT_NE(runs->refine.get(), nullptr);
    EXPECT_FALSE(runs->refine->interactable);
    WalkToTheEnd(world, bench, runs);
    GameObject* copy = bench->Apparatus();
    world.RunFor(2);
    InferencePanelSetText::instance->SetActiveInference();
    world.RunFor(1);
    ASSERT_TRUE(runs->refine->interactable);
    runs->refine->onClick.Invoke();
    world.RunFor(1);
    EXPECT_EQ(bench->Apparatus(), copy) << "refining starts in place, without a reset";
    EXPECT_EQ(runs->Running()->name, c.refining);
    EXPECT_EQ(bench->currentObjectIndex(), 0);
    EXPECT_TRUE(engine::testkit::Shown(std::string(c.experiment) + "/" + copy->name + "/" + c.setUp));
    EXPECT_FALSE(runs->refine->interactable) << "a second press would start the refining over";
    const std::string message = StartInstructions::instance->Message();
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    WalkToTheEnd(world, bench, runs);
    world.RunFor(2);
    InferencePanelSetText::instance->SetActiveInference();
    world.RunFor(6);
    EXPECT_TRUE(engine::testkit::Shown("Canvas/ResetButton/ResetHint"));
}

INSTANTIATE_TEST_SUITE_P(
    Benches, RefiningFollows,
    ::testing::Values(
        Refining{"Low Reactivity", {"LowRuns/Cu"}, "CU", "CUElectro", "CopperCell", "after the self-reduction process."},
        Refining{"Moderate Reactivity", {}, "PB", "PBElectro", "LeadCell", "after roasting and carbon reduction processes."},
        Refining{"Moderate Reactivity", {"ModerateRuns/carbonate"}, "PBCarbonate", "PBElectroCarbonate", "LeadCell",
                 "after calcination and carbon reduction processes."},
        Refining{"Moderate Reactivity", {"ModerateRuns/Mn"}, "MN", "MNElectro", "ManganeseCell",
                 "after getting displaced by aluminum."}),
    [](const ::testing::TestParamInfo<Refining>& info) { return std::string(info.param.refining); });

const char kRefineCell[] = "Click on the electrolyte solution in the beaker to start performing electrolytic refining of ";

INSTANTIATE_TEST_SUITE_P(
    Benches, ExtractionRuns,
    ::testing::Values(
        MetalCase{"Low Reactivity", {}, "AU", kRefineCell, "Au<sup>+</sup> (aq) +  e<sup>-</sup> \u2192  Au (s)", -1, "",
            "Electrolytic refining of Gold (Au):", false},
        MetalCase{"Low Reactivity", {"LowRuns/Ag"}, "AG", kRefineCell, "\u2192  Ag (s)", -1, "",
            "Electrolytic refining of Silver (Ag):", false},
        MetalCase{"Low Reactivity", {"LowRuns/Hg"}, "HG", "Heat mercuric (II) sulphide ore",
            "2HgO (s) \u2192 2Hg (l) + O<sub>2</sub> (g)", 5, "Heat mercuric (II) oxide in a closed container",
            "Mercuric (II) oxide", false},
        MetalCase{"Low Reactivity", {"LowRuns/Cu"}, "CU", "Heat sulphide ore of copper",
            "\u2192 6Cu (s) + SO<sub>2</sub> (g)", -1, "", "Sulphide ore of Copper (Cu)", true},
        MetalCase{"Moderate Reactivity", {}, "PB", "Heat sulphide ore of lead",
            "PbO (s) + C (s) + Heat\u2192 Pb (s) + CO (g)", 5, "Click on the coke powder container",
            "Sulphide ore of Lead (Pb)", true},
        MetalCase{"Moderate Reactivity", {"ModerateRuns/carbonate"}, "PBCarbonate", "Heat carbonate ore of lead",
            "PbCO<sub>3</sub> (s) + Heat\u2192 PbO (s) + CO<sub>2</sub> (g)", 6,
            "Click on the coke powder container to perform carbon reduction of lead (II) oxide formed after calcination",
            "Carbonate ore of Lead (Pb)", true},
        MetalCase{"Moderate Reactivity", {"ModerateRuns/Zn"}, "ZN", "Heat sulphide ore of zinc",
            "ZnO (s) + C (s) + Heat\u2192 Zn (s) + CO (g)", 5, "Click on the coke powder container",
            "Sulphide ore of Zinc (Zn)", true},
        MetalCase{"Moderate Reactivity", {"ModerateRuns/Zn", "ModerateRuns/carbonate"}, "ZNCarbonate",
            "Heat carbonate ore of zinc", "ZnCO<sub>3</sub> (s) + Heat\u2192 ZnO (s)", 6,
            "Click on the coke powder container to perform carbon reduction of zinc oxide formed after calcination",
            "Carbonate ore of Zinc (Zn)", true},
        MetalCase{"Moderate Reactivity", {"ModerateRuns/Mn"}, "MN", "Perform displacement reaction",
            "3Mn (l) + 2Al<sub>2</sub>O<sub>3</sub> (s) + Heat", -1, "", "Displacement of Manganese (Mn)", true},
        MetalCase{"High Reactivity", {}, "NA", "Heat sodium chloride powder", "Na (molten)", -1, "",
            "Extration of Na from molten salt", false}),
    [](const ::testing::TestParamInfo<MetalCase>& info) { return std::string(info.param.run); });

}  // namespace
