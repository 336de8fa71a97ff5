// The effects-of-heating bench, headless at a fixed step: what the student clicks and sees.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/render/FormulaText.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/effects_of_heating/BubbleScript.h"
#include "experiments/chemistry/effects_of_heating/ExperimentObject.h"
#include "experiments/chemistry/effects_of_heating/bubbleRelease.h"
#include "experiments/kit/common/TextField.h"
#include "tests/experiments/chemistry/SeenColour.h"

namespace {

using EffectsofHeating::EventManager;
using EffectsofHeating::UIManager;
using engine::GameObject;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/chemistry/effects_of_heating/scenes/EffectsofHeating.json";
constexpr const char* kZinc = "Zinc Carbonate";

using engine::testkit::Obj;
using engine::testkit::ShownTextOf;
engine::Vector2 BoxAt(const std::string& name) {
    return dynamic_cast<engine::RectTransform*>(Obj(name)->transform())->anchoredPosition;
}
bool Near(engine::Vector2 a, engine::Vector2 b) { return (a - b).magnitude() < 0.01f; }

struct HeatingBench : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        UIManager::showing = false;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        UIManager::showing = false;
    }
    void Open() {
        EventManager::TriggerEvent("triggerExperiment", std::string(kZinc));
        world.Step();
    }
    EffectsofHeating::ExperimentObject* Experiment() {
        return Obj(kZinc)->GetComponent<EffectsofHeating::ExperimentObject>();
    }
    bool Awaited(const std::string& name) {
        GameObject* go = Obj(name);
        auto* c = go ? go->GetComponent<engine::CapsuleCollider>() : nullptr;
        return c && c->enabled();
    }
    void ClickPart(const std::string& name) {
        ASSERT_TRUE(Awaited(name)) << name << " is not awaited";
        Obj(name)->GetComponent<kit::InteractiveObjectTrigger>()->OnMouseDown();
        world.Step();
    }
    bool Outlined(const std::string& part) {
        auto* b = dynamic_cast<engine::Behaviour*>(Obj(part)->GetComponent("MeshOutline"));
        return b && b->enabled();
    }
    std::string Board() { return Experiment()->softBoardText()->GetComponent<engine::FormulaText>()->text; }
    std::string StateOf(const std::string& part) {
        auto* a = Obj(part)->GetComponent<engine::Animator>();
        return a->GetCurrentAnimatorStateInfo(0).name;
    }
    // Runs the whole experiment up to the inference box.
    void RunToInference() {
        Open();
        for (const char* p : {"ZincCarbonate", "Burner", "Splinter", "Burner"}) {
            ASSERT_TRUE(world.RunUntil([&] { return Awaited(p); }, 5)) << p;
            ClickPart(p);
        }
        ASSERT_TRUE(world.RunUntil([] { return UIManager::showing; }, 10));
        world.RunFor(1.2f);
    }
    void CloseInference() {
        Obj("CloseInference")->GetComponent<engine::Button>()->onClick.Invoke();
        world.Step();
    }
};

TEST_F(HeatingBench, ZincCarbonateRunsFromTheFirstClickToItsInference) {
    Open();
    ASSERT_TRUE(Awaited("ZincCarbonate"));
    ClickPart("ZincCarbonate");
    EXPECT_EQ(Board(), "ZnCO_{3}");
    ASSERT_TRUE(world.RunUntil([&] { return Awaited("Burner"); }, 5));
    EXPECT_EQ(Board(), "ZnCO_{3}");  // the board keeps a formula until the next event

    // Lighting the burner starts the carbonate's reaction on the stand.
    ClickPart("Burner");
    EXPECT_EQ(Board(), "ZnCO_{3} \\rightarrow ZnO + CO_{2}");
    EXPECT_EQ(StateOf("ZincCarbonate"), "chemicalReaction");
    ASSERT_TRUE(world.RunUntil([&] { return Awaited("Splinter"); }, 5));
    ClickPart("Splinter");
    ASSERT_TRUE(world.RunUntil([&] { return Awaited("Burner"); }, 5));

    // Turning it off reverses the reaction and resets the splinter.
    ClickPart("Burner");
    EXPECT_EQ(StateOf("ZincCarbonate"), "reverseReaction");
    EXPECT_EQ(StateOf("Splinter"), "splinterReset");
    EXPECT_EQ(Board(), "ZnO");

    // The inference box comes up 5 s after the last advance.
    world.RunFor(3);
    EXPECT_FALSE(UIManager::showing);
    ASSERT_TRUE(world.RunUntil([] { return UIManager::showing; }, 4));
    world.RunFor(1.2f);
    EXPECT_TRUE(Near(BoxAt("InferenceBox"), UIManager::kInferenceShown));
    EXPECT_EQ(ShownTextOf("InferenceMessage"),
              "Zinc carbonate breaks down on heating into zinc oxide and carbon dioxide.");
    EXPECT_EQ(Experiment()->currentObjectIndex(), 4);
}

