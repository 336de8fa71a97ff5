// Each heating experiment of the bench, headless, from its first click to its inference: the hint
// of every step, the formula on the board, the bubbles while the burner heats, the inference box
// and the reset hint after it is closed.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/FormulaText.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/effects_of_heating/ExperimentObject.h"
#include "experiments/kit/common/TextField.h"

namespace {

using EffectsofHeating::EventManager;
using EffectsofHeating::UIManager;
using engine::GameObject;

const std::string kSource = QUILLET_SOURCE_DIR;
const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/chemistry/effects_of_heating/scenes/EffectsofHeating.json";

using engine::testkit::Obj;
using engine::testkit::ShownTextOf;
// The named object must exist and carry a RectTransform, since neither the lookup nor the cast is
// checked here.
engine::Vector2 BoxAt(const std::string& name) {
    return dynamic_cast<engine::RectTransform*>(Obj(name)->transform())->anchoredPosition;
}
// The tolerance is a hundredth of a unit, so a box still on its way fails; callers let a slide
// finish before they compare.
bool Near(engine::Vector2 a, engine::Vector2 b) { return (a - b).magnitude() < 0.01f; }

// What the burner does at a step.
enum class Heat { Same, On, Off };

// One entry stands for one click, not one object: the burner has two entries in a course. An
// entry's place in the list is the value currentObjectIndex must have while that click is awaited.
struct Step {
    std::string part;
    std::string hint;     // the hint box 5 s after the step starts
    std::string formula;  // the board once the part is used
    Heat heat = Heat::Same;
    std::string instruction;  // the tour's bubble at the step
};

// Both parameterized tests walk the same table. The experiment string does double duty, as the
// argument of the trigger event and as the name of the object that carries the ExperimentObject.
// The char pointers are not owned, so they must point at text that outlives the tests, as string
// literals do.
struct Course {
    const char* experiment;
    const char* bubble;  // the template whose copies rise while the substance is heated
    std::vector<Step> steps;
    const char* inference;
};

// GoogleTest prints a parameter through this operator, so a failure names the experiment instead
// of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Course& c) { return os << c.experiment; }

// The time scale and UIManager::showing are static and outlive the world of a single test, so they
// are set back on both sides of each run.
class EffectsofHeatingRuns : public ::testing::TestWithParam<Course> {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        // A true left over from an earlier test would end the wait for the inference at once,
        // before the box had come up.
        UIManager::showing = false;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        UIManager::showing = false;
    }
    // A part counts as awaited while its capsule collider is enabled. A missing object or collider
    // gives false rather than a crash, so this can be polled while the scene is still changing.
    bool Awaited(const std::string& name) {
        GameObject* go = Obj(name);
        auto* c = go ? go->GetComponent<engine::CapsuleCollider>() : nullptr;
        return c && c->enabled();
    }
    // Copies are told from their template by name alone: for "Fume" this collects the objects
    // called "Fume(Clone)" and passes over "Fume" itself.
    std::vector<engine::Ref<GameObject>> Bubbles(const std::string& bubble) {
        std::vector<engine::Ref<GameObject>> out;
        std::string copy = bubble + "(Clone)";
        engine::World::Current().ForEachObject(
            [&](GameObject* g) {
                if (g->name == copy) out.push_back(g);
            },
            false);
        return out;
    }
};

