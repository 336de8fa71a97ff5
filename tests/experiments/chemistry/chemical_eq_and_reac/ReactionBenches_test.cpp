// Each reaction bench of the types-of-reactions module, headless, as its scene opens: the student
// presses the part each step awaits; the board shows the step's equation, the side hint comes when
// the student waits, the burner's heat control comes with the flame and goes with it (the game
// clock back to normal speed), the inference tray rises after the last step and the reset hint
// follows. And the misuse: a second press during a step, leaving mid-step, reset mid-step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/FormulaText.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/chemical_eq_and_reac/LabFrame.h"
#include "experiments/kit/common/TextField.h"
#include "tests/experiments/SliderDrag.h"

namespace {

using ChemicalEqAndReac::EventManager;
using ChemicalEqAndReac::ExperimentObject;
using engine::GameObject;
using engine::testkit::Obj;
using engine::testkit::ShownTextOf;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/chemistry/chemical_eq_and_reac/scenes/ChemicalEqAndReac.json";

// What a step does to the burner's heat control.
enum class Control { Same, Shown, Hidden };

struct Step {
    std::string part;
    std::string hint;     // the side hint once the student has waited
    std::string formula;  // the board once the part is used
    Control control = Control::Same;
};

struct Bench {
    const char* experiment;
    std::vector<Step> steps;
    const char* heading;  // the inference tray's heading
};

std::ostream& operator<<(std::ostream& os, const Bench& b) { return os << b.experiment; }

class ReactionBenches : public ::testing::TestWithParam<Bench> {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    static bool Awaited(const std::string& name) {
        GameObject* go = Obj(name);
        auto* c = go ? go->GetComponent<engine::CapsuleCollider>() : nullptr;
        return c && c->enabled();
    }
    static void Use(const std::string& part) {
        Obj(part)->GetComponent<kit::InteractiveObjectTrigger>()->OnMouseDown();
    }
    static bool ControlShown() {
        GameObject* c = Obj("Canvas/BurnerHeatController");
        return c && c->activeInHierarchy();
    }
    ExperimentObject* Open(const char* experiment) {
        EventManager::TriggerEvent("triggerExperiment", std::string(experiment));
        world.Step();
        return Obj(experiment)->GetComponent<ExperimentObject>();
    }
};

TEST_P(ReactionBenches, RunFromTheFirstPressToTheInference) {
    const Bench& run = GetParam();
    ExperimentObject* eo = Open(run.experiment);
    ASSERT_NE(eo, nullptr);
    ASSERT_NE(eo->softBoardText(), nullptr);
    auto* board = eo->softBoardText()->GetComponent<engine::FormulaText>();
    for (size_t i = 0; i < run.steps.size(); ++i) {
        const Step& s = run.steps[i];
        SCOPED_TRACE(s.part + " (step " + std::to_string(i) + ")");
        ASSERT_TRUE(world.RunUntil([&] { return eo->currentObjectIndex() == int(i) && Awaited(s.part); }, 10));
        world.RunFor(5.5f);
        EXPECT_EQ(ShownTextOf("SideHintText"), s.hint);
        Use(s.part);
        world.Step();
        EXPECT_EQ(board->text, s.formula);
        if (s.control == Control::Shown) {
            EXPECT_TRUE(ControlShown());
            auto* slider = Obj("Canvas/BurnerHeatController/BurnerHeatSlider")->GetComponent<engine::Slider>();
            EXPECT_EQ(slider->value(), 0);
            EXPECT_EQ(engine::Time::timeScale, 1);
            // More heat: the bench's clock and the flame run faster.
            slider->set_value(2);
            world.Step();
            EXPECT_EQ(engine::Time::timeScale, 3);
            EXPECT_FLOAT_EQ(kit::FlameLevel::SizeAt(engine::Time::timeScale), 2.5f);
        } else if (s.control == Control::Hidden) {
            EXPECT_FALSE(ControlShown());
            EXPECT_EQ(engine::Time::timeScale, 1);
        }
    }
    // The tray rises a second after the last step with the bench's conclusion; the reset hint
    // follows 10 s later.
    ASSERT_TRUE(world.RunUntil([&] { return eo->currentObjectIndex() == int(run.steps.size()); }, 10));
    // No burner is left burning once the bench is done.
    EXPECT_FALSE(engine::testkit::Shown("Burner/Flame"));
    world.RunFor(1.5f);
    EXPECT_EQ(ShownTextOf("Canvas/InferencePanel/Heading"), std::string("<b>") + run.heading + "</b>");
    EXPECT_TRUE(Obj("Canvas/InferencePanel/Heading")->GetComponent<engine::Image>()->enabled())
        << "a heading stands on its card";
    // The tray is plain text: the board's markup would show there as it is written.
    EXPECT_EQ(ShownTextOf("Canvas/InferencePanel/Message").find_first_of("\\_{}"), std::string::npos)
        << ShownTextOf("Canvas/InferencePanel/Message");
    // The contextual inference comes while the tray is up, and stands clear of its cards.
    ASSERT_TRUE(
        world.RunUntil([] { return engine::testkit::Shown("ContextualHelp/Inference/InferenceBox"); }, 12));
    world.RunFor(0.5f);
    const engine::Rect said =
        engine::RectTransformUtility::ScreenRect(Obj("ContextualHelp/Inference/InferenceBox")->transform());
    for (const char* card : {"Canvas/InferencePanel/Heading", "Canvas/InferencePanel/Message"})
        EXPECT_FALSE(said.Overlaps(engine::RectTransformUtility::ScreenRect(Obj(card)->transform()))) << card;
    // The student opens the tab for the next bench: its row of experiments is not under the box.
    engine::testkit::Click(world, "Canvas/TabBar/Chemical Reactions");
    world.Step();
    for (const char* next :
         {"Concept", "Combination Reaction", "Decomposition Reaction", "Displacement Reaction",
          "Double Displacement Reaction", "Oxidation and Reduction"}) {
        GameObject* button =
            Obj(std::string("Canvas/TabBar/Chemical Reactions/subTab_Chemical Reactions/") + next);
        ASSERT_TRUE(button && button->activeInHierarchy()) << next;
        EXPECT_FALSE(said.Overlaps(engine::RectTransformUtility::ScreenRect(button->transform()))) << next;
    }
    ASSERT_TRUE(world.RunUntil([] { return Obj("ResetHint") != nullptr; }, 12));
}

INSTANTIATE_TEST_SUITE_P(
    Benches, ReactionBenches,
    ::testing::Values(
        Bench{"Combination Reaction",
              {{"Burner", "Light the burner", "2Mg + O_{2}", Control::Shown},
               {"Magnesium", "Hold the magnesium in the flame", "2Mg + O_{2} \\rightarrow 2MgO"},
               {"Burner", "Turn the burner off", "2MgO", Control::Hidden},
               {"WatchGlass", "Tip the ash into the water", "MgO + H_{2}O \\rightarrow Mg(OH)_{2}"},
               {"RedLitmus", "Dip the red litmus in the solution", "Mg(OH)_{2}: red litmus turns blue",
                Control::Hidden}},
              "Combination reaction"},
        Bench{"Decomposition Reaction",
              {{"FerrousSulphate", "Hold the crystals over the burner", "FeSO_{4}\\cdot 7H_{2}O"},
               {"Burner", "Heat the crystals", "2FeSO_{4} \\rightarrow Fe_{2}O_{3} + SO_{2} + SO_{3}",
                Control::Shown},
               {"Burner", "Turn the burner off", "Fe_{2}O_{3}", Control::Hidden}},
              "Decomposition reaction"},
        Bench{"Displacement Reaction",
              {{"IronNail", "Put the nail in the solution", "Fe + CuSO_{4} \\rightarrow FeSO_{4} + Cu"},
               {"IronNail", "Take the nail out", "FeSO_{4}: green; Cu: brown"}},
              "Displacement reaction"},
        Bench{"Double Displacement Reaction",
              {{"BariumChloride", "Pour the barium chloride",
                "Na_{2}SO_{4} + BaCl_{2} \\rightarrow BaSO_{4} + 2NaCl"},
               {"SodiumSulphate", "Shake the tube", "BaSO_{4}: white precipitate"}},
              "Double displacement reaction"},
        Bench{"Oxidation and Reduction",
              {{"ChinaDish", "Put the dish on the tripod", "2Cu"},
               {"Burner", "Heat the copper", "2Cu + O_{2} \\rightarrow 2CuO", Control::Shown},
               {"HydrogenTube", "Pass hydrogen over the oxide", "CuO + H_{2} \\rightarrow Cu + H_{2}O"},
               {"Burner", "Turn the burner off", "Cu", Control::Hidden}},
              "Oxidation and reduction"}));

class CombinationBench : public ReactionBenches {};

// The burnt ribbon does not stay up where the flame was: its white ash drops into the watch glass
// (empty before the burn) and the tongs go back to their rest, before and after the flame is put out.
TEST_F(CombinationBench, TheBurntRibbonsAshDropsIntoTheWatchGlass) {
    ExperimentObject* eo = Open("Combination Reaction");
    ASSERT_TRUE(world.RunUntil([] { return Awaited("Burner"); }, 5));
    EXPECT_FALSE(engine::testkit::Shown("WatchGlass/Ash")) << "no ash before the magnesium burns";
    const engine::Vector3 rest = Obj("Magnesium")->transform()->position();
    Use("Burner");
    ASSERT_TRUE(world.RunUntil([] { return Awaited("Magnesium"); }, 10));
    Use("Magnesium");
    world.RunFor(0.6f);
    const engine::Vector3 inFlame = Obj("Magnesium")->transform()->position();
    EXPECT_GT(inFlame.y, rest.y + 0.2f) << "held up in the flame";
    EXPECT_TRUE(engine::testkit::Shown("Magnesium/Ribbon"));
    for (bool burnerOut : {false, true}) {
        SCOPED_TRACE(burnerOut ? "the burner out" : "burnt, the burner still lit");
        if (burnerOut) {
            ASSERT_TRUE(
                world.RunUntil([&] { return eo->currentObjectIndex() == 2 && Awaited("Burner"); }, 10));
            Use("Burner");
        }
        world.RunFor(2.5f);
        EXPECT_FALSE(engine::testkit::Shown("Magnesium/Ribbon"));
        EXPECT_TRUE(engine::testkit::Shown("WatchGlass/Ash"));
        EXPECT_LT((Obj("Magnesium")->transform()->position() - rest).magnitude(), 0.01f)
            << "the tongs at rest";
    }
}

class ReactionBenchSession : public ReactionBenches {
  protected:
    // The bench's steps pressed in turn, each once it is awaited.
    void RunThrough(const char* experiment, const std::vector<std::string>& parts) {
        ExperimentObject* eo = Open(experiment);
        for (size_t i = 0; i < parts.size(); ++i) {
            const std::string& part = parts[i];
            ASSERT_TRUE(
                world.RunUntil([&] { return eo->currentObjectIndex() == int(i) && Awaited(part); }, 10))
                << part;
            Use(part);
        }
        ASSERT_TRUE(world.RunUntil([&] { return eo->currentObjectIndex() == int(parts.size()); }, 10));
    }
};

// Every bench a student finishes in one visit brings its own contextual inference, not only the
// first one (the second bench's, and the first's again after it, never came).
TEST_F(ReactionBenchSession, EachFinishedBenchBringsItsOwnContextualInference) {
    struct Run {
        const char* experiment;
        std::vector<std::string> parts;
    } runs[] = {{"Displacement Reaction", {"IronNail", "IronNail"}},
                {"Double Displacement Reaction", {"BariumChloride", "SodiumSulphate"}},
                {"Displacement Reaction", {"IronNail", "IronNail"}}};
    std::vector<std::string> said;
    for (const Run& r : runs) {
        SCOPED_TRACE(r.experiment);
        RunThrough(r.experiment, r.parts);
        ASSERT_TRUE(world.RunUntil(
            [] { return engine::testkit::Shown("ContextualHelp/Inference/InferenceBox"); }, 15))
            << "after the bench " << said.size() + 1 << " finished";
        said.push_back(ShownTextOf("ContextualHelp/Inference/InferenceBox/InferenceBody"));
        EXPECT_NE(said.back(), "");
    }
    EXPECT_NE(said[0], said[1]) << "the second bench's own conclusion";
    EXPECT_EQ(said[0], said[2]);
}

// The hydrogen's bubbles grow as they rise but stay the small bubbles a student knows: at most twice
// their first centimetre, the burner lit (the clock sped up) or off (they lived out their 3.5 s at
// the normal clock and grew to 5-9 cm).
TEST_F(ReactionBenchSession, TheHydrogensBubblesStaySmall) {
    float largest = 0, smallest = 1e9f;
    int seen = 0;
    auto look = [&] {
        engine::World::CurrentOrNull()->ForEachObject(
            [&](GameObject* go) {
                if (go->name.rfind("HydrogenStreamBubble", 0) != 0 || !go->GetComponent<kit::BubbleScript>())
                    return;
                if (!go->activeInHierarchy()) return;
                ++seen;
                largest = std::max(largest, go->transform()->lossyScale().x);
                smallest = std::min(smallest, go->transform()->lossyScale().x);
            },
            false);
    };
    ExperimentObject* eo = Open("Oxidation and Reduction");
    const std::vector<std::string> parts = {"ChinaDish", "Burner", "HydrogenTube", "Burner"};
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        ASSERT_TRUE(world.RunUntil(
            [&] {
                look();
                return eo->currentObjectIndex() == int(i) && Awaited(part);
            },
            10))
            << part;
        Use(part);
    }
    for (int k = 0; k < 60 * 6; ++k) {
        world.Step();
        look();
    }
    ASSERT_GT(seen, 0) << "the hydrogen bubbles";
    EXPECT_LE(largest, 0.02f + 1e-4f) << "twice the first centimetre at most";
    EXPECT_GT(largest, smallest) << "they still grow as they rise";
}