// Outside the tour each step's hint comes with the step (a hint seconds late leaves the student
// with nothing to go on), and goes out at its event; idling lights the outline 5 s later.
// Every bench of the lab lays its splinter on the table until it is picked up, and puts it back
// there: it does not hang in the air beside the lime water.
TEST_F(HeatingBench, TheSplinterLiesOnTheTableUntilItIsPickedUp) {
    Open();
    auto box = [](const char* name) {
        GameObject* go = Obj(name);
        auto* r = go ? go->GetComponent<engine::Renderer>() : nullptr;
        return r ? r->bounds() : engine::Bounds();
    };
    auto bottom = [&](const char* name) { return box(name).min().y; };
    const float table = box("Table").max().y;
    EXPECT_NEAR(bottom("Splinter"), table, 0.01f);
    for (const char* p : {"ZincCarbonate", "Burner"}) {
        ASSERT_TRUE(world.RunUntil([&] { return Awaited(p); }, 5)) << p;
        ClickPart(p);
    }
    ASSERT_TRUE(world.RunUntil([&] { return Awaited("Splinter"); }, 5));
    ClickPart("Splinter");
    world.RunFor(1.2f);
    EXPECT_GT(bottom("Splinter") - table, 0.5f) << "held at the pipe";
}

// The gas leaves the clamped tube by the delivery tube: its end is in the tube's mouth, on the
// lime water's bench and on the trough's, not hanging in the air beside it; before the tube is in
// the clamp the delivery tube is not there (it hung over the bench from nothing). The clamp's jaws
// hold the tube, and the stand is drawn as a stand: its rod a good part of the tube's width across
// (a rod of 2 cm by a tube of 16 looked like a wire).
TEST_F(HeatingBench, TheDeliveryTubeLeavesFromTheClampedTubesMouth) {
    const std::pair<const char*, const char*> benches[] = {{kZinc, "ZincCarbonate"},
                                                           {"Mercuric Oxide", "MercuricOxide"}};
    // Named fields, not a structured binding: the lambda below captures the substance, which
    // clang rejects for a binding.
    for (const auto& bench : benches) {
        const char* experiment = bench.first;
        const char* substance = bench.second;
        SCOPED_TRACE(experiment);
        EventManager::TriggerEvent("triggerExperiment", std::string(experiment));
        world.Step();
        ASSERT_TRUE(world.RunUntil([&] { return Awaited(substance); }, 5));
        EXPECT_FALSE(engine::testkit::Shown("DeliveryTube")) << "no delivery tube before the tube is clamped";
        ClickPart(substance);
        world.RunFor(2);
        ASSERT_TRUE(engine::testkit::Shown("DeliveryTube"));
        const engine::Bounds tube = Obj(substance)->GetComponent<engine::Renderer>()->bounds();
        const engine::Bounds delivery = Obj("DeliveryTube")->GetComponent<engine::Renderer>()->bounds();
        engine::Bounds jaw = Obj("StandJawFront")->GetComponent<engine::Renderer>()->bounds();
        jaw.Expand(0.02f);
        EXPECT_TRUE(jaw.Intersects(tube)) << "the clamp's jaw at the tube";
        const engine::Bounds rod = Obj("StandRod")->GetComponent<engine::Renderer>()->bounds();
        EXPECT_GE(2 * rod.extents.x, 0.2f * Obj(substance)->transform()->localScale.x) << "the stand's rod";
        EXPECT_LT(delivery.min().x, tube.max().x) << "the delivery tube reaches into the mouth";
        EXPECT_GT(delivery.max().y, tube.min().y);
        EXPECT_LT(delivery.min().y, tube.max().y) << "at the mouth's height";
    }
}