TEST_P(EffectsofHeatingRuns, RunFromTheFirstClickToTheirInference) {
    const Course& run = GetParam();
    EventManager::TriggerEvent("triggerExperiment", std::string(run.experiment));
    world.Step();
    auto* eo = Obj(run.experiment)->GetComponent<EffectsofHeating::ExperimentObject>();
    ASSERT_NE(eo, nullptr);
    GameObject* board = eo->softBoardText();
    ASSERT_NE(board, nullptr);
    // What the course says of the burner so far, carried from step to step; Heat::Same leaves it
    // alone. For mercuric oxide it reads false, false, true, true at the start of steps 0 to 3.
    bool heating = false;
    for (size_t i = 0; i < run.steps.size(); ++i) {
        const Step& s = run.steps[i];
        SCOPED_TRACE(s.part + " (step " + std::to_string(i) + ")");
        // Both conditions are needed. In the copper carbonate course steps 1 and 2 are both the
        // burner, so its collider alone could not tell the second click from the first.
        ASSERT_TRUE(
            world.RunUntil([&] { return eo->currentObjectIndex() == int(i) && Awaited(s.part); }, 10));

        // Left idle, the part lights up and the hint box slides in with the step's hint.
        world.RunFor(6.2f);
        // The 6.2 s cover the 5 s wait for the hint and leave 1.2 s for the box to come to rest.
        // The part must stay unclicked until these checks are done.
        EXPECT_EQ(ShownTextOf("HintText"), s.hint);
        EXPECT_TRUE(Near(BoxAt("HintBox"), UIManager::kHintIn));
        // Comparing the two flags catches both failures: bubbles while the burner is off, and none
        // while it is on.
        EXPECT_EQ(Bubbles(run.bubble).empty(), !heating) << "bubbles only while the burner heats";

        // The handler is called directly, with no pointer or ray, so the collider check above is
        // what shows that the part is open to a click.
        Obj(s.part)->GetComponent<kit::InteractiveObjectTrigger>()->OnMouseDown();
        world.Step();
        EXPECT_EQ(board->GetComponent<engine::FormulaText>()->text, s.formula);

        if (s.heat == Heat::On) {
            // The heating clip switches the emitter on: bubbles come and rise.
            ASSERT_TRUE(world.RunUntil([&] { return !Bubbles(run.bubble).empty(); }, 1.5f));
            // The bubble is held by a Ref across the half second and tested again before use,
            // because it may be destroyed in the meantime.
            engine::Ref<GameObject> b = Bubbles(run.bubble).front();
            float y = b->transform()->position().y;
            world.RunFor(0.5f);
            ASSERT_TRUE(b);
            EXPECT_GT(b->transform()->position().y, y + 0.05f);
            heating = true;
        } else if (s.heat == Heat::Off) {
            // The cooling clip switches it off: no new bubble, and the last ones are gone in 3.5 s.
            std::set<GameObject*> before;
            // Remembers the bubbles present just after the click. The pointers serve only for
            // comparison and are never followed, so it does not matter that some of these bubbles
            // are destroyed while the set is in use.
            for (auto& b : Bubbles(run.bubble)) before.insert(b.get());
            world.RunFor(1.5f);
            for (auto& b : Bubbles(run.bubble))
                EXPECT_TRUE(before.count(b.get())) << "a bubble after the burner is off";
            // Together with the 1.5 s above this makes 3.6 s, just past the 3.5 s the last bubbles
            // are allowed.
            world.RunFor(2.1f);
            EXPECT_TRUE(Bubbles(run.bubble).empty());
            heating = false;
        }
    }
    // The flag comes from the course's own steps, so this guards the table: a course with Heat::On
    // and no later Heat::Off fails here.
    EXPECT_FALSE(heating) << "the burner is left on";

    // The inference slides up 5 s after the last step.
    ASSERT_TRUE(world.RunUntil([] { return UIManager::showing; }, 10));
    world.RunFor(1.2f);
    // The index ends one past the last step: 4 for a course of four clicks, 5 for copper
    // carbonate.
    EXPECT_EQ(eo->currentObjectIndex(), int(run.steps.size()));
    EXPECT_TRUE(Near(BoxAt("InferenceBox"), UIManager::kInferenceShown));
    EXPECT_EQ(ShownTextOf("InferenceMessage"), run.inference);

    // Closing it brings the reset hint 2 s later.
    Obj("CloseInference")->GetComponent<engine::Button>()->onClick.Invoke();
    world.Step();
    world.RunFor(1.5f);
    // The two checks bracket the 2 s delay: nothing yet after about 1.5 s, the hint there after
    // about 2.2 s.
    EXPECT_EQ(Obj("ResetHint"), nullptr);
    world.RunFor(0.7f);
    EXPECT_NE(Obj("ResetHint"), nullptr);
    EXPECT_TRUE(Near(BoxAt("InferenceBox"), UIManager::kInferenceHidden));
}