// A bench's gas thins out a little above where it comes out, as a real gas's bubbles do: the
// hydrogen over the hot oxide and the fumes over the heated crystals each burst within 15 cm of their
// emitter (they rose 0.7 m, over the blackboard and up to the tab bar).
TEST_F(ReactionBenchSession, EachGasEndsALittleAboveWhereItComesOut) {
    struct Case {
        const char* experiment;
        std::vector<std::string> parts;  // up to the step that lets the gas out
        std::string emitter;
    } cases[] = {{"Oxidation and Reduction", {"ChinaDish", "Burner", "HydrogenTube"}, "HydrogenStream"},
                 {"Decomposition Reaction", {"FerrousSulphate", "Burner"}, "FerrousSulphate/Fumes"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experiment);
        RunThrough(c.experiment, c.parts);
        GameObject* emitter = Obj(c.emitter);
        ASSERT_TRUE(emitter && emitter->activeInHierarchy()) << "the gas comes out";
        const std::string bubble = emitter->name + "Bubble(Clone)";
        int seen = 0;
        float highest = -1e9f;
        for (int k = 0; k < 60 * 5; ++k) {
            world.Step();
            engine::World::CurrentOrNull()->ForEachObject(
                [&](GameObject* go) {
                    if (go->name != bubble || go->IsDestroyRequested() || !go->activeInHierarchy()) return;
                    ++seen;
                    highest = std::max(highest, go->transform()->position().y);
                },
                false);
        }
        EXPECT_GT(seen, 0) << "its bubbles";
        EXPECT_LE(highest - emitter->transform()->position().y, 0.15f)
            << "the highest bubble, over its emitter";
    }
}