// The acid's dropper is drawn as a dropper, a rubber bulb over its glass stem, and its step shows the
// acid reach the residue: a drop leaves its tip and falls onto the dish while the residue is still
// black, and only then does the residue turn blue. It was a plain stick in the splinter's gold, and
// the residue turned blue as it set off, with nothing seen to leave it.
TEST_F(HeatingBench, TheDroppersDropReachesTheResidueBeforeItTurnsBlue) {
    EventManager::TriggerEvent("triggerExperiment", std::string("Copper Carbonate"));
    world.Step();
    for (const char* p : {"CopperCarbonate", "Burner", "Burner", "ResidueDish"}) {
        ASSERT_TRUE(world.RunUntil([&] { return Awaited(p); }, 10)) << p;
        ClickPart(p);
    }
    ASSERT_TRUE(world.RunUntil([&] { return Awaited("AcidDropper"); }, 10));
    auto box = [](const char* name) {
        GameObject* go = Obj(name);
        auto* r = go ? go->GetComponent<engine::Renderer>() : nullptr;
        return r ? r->bounds() : engine::Bounds();
    };
    ASSERT_NE(Obj("DropperBulb"), nullptr) << "a bulb on the dropper";
    EXPECT_GT(box("DropperBulb").min().y, box("AcidDropper").center.y) << "its bulb on top of its stem";
    auto blue = [] {
        const engine::Color c = chemistrytests::DrawnColour(Obj("Residue"));
        return c.b > 0.5f && c.r < 0.3f;
    };
    ASSERT_FALSE(blue()) << "the residue is black before the acid";
    const engine::Bounds dish = box("ResidueDish");
    ClickPart("AcidDropper");
    bool fellOnTheDish = false, blueBeforeTheDrop = false;
    for (float t = 0; t < 1.5f; t += 1.0f / 60) {
        world.Step();
        GameObject* drop = Obj("AcidDrop");
        const bool dropShown = drop && drop->activeInHierarchy();
        if (blue() && !fellOnTheDish) blueBeforeTheDrop = true;
        if (dropShown) {
            const engine::Vector3 at = box("AcidDrop").center;
            if (at.x > dish.min().x && at.x < dish.max().x && at.y < dish.max().y + 0.1f) fellOnTheDish = true;
        }
    }
    EXPECT_TRUE(fellOnTheDish) << "a drop falls from the dropper's tip onto the dish";
    EXPECT_FALSE(blueBeforeTheDrop) << "the residue turns blue only once the drop has reached it";
    EXPECT_TRUE(blue()) << "the acid turns the residue blue";
}

TEST_F(HeatingBench, TheHintBoxSlidesInWithItsStepAndOutAtItsEvent) {
    Open();
    world.RunFor(1.2f);
    EXPECT_TRUE(Near(BoxAt("HintBox"), UIManager::kHintIn));
    EXPECT_EQ(ShownTextOf("HintText"), "Click the zinc carbonate to put it on the stand.");
    EXPECT_FALSE(Outlined("ZincCarbonate"));
    world.RunFor(5);
    EXPECT_TRUE(Outlined("ZincCarbonate"));

    ClickPart("ZincCarbonate");
    EXPECT_FALSE(Outlined("ZincCarbonate"));
    EXPECT_TRUE(world.RunUntil([] { return BoxAt("HintBox").x > UIManager::kHintIn.x + 100; }, 1.1f))
        << "the box goes out at the step's event";
    // The next step brings the box in again with its own hint, as soon as the step comes.
    ASSERT_TRUE(world.RunUntil([&] { return Awaited("Burner"); }, 5));
    world.RunFor(1.2f);
    EXPECT_EQ(ShownTextOf("HintText"), "Click the burner to light it.");
    EXPECT_TRUE(Near(BoxAt("HintBox"), UIManager::kHintIn));
}

TEST_F(HeatingBench, ClosingTheInferenceGivesTheResetHint2sLaterAndResetRestarts) {
    RunToInference();
    CloseInference();
    world.RunFor(1.2f);
    EXPECT_TRUE(Near(BoxAt("InferenceBox"), UIManager::kInferenceHidden));
    EXPECT_FALSE(Obj("ResetHint"));
    EXPECT_TRUE(UIManager::showing);
    world.RunFor(1);
    ASSERT_TRUE(Obj("ResetHint"));
    EXPECT_FALSE(UIManager::showing);
    EXPECT_TRUE(world.log().Contains("closeInferenceText : clicking on CloseInference happened"));

    // The hint's button restarts the experiment at step 0 with a fresh apparatus.
    Obj("ResetStart")->GetComponent<engine::Button>()->onClick.Invoke();
    world.Step();
    EXPECT_EQ(Experiment()->currentObjectIndex(), 0);
    EXPECT_TRUE(Awaited("ZincCarbonate"));
    EXPECT_EQ(Board(), "");
    world.RunFor(1.1f);
    EXPECT_TRUE(Near(BoxAt("HintBox"), UIManager::kHintIn));
    EXPECT_EQ(ShownTextOf("HintText"), "Click the zinc carbonate to put it on the stand.");
}