// The tour walks the same experiment with its bubbles: each names its step, its button uses the
// part; no hint box comes, and the inference still slides up at the end.
TEST_P(EffectsofHeatingRuns, TheTourWalksThemWithItsBubbles) {
    const Course& run = GetParam();
    auto* tour = GameObject::Create("Tour")->AddComponent<EffectsofHeating::InstructionDataScript>();
    // Set before the event is triggered, so the experiment already starts with the tour on.
    tour->isInstructionClick = true;
    EventManager::TriggerEvent("triggerExperiment", std::string(run.experiment));
    world.Step();
    auto* eo = Obj(run.experiment)->GetComponent<EffectsofHeating::ExperimentObject>();
    ASSERT_NE(eo, nullptr);
    engine::Transform* holder = Obj("ExperimentInstructions")->transform();
    for (size_t i = 0; i < run.steps.size(); ++i) {
        const Step& s = run.steps[i];
        SCOPED_TRACE(s.part + " (step " + std::to_string(i) + ")");
        ASSERT_TRUE(world.RunUntil(
            [&] {
                // Exactly one child means the bubble of the step before has gone, so GetChild(0)
                // below is sure to be this step's own.
                return eo->currentObjectIndex() == int(i) && Awaited(s.part) && holder->childCount() == 1;
            },
            10));
        GameObject* bubble = holder->GetChild(0)->gameObject();
        // The bubble's children are taken by position, text at 1 and button at 2, so reordering
        // them in the scene breaks this test.
        EXPECT_EQ(kit::GetText(kit::FindTextComponent(bubble->transform()->GetChild(1)->gameObject())),
                  s.instruction);
        // Only the bubble's button is pressed, never the part, so the formula checked next shows
        // that the button really used the part.
        bubble->transform()
            ->GetChild(2)
            ->gameObject()
            ->GetComponentInChildren<engine::Button>(true)
            ->onClick.Invoke();
        world.Step();
        EXPECT_EQ(eo->softBoardText()->GetComponent<engine::FormulaText>()->text, s.formula);
    }
    // The last part ends the tour's experiment: its next-experiment prompt comes up.
    ASSERT_TRUE(world.RunUntil([] { return Obj("FirstPrompt") != nullptr; }, 5));
    ASSERT_TRUE(world.RunUntil([] { return UIManager::showing; }, 10));
    world.RunFor(1.2f);
    EXPECT_EQ(ShownTextOf("InferenceMessage"), run.inference);
    // The box still out and its text still empty after the whole walk show that no hint is left
    // from the tour; the hint and heat fields of the steps are not read in this test.
    EXPECT_TRUE(Near(BoxAt("HintBox"), UIManager::kHintOut));
    EXPECT_EQ(ShownTextOf("HintText"), "");
}

const char* kLimeWater = "CO_{2} + Ca(OH)_{2} \\rightarrow CaCO_{3} + H_{2}O";
const char* kSplinter = "C + O_{2} \\rightarrow CO_{2}";

// The oxides and nitrates: substance on the stand, burner on, glowing splinter, burner off.
Course OxygenRun(const char* experiment, const char* bubble, const char* part, const char* what,
                 const char* formula, const char* decomposition, const char* residue, const char* inference) {
    // The part is a scene name while the substance goes into sentences, and neither is derived
    // from the other: "LeadDioxide" with "lead dioxide" gives "Click the lead dioxide to put it on
    // the stand."
    return Course{
        experiment,
        bubble,
        {{part, std::string("Click the ") + what + " to put it on the stand.", formula, Heat::Same,
          std::string("Put the ") + what + " on the stand."},
         {"Burner", "Click the burner to light it.", decomposition, Heat::On, "Light the burner."},
         {"Splinter", "Click the glowing splinter to bring it to the mouth of the tube.", kSplinter,
          Heat::Same, "Bring the glowing splinter to the mouth of the tube."},
         {"Burner", "Click the burner to turn it off.", residue, Heat::Off, "Turn the burner off."}},
        inference};
}