class ReactionBenchMisuse : public ReactionBenches {};

// A second press while the step plays finds the part locked; a press that still arrives (the same
// event twice) finishes the step once: the walk never runs ahead of the student.
TEST_F(ReactionBenchMisuse, ASecondEventDuringAStepAdvancesOnce) {
    ExperimentObject* eo = Open("Oxidation and Reduction");
    ASSERT_TRUE(world.RunUntil([] { return Awaited("ChinaDish"); }, 5));
    Use("ChinaDish");
    EXPECT_FALSE(Awaited("ChinaDish"));
    EventManager::TriggerEvent("triggerEvent", std::string("dishToTripod"));
    ASSERT_TRUE(world.RunUntil([&] { return eo->currentObjectIndex() >= 1; }, 5));
    world.RunFor(3);
    EXPECT_EQ(eo->currentObjectIndex(), 1);
    EXPECT_TRUE(Awaited("Burner"));
}

// A drag that begins on the burner's heat slider moves the slider, not the bench (it turned the
// camera round the bench as the slider went up).
TEST_F(ReactionBenchMisuse, ADragOnTheHeatSliderMovesTheSliderNotTheCamera) {
    Open("Combination Reaction");
    ASSERT_TRUE(world.RunUntil([] { return Awaited("Burner"); }, 10));
    Use("Burner");
    world.RunFor(1);
    ASSERT_TRUE(ControlShown());
    auto* slider = Obj("Canvas/BurnerHeatController/BurnerHeatSlider")->GetComponent<engine::Slider>();
    lab_test::ExpectADragOnItMovesOnlyTheSlider(world, slider);
}