// A reset while the inference is pending ends it: the new run shows no box.
TEST_F(HeatingBench, AResetDuringThePendingInferenceEndsIt) {
    Open();
    for (const char* p : {"ZincCarbonate", "Burner", "Splinter", "Burner"}) {
        ASSERT_TRUE(world.RunUntil([&] { return Awaited(p); }, 5)) << p;
        ClickPart(p);
    }
    ASSERT_TRUE(world.RunUntil([&] { return Experiment()->currentObjectIndex() == 4; }, 5));
    EventManager::TriggerEvent("resetExperiment", std::string(kZinc));
    world.Step();
    world.RunFor(7);
    EXPECT_FALSE(UIManager::showing);
    EXPECT_TRUE(Near(BoxAt("InferenceBox"), UIManager::kInferenceHidden));
    EXPECT_TRUE(Awaited("ZincCarbonate"));
}

// Leaving an experiment while its inference is up takes the box away: it does not stand over the
// next experiment, and that experiment gets no reset hint before it has ended.
TEST_F(HeatingBench, LeavingWhileTheInferenceIsUpPutsItAway) {
    RunToInference();
    EventManager::TriggerEvent("triggerExperiment", std::string("Copper Carbonate"));
    world.Step();
    world.RunFor(1.2f);
    EXPECT_TRUE(Near(BoxAt("InferenceBox"), UIManager::kInferenceHidden));
    EXPECT_FALSE(UIManager::showing);
    CloseInference();
    world.RunFor(3);
    EXPECT_FALSE(Obj("ResetHint"));
    EXPECT_TRUE(Awaited("CopperCarbonate"));

    // The same after a reset from the reset button while the box is up.
    EventManager::TriggerEvent("triggerExperiment", std::string(kZinc));
    world.Step();
    RunToInference();
    EventManager::TriggerEvent("resetExperiment", std::string(kZinc));
    world.Step();
    world.RunFor(1.2f);
    EXPECT_TRUE(Near(BoxAt("InferenceBox"), UIManager::kInferenceHidden));
    EXPECT_FALSE(UIManager::showing);
    EXPECT_TRUE(Awaited("ZincCarbonate"));
}

TEST_F(HeatingBench, ClosingTheInferenceWhileNotShowingGivesNothing) {
    Open();
    CloseInference();
    world.RunFor(3);
    EXPECT_FALSE(Obj("ResetHint"));
    EXPECT_FALSE(world.log().Contains("closeInferenceText : reset exp is showing"));
}

TEST_F(HeatingBench, GuidedModeShowsNeitherOutlineNorHintBox) {
    auto* tour = GameObject::Create("Tour")->AddComponent<EffectsofHeating::InstructionDataScript>();
    tour->isInstructionClick = true;
    Open();
    world.RunFor(7);
    EXPECT_FALSE(Outlined("ZincCarbonate"));
    EXPECT_TRUE(Near(BoxAt("HintBox"), UIManager::kHintOut));
    EXPECT_EQ(ShownTextOf("HintText"), "");

    // The bubble names the step; its button uses the part and takes the bubble away.
    GameObject* holder = Obj("ExperimentInstructions");
    ASSERT_EQ(holder->transform()->childCount(), 1);
    GameObject* bubble = holder->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(kit::GetText(kit::FindTextComponent(bubble->transform()->GetChild(1)->gameObject())),
              "Put the zinc carbonate on the stand.");
    bubble->GetComponentInChildren<engine::Button>(true)->onClick.Invoke();
    world.Step();
    EXPECT_EQ(Board(), "ZnCO_{3}");
}

// Two parts answering one event finish that step once: the step count does not run ahead.
TEST_F(HeatingBench, OneEventAdvancesItsStepOnce) {
    Open();
    Obj("Splinter")->GetComponent<kit::InteractiveObjectTrigger>()->triggers[1] = "elementToStand";
    ClickPart("ZincCarbonate");
    ASSERT_TRUE(world.RunUntil([&] { return Awaited("Burner"); }, 5));
    world.RunFor(3);
    EXPECT_EQ(Experiment()->currentObjectIndex(), 1);
    EXPECT_FALSE(Awaited("Splinter"));
}

