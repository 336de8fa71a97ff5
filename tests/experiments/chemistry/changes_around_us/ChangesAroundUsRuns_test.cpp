// Each experiment of the changes-around-us bench, headless, from its first click to its inference.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/changes_around_us/ExperimentObject.h"
#include "experiments/chemistry/changes_around_us/Thermameter.h"
#include "experiments/kit/common/TextField.h"

namespace {

using ChangesAroundUs::EventManager;
using engine::GameObject;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/changes_around_us/scenes/ChangesAroundUs.json";

using engine::testkit::Obj;
using engine::testkit::Shown;
// Tells whether the mesh is drawn, which is separate from the object being active as Shown sees
// it. A missing object or renderer gives false, so a negated check also holds when the object is
// not there.
bool Lit(const std::string& name) {
    GameObject* go = Obj(name);
    auto* r = go ? go->GetComponent<engine::MeshRenderer>() : nullptr;
    return r && r->enabled();
}
// Looks at the animator's first layer alone. As with Lit, a missing object or animator counts as
// not playing.
bool Playing(const std::string& name, const std::string& state) {
    GameObject* go = Obj(name);
    auto* a = go ? go->GetComponent<engine::Animator>() : nullptr;
    return a && a->GetCurrentAnimatorStateInfo(0).IsName(state);
}
// The drawn box of an object, or a default box when it has no renderer. StandsIn and LiesOn
// compare such boxes, so both judge what is seen and not where the transforms are.
engine::Bounds Drawn(const std::string& name) {
    GameObject* go = Obj(name);
    auto* r = go ? go->GetComponent<engine::Renderer>() : nullptr;
    return r ? r->bounds() : engine::Bounds{};
}
// Stands in the vessel, down its middle and reaching over its rim, not hanging in the air over it.
bool StandsIn(const std::string& name, const std::string& vessel) {
    const engine::Bounds a = Drawn(name), v = Drawn(vessel);
    // With a vessel from 0 to 1 in height, a part from 0.2 to 1.5 passes: its foot is between
    // floor and rim and its top is above the rim. A part from 1.1 to 2 hangs over the vessel and
    // fails. The centres may differ by less than 0.02 in x and z.
    return a.min().y > v.min().y && a.min().y < v.max().y && a.max().y > v.max().y &&
           std::abs(a.center.x - v.center.x) < 0.02f && std::abs(a.center.z - v.center.z) < 0.02f;
}
// Lies on the top of `below`, within its outline.
bool LiesOn(const std::string& name, const std::string& below) {
    const engine::Bounds a = Drawn(name), b = Drawn(below);
    // For a top at height 1 the part's underside must lie between 0.98 and 1.02. Sideways the rule
    // is looser: its centre has to stay within half the lower object's width and depth, so the
    // part itself may overhang.
    return std::abs(a.min().y - b.max().y) < 0.02f && std::abs(a.center.x - b.center.x) < b.extents.x &&
           std::abs(a.center.z - b.center.z) < b.extents.z;
}
// Returns -1 when there is no thermometer, which cannot be mistaken for the 25 and 100 the courses
// expect.
int Reading(const std::string& name) {
    GameObject* go = Obj(name);
    auto* t = go ? go->GetComponent<ChangesAroundUs::Thermameter>() : nullptr;
    return t ? t->Temp_limit_Min : -1;
}

// One step of a course: the part to click, the answer to give if a question follows, and a
// condition on the bench with the words to print if it does not come true.
struct Click {
    const char* part;
    const char* answer;          // the reversible question's right answer; "" when no question follows
    std::function<bool()> sees;  // what the bench shows after the step
    const char* what;
};

// The clicks are in the order the bench awaits them, and a click's position in the list is
// compared with the experiment's own step index.
struct Course {
    const char* experiment;
    std::vector<Click> clicks;
    const char* inference;
    const char* hint;  // the hint bubble's text after a while without a click
};

// Lets the test framework print a failing course by its experiment's name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const Course& r) { return os << r.experiment; }

class Experiments : public ::testing::TestWithParam<Course> {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    // A part is awaiting its click when its capsule collider exists and is enabled.
    bool Awaited(const std::string& name) {
        GameObject* go = Obj(name);
        auto* c = go ? go->GetComponent<engine::CapsuleCollider>() : nullptr;
        return c && c->enabled();
    }
};

// Starts the experiment by its event, checks the hint, then repeats for each click: wait until the
// part is awaited, click, answer the question if there is one, and wait for the bench to show the
// result. After the last step it waits for the inference and the reset hint.
TEST_P(Experiments, RunFromTheFirstClickToTheirInference) {
    const Course& run = GetParam();
    world.RunFor(2);  // the bench has been open a while without a click
    // The name is wrapped in std::string because the payload travels as std::any: a bare const
    // char* would be stored as a pointer, and a listener casting to std::string would not find
    // one.
    EventManager::TriggerEvent("triggerExperiment", std::string(run.experiment));
    world.Step();
    auto* eo = Obj(run.experiment)->GetComponent<ChangesAroundUs::ExperimentObject>();
    ASSERT_NE(eo, nullptr);
    // The hint waits for a click to restart the inactivity count; a second or two later it comes in.
    world.RunFor(2);
    EXPECT_FALSE(Shown("GuidedBubble"));
    engine::HeadlessInput::Click({5, 5});
    ASSERT_TRUE(world.RunUntil([] { return Shown("GuidedBubble"); }, 2.5f));
    EXPECT_EQ(kit::GetText(kit::FindTextComponent(Obj("GuidedBubble"))), run.hint);
    for (size_t i = 0; i < run.clicks.size(); ++i) {
        const Click& c = run.clicks[i];
        SCOPED_TRACE(std::string(c.part) + " (step " + std::to_string(i) + ")");
        // The step index is checked along with the collider because a part can come twice. In the
        // melting course Thermo2Part is steps 4 and 5, and the collider alone could not tell the
        // second wait from the first.
        ASSERT_TRUE(
            world.RunUntil([&] { return eo->CurrentObjectIndex() == int(i) && Awaited(c.part); }, 40));
        Obj(c.part)->GetComponent<kit::InteractiveObjectTrigger>()->OnMouseDown();
        world.Step();
        if (*c.answer) {
            ASSERT_TRUE(world.RunUntil([] { return Shown("ReversableQuiz"); }, 30));
            world.Step();
            // The answer is given by invoking the button's click event, so no pointer has to be
            // moved over it.
            Obj(c.answer)->GetComponent<engine::Button>()->onClick.Invoke();
            world.Step();
            // The mark's name is the first three letters of the answer plus Right: Reversible
            // gives RevRight, and Irreversible would give IrrRight.
            EXPECT_TRUE(Shown(std::string(c.answer).substr(0, 3) + "Right"));
            ASSERT_TRUE(world.RunUntil([] { return !Shown("ReversableQuiz"); }, 3));
        }
        // The condition is polled for up to 25 s, so it passes as soon as it holds once, even if
        // the bench moves on afterwards. A miss is not fatal: the later steps still run and report
        // their own failures.
        EXPECT_TRUE(world.RunUntil(c.sees, 25)) << c.what;
    }
    // The index counts finished steps, so at the end it equals the number of clicks, 7 for the
    // pizza base.
    ASSERT_TRUE(world.RunUntil([&] { return eo->CurrentObjectIndex() == int(run.clicks.size()); }, 40));
    // The panel shows only with the inference.
    ASSERT_TRUE(world.RunUntil([] { return Shown("InferencePanel"); }, 30));
    auto* panel = Obj("InferencePanel")->GetComponent<ChangesAroundUs::InferencePanelSetText>();
    // The text is read once the panel reports that it is up, not as soon as it is visible.
    ASSERT_TRUE(world.RunUntil([&] { return panel->UP; }, 30));
    EXPECT_EQ(kit::GetText(kit::FindTextComponent(Obj("Message"))), run.inference);
    EXPECT_TRUE(world.RunUntil([] { return Shown("ResetHint"); }, 15));
}

// The parts of a condition joined with && must all hold in the same frame. Object names, inference
// and hint texts are matched exactly as the scene and the program spell them, odd spellings
// included.
INSTANTIATE_TEST_SUITE_P(
    Bench, Experiments,
    ::testing::Values(
        Course{"Making pizza base",
               {{"Wheat_Powder", "", [] { return Shown("StrainerPowder") && !Shown("Scoop"); },
                 "flour in the strainer"},
                {"BeakerPizza", "", [] { return Lit("water_Lavel Variant"); }, "water poured"},
                {"Stianer_2", "", [] { return Lit("WheatBowl") && Playing("WheatBowl", "Bowl_Powder"); },
                 "sifted"},
                {"bowl", "", [] { return Lit("Powder") && !Shown("WheatBowl"); }, "flour in the dough maker"},
                {"DoughMaker", "",
                 [] {
                     // The dough is there, the water is gone and the powder is playing its change
                     // into dough. The powder itself is expected to disappear one step later, when
                     // the base is rolled.
                     return Shown("Dough") && !Lit("water_Lavel Variant") &&
                            Playing("Powder", "creating_Dough");
                 },
                 "dough made"},
                {"PizzaMakingHand", "", [] { return Shown("Hand") && Lit("RawPizzaBase") && !Lit("Powder"); },
                 "raw base rolled"},
                {"OvenDoor", "", [] { return Lit("Pizza Base") && !Shown("RawPizzaBase"); }, "base baked"}},
               "Baking the dough is an irreversible change.",
               "Click the wheat flour to begin."},
        Course{
            "Filtering sand",
            {{"Spoon", "",
              [] {
                  // The pouring beaker, the spoon's soil and the falling soil must all be running
                  // at once, so the pour cannot have ended before the soil falls.
                  return Playing("Beaker", "Mud_Pour") && Playing("Soil_Powder", "Soil") && Shown("FallingSoil");
              },
              "soil falling from the spoon into the water"},
             {"Splinter", "", [] { return Playing("Beaker", "Beaker_Water_Color"); }, "water muddy"},
             {"Beaker", "", [] { return Playing("Beaker1", "Beaker1_Fill"); }, "poured on"},
             {"Beaker1", "",
              [] { return Playing("Beaker2", "Beaker2_Fill") && Playing("Filter_Paper", "Filter_Papar"); },
              "filtered"},
             {"Filter_Funnel", "",
              [] { return Playing("Filter_Funnel", "Filter_Funnel") && StandsIn("Filter_Funnel", "Beaker1"); },
              "funnel lifted off its stand and set down in the emptied beaker"},
             // The question comes once the sand is seen on the paper, not before the filtering.
             {"PaperPart", "Reversible", [] { return Lit("Filter_Paper") && LiesOn("Filter_Paper", "PaperPart"); },
              "sand on the paper"}},
            "Sand mixed in water is separated again by filtering.",
            "Click the spoon to add soil to the water."},
        Course{
            "Melting & Freezing",
            {{"BeakerMelting", "",
              [] {
                  return Lit("Water1") && Lit("Water0") && Playing("Container", "IncreaseWaterInContainer");
              },
              "containers filled"},
             {"Refrigerator01", "", [] { return Playing("Container", "water_Ice"); }, "frozen"},
             {"BurnerSwitch", "",
              [] {
                  // Everything the boil leaves behind is expected together: steam and drops,
                  // melted ice, the second thermometer at 100, and the burner already out with its
                  // message showing.
                  return Shown("Steam") && Shown("Drops") && Playing("Container1", "ice_Water") &&
                         Reading("thermameter (1)") == 100 && Shown("ShowBurnerOffMessage") &&
                         !Lit("Bunsane_Plane Variant");
              },
              "melted and boiled, burner off"},
             {"Thermo1Part", "", [] { return Reading("thermameter") == 25; }, "first thermometer"},
             {"Thermo2Part", "", [] { return Reading("thermameter (1)") == 100; }, "second thermometer in"},
             {"Thermo2Part", "Reversible",
              [] { return Reading("thermameter (1)") == 25 && !Shown("Bubbles (2)") && !Shown("Vepor (2)"); },
              "second thermometer out, cooled"}},
            "Water freezes into ice and ice melts into water again.",
            "Click the beaker to pour the water."},
        Course{
            "Expansion & Contraction: Cartwheel",
            {{"Pliers", "",
              [] { return Playing("Pliers2", "Pliers1") && !Shown("Metal_rim (1)") && Lit("Metal_rim (2)"); },
              "hot rim on the wheel"},
             {"Bucket", "Reversible",
              [] {
                  // The cooling rim and the steam from the bucket step belong to one click; the
                  // question is answered first, and the bench is looked at after its window has
                  // closed.
                  return Playing("Bhaap", "Bhaap") && Playing("Metal_rim (2)", "Cooldown") && Shown("Wheel");
              },
              "rim cooled"}},
            "The rim expands on heating and contracts on cooling.",
            "Click the pliers to lift the hot rim."}));

}  // namespace