// Leaving a lit bench or resetting it mid-step puts the heat control away, sets the clock back to
// normal speed, and the old run's pending advance does not move the new run on.
TEST_F(ReactionBenchMisuse, LeavingOrResettingMidStepStartsClean) {
    for (bool viaReset : {false, true}) {
        SCOPED_TRACE(viaReset ? "reset" : "another bench");
        ExperimentObject* eo = Open("Decomposition Reaction");
        ASSERT_TRUE(world.RunUntil([] { return Awaited("FerrousSulphate"); }, 5));
        Use("FerrousSulphate");
        ASSERT_TRUE(world.RunUntil([] { return Awaited("Burner"); }, 5));
        Use("Burner");
        world.Step();
        ASSERT_TRUE(ControlShown());
        Obj("Canvas/BurnerHeatController/BurnerHeatSlider")->GetComponent<engine::Slider>()->set_value(2);
        world.Step();
        ASSERT_EQ(engine::Time::timeScale, 3);
        if (viaReset) {
            EventManager::TriggerEvent("resetExperiment", std::string("Decomposition Reaction"));
        } else {
            Open("Displacement Reaction");
            Open("Decomposition Reaction");
        }
        world.Step();
        EXPECT_FALSE(ControlShown());
        EXPECT_EQ(engine::Time::timeScale, 1);
        world.RunFor(4);
        EXPECT_EQ(eo->currentObjectIndex(), 0);
        EXPECT_TRUE(Awaited("FerrousSulphate"));
    }
}

}  // namespace