// "offBunsen" reverses the parts on the stand whichever step is awaited.
TEST_F(HeatingBench, OffBunsenReversesWhateverStepIsAwaited) {
    Open();
    EventManager::TriggerEvent("triggerEvent", std::string("offBunsen"));
    world.Step();
    EXPECT_EQ(StateOf("ZincCarbonate"), "reverseReaction");
    EXPECT_EQ(StateOf("Splinter"), "splinterReset");
}

// ---- bubbles ----

struct HeatingBubbles : ::testing::Test {
    engine::testkit::TestWorld world;
    EffectsofHeating::bubbleRelease* emitter = nullptr;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneText(R"({"objects": [
            {"id": 1, "name": "Emitter", "transform": {"position": [1, 0, 0]},
             "components": [{"type": "EffectsofHeating.bubbleRelease", "bubble": {"ref": 2},
                             "minRandomRange": 0.5, "maxRandomRange": 1, "enabled": false}]},
            {"id": 2, "name": "Bubble", "active": false,
             "components": [{"type": "EffectsofHeating.BubbleScript"}]}]})");
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        emitter = Obj("Emitter")->GetComponent<EffectsofHeating::bubbleRelease>();
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    std::vector<GameObject*> Copies() {
        std::vector<GameObject*> out;
        engine::World::Current().ForEachObject(
            [&](GameObject* g) {
                if (g->name == "Bubble(Clone)") out.push_back(g);
            },
            false);
        return out;
    }
};

TEST_F(HeatingBubbles, AnEnabledEmitterReleasesLeaningBubblesThatRiseAndExpire) {
    emitter->set_enabled(true);
    world.Step();
    world.Step();
    // The very first wait is 0 s: the first bubble comes at once.
    ASSERT_EQ(Copies().size(), 1u);
    GameObject* first = Copies()[0];
    engine::Ref<GameObject> firstRef = first;
    EXPECT_NEAR(first->transform()->position().x, 1, 0.01f);
    world.RunFor(10);
    auto copies = Copies();
    // 10 s at 0.5 to 1 s a bubble, each living 3.5 s: 3 to 8 alive.
    EXPECT_GE(copies.size(), 3u);
    EXPECT_LE(copies.size(), 8u);
    EXPECT_FALSE(firstRef);
    for (auto* c : copies) {
        float lean = c->transform()->eulerAngles().z;
        if (lean > 180) lean -= 360;
        EXPECT_LE(std::abs(lean), 10.01f);
        EXPECT_GT(c->transform()->localScale.x, 1);
    }
}

TEST_F(HeatingBubbles, ABubbleRisesAlongItsUpAndGrowsPerFrame) {
    emitter->set_enabled(true);
    world.Step();
    world.Step();
    ASSERT_EQ(Copies().size(), 1u);
    GameObject* b = Copies()[0];
    emitter->set_enabled(false);
    float y0 = b->transform()->position().y, s0 = b->transform()->localScale.x;
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
    EXPECT_NEAR(b->transform()->position().y - y0, 0.2f, 0.02f);
    EXPECT_NEAR(b->transform()->localScale.x - s0, 60 * 0.0005f, 1e-4f);
    // Paused: it grows but neither rises nor expires.
    engine::Time::timeScale = 0;
    float y1 = b->transform()->position().y;
    for (int i = 0; i < 400; ++i) world.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(b->transform()->position().y, y1);
    EXPECT_EQ(Copies().size(), 1u);
}

// Switching the emitter off and on again keeps one chain: bubbles do not come twice as often.
TEST_F(HeatingBubbles, ReEnablingKeepsOneChain) {
    emitter->minRandomRange = emitter->maxRandomRange = 1;
    emitter->set_enabled(true);
    world.Step();
    world.Step();
    for (int i = 0; i < 5; ++i) {
        emitter->set_enabled(false);
        world.Step();
        emitter->set_enabled(true);
        world.Step();
    }
    size_t before = Copies().size();
    world.RunFor(3.05f);
    EXPECT_EQ(Copies().size() - before, 3u);
}

TEST_F(HeatingBubbles, ADisabledEmitterReleasesNothing) {
    world.RunFor(3);
    EXPECT_TRUE(Copies().empty());
    emitter->set_enabled(true);
    world.Step();
    world.Step();
    emitter->set_enabled(false);
    size_t n = Copies().size();
    world.RunFor(3);
    EXPECT_EQ(Copies().size(), n);
}