std::vector<Course> Courses() {
    std::vector<Course> c;
    c.reserve(6);
    c.push_back(
        Course{"Zinc Carbonate",
               "Bubble",
               {{"ZincCarbonate", "Click the zinc carbonate to put it on the stand.", "ZnCO_{3}", Heat::Same,
                 "Put the zinc carbonate on the stand."},
                {"Burner", "Click the burner to light it.", "ZnCO_{3} \\rightarrow ZnO + CO_{2}", Heat::On,
                 "Light the burner."},
                {"Splinter", "Click the splinter to bring it to the pipe.", kLimeWater, Heat::Same,
                 "Bring the splinter to the pipe."},
                {"Burner", "Click the burner to turn it off.", "ZnO", Heat::Off, "Turn the burner off."}},
               "Zinc carbonate breaks down on heating into zinc oxide and carbon dioxide."});
    // This course has no splinter. The lime water equation comes as the burner goes off at step 2,
    // so the dish and dropper steps after it must find no bubbles.
    c.push_back(Course{
        "Copper Carbonate",
        "Bubble",
        {{"CopperCarbonate", "Click the copper carbonate to put it on the stand.", "CuCO_{3}", Heat::Same,
          "Put the copper carbonate on the stand."},
         {"Burner", "Click the burner to light it.", "CuCO_{3} \\rightarrow CuO + CO_{2}", Heat::On,
          "Light the burner."},
         {"Burner", "Click the burner to turn it off.", kLimeWater, Heat::Off, "Turn the burner off."},
         {"ResidueDish", "Click the dish to put the black residue in it.", "CuO", Heat::Same,
          "Put the black residue in the dish."},
         {"AcidDropper", "Click the dropper to add dilute sulphuric acid to the residue.",
          "CuO + H_{2}SO_{4} \\rightarrow CuSO_{4} + H_{2}O", Heat::Same,
          "Add dilute sulphuric acid to the residue."}},
        "Green copper carbonate breaks down on heating into black copper oxide and carbon dioxide, which "
        "turns lime water milky. The black residue dissolves in dilute sulphuric acid into blue copper "
        "sulphate."});
    c.push_back(OxygenRun("Mercuric Oxide", "Bubble", "MercuricOxide", "mercuric oxide", "HgO",
                          "2HgO \\rightarrow 2Hg + O_{2}", "Hg",
                          "Red mercuric oxide breaks down on heating into silvery mercury, which collects on "
                          "the cool walls of the tube, and oxygen, which rekindles a glowing splinter."));
    c.push_back(OxygenRun("Lead Oxide", "Bubble", "LeadDioxide", "lead dioxide", "PbO_{2}",
                          "2PbO_{2} \\rightarrow 2PbO + O_{2}", "PbO",
                          "Dark brown lead dioxide breaks down on heating into yellow lead monoxide and "
                          "oxygen, which rekindles a glowing splinter."));
    // The nitrates give off copies of the "Fume" template, so that is the name the bubble checks
    // look for here.
    c.push_back(OxygenRun("Lead Nitrate", "Fume", "LeadNitrate", "lead nitrate", "Pb(NO_{3})_{2}",
                          "2Pb(NO_{3})_{2} \\rightarrow 2PbO + 4NO_{2} + O_{2}", "PbO",
                          "White lead nitrate crackles on heating and breaks down into yellow lead monoxide, "
                          "brown fumes of nitrogen dioxide and oxygen, which rekindles a glowing splinter."));
    c.push_back(
        OxygenRun("Copper Nitrate", "Fume", "CopperNitrate", "copper nitrate", "Cu(NO_{3})_{2}",
                  "2Cu(NO_{3})_{2} \\rightarrow 2CuO + 4NO_{2} + O_{2}", "CuO",
                  "Blue copper nitrate breaks down on heating into black copper oxide, brown fumes of "
                  "nitrogen dioxide and oxygen, which rekindles a glowing splinter."));
    return c;
}

// Each course runs through both tests above. The generated test names end in the course's place in
// the list, so a course added in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Bench, EffectsofHeatingRuns, ::testing::ValuesIn(Courses()));

// The app runs the fixture's scenario (two experiments, one after the other) and ends well.
TEST(EffectsofHeatingApp, TheScenarioRunsTwoExperimentsInTheApp) {
    std::string app = std::string(QUILLET_BIN_DIR) + "/quillet";
    if (!std::filesystem::exists(app)) GTEST_SKIP() << "the app is not built";
    engine::testkit::TempFolder data;
    std::string cmd =
        app + " --headless --fast " + kScene + " --scenario " + kSource +
        "/experiments/chemistry/effects_of_heating/scenes/EffectsofHeating.scenario --data-dir " +
        data.path().string() + " 2>&1";
    std::string out;
    // The command joins the error stream to standard output, so the one pipe carries both and a
    // failure can print everything the app said.
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    // The loop above drains the pipe to its end before pclose waits for the app. Zero here means
    // the app exited normally with code 0.
    EXPECT_EQ(pclose(p), 0) << out;
    // Presence is checked, not order. The board's prefix matters: "ZnO" also occurs in the
    // equation for heating zinc carbonate, but directly after the prefix it can only be the
    // residue left at the end.
    for (const char* seen : {"SoftBoard_Text: ZnO", "Zinc carbonate breaks down on heating",
                             "SoftBoard_Text: CuO + H_{2}SO_{4} \\rightarrow CuSO_{4} + H_{2}O",
                             "Green copper carbonate breaks down on heating"})
        EXPECT_NE(out.find(seen), std::string::npos) << seen << "\n" << out;
}

}  // namespace