TEST_F(HeatingBubbles, TouchingBurstRemovesTheBubble) {
    emitter->set_enabled(true);
    world.Step();
    world.Step();
    emitter->set_enabled(false);
    ASSERT_EQ(Copies().size(), 1u);
    engine::Ref<GameObject> b = Copies()[0];
    GameObject* other = GameObject::Create("Other");
    engine::Collision hitOther;
    hitOther.gameObject = other;
    b->GetComponent<EffectsofHeating::BubbleScript>()->OnCollisionEnter(hitOther);
    world.Step();
    ASSERT_TRUE(b);
    engine::Collision hitBurst;
    hitBurst.gameObject = GameObject::Create("Burst");
    b->GetComponent<EffectsofHeating::BubbleScript>()->OnCollisionEnter(hitBurst);
    world.Step();
    EXPECT_FALSE(b);
}

}  // namespace

namespace {

// ---- chain reactions: which parts each heating event sends into which state ----

std::string ChainPart(int id, const std::string& name, const std::string& trigger) {
    return "{'id': " + std::to_string(id) + ", 'name': '" + name +
           "', 'components': [{'type': 'EffectsofHeating.InteractiveObjectTrigger', "
           "'animationTrigger': '" +
           trigger + "'}, {'type': 'Animator', 'runtimeAnimatorController': {'name': '" + name +
           "', 'layers': [{'name': 'Base Layer', 'states': [{'name': 'Idle', 'length': 1}, "
           "{'name': '" +
           trigger +
           "', 'length': 1}, {'name': 'chemicalReaction', 'length': 1}, "
           "{'name': 'reverseReaction', 'length': 1}, {'name': 'splinterReset', 'length': 1}, "
           "{'name': 'create_residue', 'length': 1}]}]}}]}";
}

struct Chain {
    const char* event;
    // Expected state of Element, Support, Splinter, Acid, Burner after the event.
    const char* states[5];
};

TEST(HeatingChains, EachEventSendsTheMarkedPartsIntoItsState) {
    const Chain table[] = {
        {"lightBunsen", {"chemicalReaction", "Idle", "Idle", "Idle", "lightBunsen"}},
        {"offBunsen", {"reverseReaction", "reverseReaction", "splinterReset", "Idle", "offBunsen"}},
        {"acidToSupport", {"Idle", "create_residue", "Idle", "acidToSupport", "Idle"}},
        {"elementToStand", {"elementToStand", "Idle", "Idle", "Idle", "Idle"}},
    };
    const char* names[5] = {"Element", "Support", "Splinter", "Acid", "Burner"};
    for (const Chain& row : table) {
        SCOPED_TRACE(row.event);
        engine::testkit::TestWorld world;
        std::string burner =
            ChainPart(14, "Burner", row.event == std::string("offBunsen") ? "offBunsen" : "lightBunsen");
        std::string scene =
            "{'objects': [{'id': 1, 'name': 'EventManager', 'components': [{'type': "
            "'EffectsofHeating.EventManager'}]}, {'id': 2, 'name': 'Controller', 'components': "
            "[{'type': 'EffectsofHeating.Controller'}], 'children': [{'id': 3, 'name': 'Bench', "
            "'active': false, 'components': [{'type': 'EffectsofHeating.ExperimentObject', "
            "'ExperimentPrefab': {'ref': 4}, 'sequence': [0, 1, 2, 3, 4]}], 'children': [{'id': 4, "
            "'name': 'Apparatus', 'active': false, 'children': [" +
            ChainPart(10, "Element", "elementToStand") + ", " + ChainPart(11, "Support", "supportToStand") +
            ", " + ChainPart(12, "Splinter", "splinterToPipe") + ", " +
            ChainPart(13, "Acid", "acidToSupport") + ", " + burner + "]}]}]}]}";
        auto r = world.LoadSceneText(scene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        EventManager::TriggerEvent("triggerExperiment", std::string("Bench"));
        world.Step();
        EventManager::TriggerEvent("triggerEvent", std::string(row.event));
        world.Step();
        for (int i = 0; i < 5; ++i) {
            GameObject* part = Obj("Bench/Apparatus(Clone)/" + std::string(names[i]));
            ASSERT_NE(part, nullptr) << names[i];
            EXPECT_EQ(part->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name,
                      row.states[i])
                << names[i];
        }
    }
}

}  // namespace
