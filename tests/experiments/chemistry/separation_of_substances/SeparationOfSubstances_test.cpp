// The separation lab headless on its own scene, at a fixed step, by a student's clicks: the tabs
// it shows, each experiment from its first press to the conclusion it raises, and the misuse of
// pressing the wrong part, pressing again mid-animation and resetting mid-step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "experiments/chemistry/separation_of_substances/LabFrame.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

// The macro is wrapped in std::string first, so that the + joins text even when the build supplies
// the macro as a plain literal.
const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/chemistry/separation_of_substances/scenes/SeparationOfSubstances.json";
// Ends in a slash so that a tab's name can be appended as it stands, with its spaces, commas and
// ampersands. The constants below and kCourses are built from it, and within one source file such
// globals initialise in order of declaration, so it has to stay above them.
const std::string kBar = "Canvas/TabBar/";
const std::string kCaption = "Canvas/Caption";
const std::string kHeading = "Canvas/InferencePanel/HeadingPlate/Heading";
const std::string kMessage = "Canvas/InferencePanel/Tray/Message";
const std::string kSettle = "Canvas/SedimentationButton";

// One step of a run. The path in part also decides how it is done: IsScreen sends paths that begin
// with "Canvas/" to Click and the others to Press.
struct Step {
    const char* part;     // the part pressed, or the screen button clicked (a path under Canvas)
    const char* caption;  // what the caption asks while the part is awaited
    // The tests add at least half a second of slack to this. If an animation is made longer, raise
    // the number too, or the next step may be tried while this one still plays.
    float seconds;        // how long its animation plays
    float before = 0;     // what the student waits for first (the settling button comes later)
};

// What the student sees once an experiment has run: an object still shown, one gone, one that a
// step brought into sight, or a pile that lay gathered to nothing until a step grew it.
struct Outcome {
    // Looked up with Any, which must also find inactive objects, since a Hidden outcome needs the
    // object found and then seen to be inactive.
    const char* object;
    // Shown and Appeared are checked alike at the end of a run. They differ after a reset, when an
    // Appeared object must be out of sight and a Shown one is not checked. Dish/Sand lies there
    // from the start, so it is Shown; Dish/Filings ends Hidden.
    enum { Shown, Hidden, Appeared, Grown } seen;
};

// A pile is seen once it has a width; before, it lies gathered to nothing.
bool Wide(GameObject* go) { return go && go->activeInHierarchy() && go->transform()->localScale.x > 0.05f; }

// One experiment as data, and the parameter of each SeparationRuns test. The steps must not be
// empty and the first must name a part rather than a screen button, because the reset test presses
// steps[0] directly.
struct Course {
    const char* experiment;
    std::vector<std::string> clicks;  // the buttons that open it
    std::vector<Step> steps;
    std::vector<Outcome> after;
    // Not always the experiment's own name: WheatMill is reached through Sieving and ends under
    // the heading "Sieving". The text is compared exactly, so it must match the spelling on the
    // panel.
    const char* heading;  // the conclusion the inference panel raises at the end
};

// Lets gtest print a failing parameter by its experiment's name instead of as raw bytes. It has to
// share Course's namespace, or gtest's lookup will not find it.
std::ostream& operator<<(std::ostream& os, const Course& c) { return os << c.experiment; }

const std::string kRow = kBar + "Traditional Methods/subTab_Traditional Methods/";
const std::vector<std::string> kTraditional = {kBar + "Traditional Methods"};

// The group comes first because its row is hidden until the group is clicked: Row("Sieving") gives
// the Traditional Methods tab, then the Sieving entry beneath it.
std::vector<std::string> Row(const char* experiment) { return {kBar + "Traditional Methods", kRow + experiment}; }

// Steps are listed in the order the lab awaits them, and a part may come back: the salt spoon is
// pressed twice in the last course, with a different caption each time. Captions are compared
// whole, so a change of wording in the lab needs the same change here.
const std::vector<Course> kCourses = {
    {"Threshing",
     Row("Threshing"),
     {{"Stick", "Click the stick to beat the bunch of wheat.", 3},
      {"Grains", "Click the grains to gather them into the sack.", 2}},
     {{"Grains", Outcome::Grown}, {"WheatBunch/Ears", Outcome::Hidden}},
     "Threshing"},
    {"Winnowing",
     Row("Winnowing"),
     {{"Basket",
       "Set the wind on the slider and click the basket to winnow the grain; a strong wind winnows it by itself.",
       3.5f},
      {"GrainHeap", "Click the heap of grain to gather it into the sack.", 2}},
     {{"GrainHeap", Outcome::Grown}, {"Chaff", Outcome::Appeared}, {"Basket/Husk", Outcome::Hidden}},
     "Winnowing"},
    {"Sieving",
     Row("Sieving"),
     {{"FlourJar", "Click the jar to pour the flour into the sieve.", 2.5f},
      {"Sieve", "Click the sieve to shake it over the bowl.", 3}},
     {{"Flour", Outcome::Appeared}, {"Sieve/Bran", Outcome::Appeared}},
     "Sieving"},
    {"WheatMill",
     {kBar + "Traditional Methods", kRow + "Sieving", "Canvas/SievingChoice/WheatMillButton"},
     {{"WheatBag", "Click the bag to pour the milled wheat into the dishes.", 2.5f},
      {"Stianer_2", "Click the fine strainer to put a heap of milled wheat in it.", 2},
      {"Stianer_2", "Click the strainer to shake it over the bowl; the slider sets how fast.", 3},
      {"Stianer", "Click the coarse strainer to put a heap of milled wheat in it.", 2},
      {"Stianer", "Click the strainer to shake it over the bowl; the slider sets how fast.", 3}},
     {{"Dish1/Milled", Outcome::Appeared},
      {"WheatBowl/FinePowder", Outcome::Appeared},
      {"WheatBowl/CoarsePowder", Outcome::Appeared},
      {"Stianer_2/Left", Outcome::Appeared}},
     "Sieving"},
    {"Sedimentation, Decantation & Filtration",
     {kBar + "Sedimentation, Decantation & Filtration"},
     {{"Spoon", "Click the spoon to add soil to the water in the beaker.", 2.5f},
      {"Splinter", "Click the glass rod to stir the soil into the water.", 3},
      {"Canvas/SedimentationButton",
       "Wait for the \"Let it settle\" button and click it to leave the mixture to settle.", 4, 8},
      {"Beaker", "Click the beaker to pour the clear water off into the second beaker.", 3},
      {"Beaker1", "Click the beaker to pour the water through the filter paper.", 3.5f}},
     {{"Beaker/Sediment", Outcome::Appeared}, {"Residue", Outcome::Appeared}, {"Filtrate", Outcome::Grown}},
     "Filtration"},
    {"Evaporation & Condensation",
     {kBar + "Evaporation & Condensation"},
     {{"Spoon_1", "Click the spoon to add salt to the water in the beaker.", 2.5f},
      {"Splinter", "Click the glass rod to stir the salt into the water.", 3},
      {"Burner", "Click the burner to light it.", 1},
      {"Thermameter", "Click the thermometer to put it in the solution.", 10},
      {"China_dish", "Click the dish to hold it over the steam.", 5},
      {"Thermameter", "Click the thermometer to take it out.", 1.5f},
      {"Burner", "Click the burner to put it out.", 1}},
     {{"EvapBeaker/SaltLeft", Outcome::Appeared}, {"EvapBeaker/Water", Outcome::Hidden}, {"EvaporationBench(Clone)/Flame", Outcome::Hidden}},
     "Evaporation & Condensation"},
    {"Magnetic Separation",
     {kBar + "Magnetic Separation"},
     {{"FilingsJar", "Click the jar to add iron filings to the sand.", 2.5f},
      {"Magnet", "Click the magnet to move it over the mixture.", 3.5f}},
     {{"Magnet/Clung", Outcome::Appeared}, {"Dish/Filings", Outcome::Hidden}, {"Dish/Sand", Outcome::Shown}},
     "Magnetic seperation"},
    {"Saturated & Unsaturated Solution",
     {kBar + "Saturated & Unsaturated Solution"},
     {{"Jug", "Click the jug to pour water into the beaker.", 3},
      {"Spoon", "Click the spoon to add a spoonful of salt.", 2.5f},
      {"Splinter", "Click the glass rod to stir the salt in.", 3},
      {"Spoon", "Click the spoon to add a heap more salt.", 2.5f},
      {"Splinter", "Click the glass rod to stir it.", 3},
      {"Burner", "Click the burner to light it.", 1},
      {"Tharmometer", "Click the thermometer to put it in the solution.", 6},
      {"Splinter", "Click the glass rod to stir the hot solution.", 3}},
     {{"SatBeaker/Water", Outcome::Shown}, {"SaturationLabel", Outcome::Appeared}, {"SaturationBench(Clone)/Flame", Outcome::Shown}},
     "Saturated & Unsaturated solution"},
};

// rfind with start position 0 can match only at the very beginning, so this is a prefix test:
// "Canvas/SedimentationButton" passes and "Beaker" does not.
bool IsScreen(const char* part) { return std::string(part).rfind("Canvas/", 0) == 0; }

// gtest builds a new fixture for each test, so SetUp loads the scene again and no test inherits
// the progress of another.
struct SeparationLab : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 1.5f); }
    // The pause after each click gives the interface time to react before the next one, which may
    // be aimed at a button that the previous click has just revealed.
    void Open(const std::vector<std::string>& clicks) {
        for (const std::string& b : clicks) {
            Click(b);
            Run(0.2f);
        }
    }
    void Open(const Course& c) { Open(c.clicks); }
    // The student does the step: presses the part, or clicks the screen button.
    void Do(const Step& s) {
        if (IsScreen(s.part))
            Click(s.part);
        else
            Press(s.part);
    }
    // The student reads a raised conclusion and clicks it away.
    void ReadInference() {
        // Returning quietly when no conclusion is up lets the loops call this before every step,
        // whether or not the step before raised one.
        if (!Shown("Canvas/InferencePanel/Tray")) return;
        Click("Canvas/InferencePanel/Tray");
        Run(0.6f);
    }
    // Plays the course without checking captions. The wait comes before ReadInference so that a
    // conclusion raised during it is cleared too. For the settling step that means 8 s of waiting,
    // the click, then 4.6 s for the animation. Nothing is cleared after the last step, so the
    // final conclusion stays up for the caller to examine.
    void RunThrough(const Course& c) {
        for (const Step& s : c.steps) {
            Run(s.before);
            ReadInference();
            Do(s);
            Run(s.seconds + 0.6f);
        }
    }
};

TEST_F(SeparationLab, ShowsTheFiveTabsInTheirOrder) {
    GameObject* bar = Obj("Canvas/TabBar");
    // An ASSERT, because the loop below dereferences bar and could not go on with a null one.
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> tabs;
    // Collecting the children in sibling order lets one comparison check the names, their order
    // and their number; an extra tab would fail it as well.
    for (int i = 0; i < bar->transform()->childCount(); ++i) tabs.push_back(bar->transform()->GetChild(i)->gameObject()->name);
    EXPECT_EQ(tabs, (std::vector<std::string>{"Traditional Methods", "Sedimentation, Decantation & Filtration",
                                              "Evaporation & Condensation", "Magnetic Separation",
                                              "Saturated & Unsaturated Solution"}));

    // Checked before the click, so that the row seen afterwards is known to come from the click.
    EXPECT_FALSE(Shown(kRow + "Threshing")) << "the row opens on the group's click";
    Click(kBar + "Traditional Methods");
    for (const char* e : {"Threshing", "Winnowing", "Sieving"}) EXPECT_TRUE(Shown(kRow + e)) << e;
    EXPECT_FALSE(Shown(kCaption)) << "choosing the group starts no experiment";
}

// In these cases the tabs on the bar say "experiments", even Magnetic Separation, which opens a
// single one, while the entries in a group's row say "experiment".
TEST_F(SeparationLab, TabHintsSayExperimentsForAGroupAndExperimentForOne) {
    const struct {
        std::string tab;
        std::string hint;
    } cases[] = {{kBar + "Traditional Methods", "Click here to start Traditional Methods experiments"},
                 {kBar + "Magnetic Separation", "Click here to start Magnetic Separation experiments"},
                 {kRow + "Threshing", "Click here to start Threshing experiment"},
                 {kRow + "Sieving", "Click here to start Sieving experiment"}};
    for (const auto& c : cases) {
        // Nothing is clicked in this test, so the row entries are still hidden; Any is used
        // because it does not ask for the tab to be on screen.
        GameObject* tab = engine::testkit::Any(c.tab);
        ASSERT_NE(tab, nullptr) << c.tab;
        // The hint is taken by position, as the tab's second child, so reordering the children in
        // the scene would make this read another object.
        EXPECT_EQ(engine::testkit::TextOf(tab->transform()->GetChild(1)->gameObject()), c.hint) << c.tab;
    }
}

// Each TEST_P below runs once for every entry of kCourses: three tests over eight courses make 24
// runs.
class SeparationRuns : public SeparationLab, public ::testing::WithParamInterface<Course> {};

TEST_P(SeparationRuns, EachStepWaitsForItsPartAndTheEndRaisesWhatItShowed) {
    const Course& c = GetParam();
    Open(c);
    // The task slides in as the bench opens.
    Run(0.8f);
    EXPECT_TRUE(Shown("Canvas/StartPanel/StartMessage")) << "the experiment's task";
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& s = c.steps[i];
        Run(s.before);
        ReadInference();
        // An ASSERT, since every later step depends on this one being awaited. It also catches a
        // step counted twice or not at all in the previous round, as the caption would then be the
        // wrong one.
        ASSERT_EQ(ShownTextOf(kCaption), s.caption) << "step " << i;
        // A later part pressed first does nothing.
        if (i + 1 < c.steps.size() && !IsScreen(c.steps[i + 1].part) &&
            std::string(c.steps[i + 1].part) != s.part) {
            // Skipped when the next step uses the same part, since pressing it would rightly do
            // the current step: WheatMill presses Stianer_2 to fill it and again to shake it.
            Press(c.steps[i + 1].part);
            Run(0.5f);
            EXPECT_EQ(ShownTextOf(kCaption), s.caption) << c.steps[i + 1].part << " pressed early";
        }
        Do(s);
        // Pressed again while it moves: still one step.
        Run(0.3f);
        // The shortest step lasts 1 s, so a press 0.3 s in falls within the animation. Screen
        // buttons are left out of this second press.
        if (!IsScreen(s.part)) Press(s.part);
        Run(s.seconds + 0.5f);
    }
    Run(1.2f);
    EXPECT_FALSE(Shown(kCaption)) << "no step is left to ask for";
    EXPECT_TRUE(Shown("Canvas/InferencePanel/Tray")) << "the conclusion rises";
    EXPECT_EQ(ShownTextOf(kHeading), c.heading);
    for (const Outcome& o : c.after) {
        GameObject* go = engine::testkit::Any(o.object);
        ASSERT_NE(go, nullptr) << o.object;
        // Reads activity in the hierarchy, so an object under an inactive parent counts as hidden
        // even if it is switched on itself.
        switch (o.seen) {
            case Outcome::Shown:
            case Outcome::Appeared: EXPECT_TRUE(go->activeInHierarchy()) << o.object; break;
            case Outcome::Hidden: EXPECT_FALSE(go->activeInHierarchy()) << o.object; break;
            case Outcome::Grown: EXPECT_TRUE(Wide(go)) << o.object; break;
        }
    }
    // Together with the check after the next wait this brackets the hint's delay: absent about 2 s
    // after the last step's stated end (0.3 + 0.5 + 1.2), present about 13 s after it.
    EXPECT_FALSE(Shown("Canvas/ResetButton/ResetHint"));
    Run(11);
    EXPECT_TRUE(Shown("Canvas/ResetButton/ResetHint")) << "the reset hint comes after the last step";
    // The notch that brings the conclusion back stands clear of the reset card (it lay under its
    // start button).
    EXPECT_TRUE(Shown("Canvas/InferencePanel/Notch"));
    EXPECT_FALSE(on_screen::Laid("Canvas/InferencePanel/Notch")
                     .Overlaps(on_screen::Laid("Canvas/ResetButton/ResetHint")))
        << "the reset card covers the notch";
}

TEST_P(SeparationRuns, ResetMidStepSetsTheBenchUpFromTheFirstStep) {
    const Course& c = GetParam();
    Open(c);
    // Every course's first step lasts at least 2.5 s, so the reset 1 s later lands in the middle
    // of its animation.
    Press(c.steps[0].part);
    Run(1);
    Click("Canvas/ResetButton");
    Run(0.5f);
    EXPECT_EQ(ShownTextOf(kCaption), c.steps[0].caption);
    // The bench is set up afresh: nothing the steps bring into sight is there yet.
    for (const Outcome& o : c.after) {
        if (o.seen == Outcome::Appeared) {
            EXPECT_FALSE(Shown(o.object)) << o.object;
        }
        // Wide needs a width above 0.05, so a pile that is present but still gathered to nothing
        // passes here.
        if (o.seen == Outcome::Grown) {
            EXPECT_FALSE(Wide(engine::testkit::Any(o.object))) << o.object;
        }
    }
    // And the experiment still runs to its end.
    RunThrough(c);
    Run(1.2f);
    EXPECT_EQ(ShownTextOf(kHeading), c.heading);
}

// The parts a student clicks are a comfortable size to click when their steps ask for them, and in
// sight: each at least 6 % of the screen's width across, none past the screen's edges.
TEST_P(SeparationRuns, EachPartToClickIsAComfortableSizeInSight) {
    const Course& c = GetParam();
    Open(c);
    Run(2);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const float width = static_cast<float>(cam->pixelWidth()), height = static_cast<float>(cam->pixelHeight());
    for (const Step& s : c.steps) {
        Run(s.before);
        ReadInference();
        // Screen buttons are not measured, but they are still clicked, because the parts after
        // them are awaited only once this step is done.
        if (IsScreen(s.part)) {
            Do(s);
            Run(s.seconds + 0.6f);
            continue;
        }
        GameObject* part = engine::testkit::Any(s.part);
        ASSERT_NE(part, nullptr) << s.part;
        auto renderers = part->GetComponentsInChildren<engine::Renderer>();
        ASSERT_FALSE(renderers.empty()) << s.part;
        // Starts from a real renderer's box; a default one could stretch the union to a place
        // where the part is not.
        engine::Bounds b = renderers[0]->bounds();
        for (auto* r : renderers) b.Encapsulate(r->bounds());
        // Each limit starts at the opposite edge so that the corners can pull it in. A part wholly
        // off to the right leaves left at width but pushes right beyond it, so the edge check
        // still fails.
        float left = width, right = 0, bottom = height, top = 0;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of corner choose the signs of x, y and z: corner 5, binary 101, gives
            // +x, -y, +z. Counting from 0 to 7 visits all eight corners of the box.
            const engine::Vector3 p = b.center + engine::Vector3{corner & 1 ? b.extents.x : -b.extents.x,
                                                                 corner & 2 ? b.extents.y : -b.extents.y,
                                                                 corner & 4 ? b.extents.z : -b.extents.z};
            const engine::Vector3 at = cam->WorldToScreenPoint(p);
            left = std::min(left, at.x), right = std::max(right, at.x);
            bottom = std::min(bottom, at.y), top = std::max(top, at.y);
        }
        // The longer side counts, so a thin upright rod passes by its height. Both sides are held
        // against the screen's width: on a 1000 px wide screen the part must span 60 px.
        const float across = std::max(right - left, top - bottom);
        EXPECT_GE(across, 0.06f * width) << s.part << " is " << across << " px across on a " << width
                                         << " px wide screen";
        EXPECT_TRUE(left >= 0 && right <= width && bottom >= 0 && top <= height) << s.part << " is cut at the edge";
        // Done only after measuring, so the part is judged as it stands when its step asks for it,
        // and the next part is then measured in its turn.
        Do(s);
        Run(s.seconds + 0.6f);
    }
}

INSTANTIATE_TEST_SUITE_P(Experiments, SeparationRuns, ::testing::ValuesIn(kCourses), [](const auto& info) {
    std::string n = info.param.experiment;
    // gtest accepts only letters, digits and underscores in these names and needs them unique, so
    // experiments must still differ once stripped: "Evaporation & Condensation" becomes
    // "EvaporationCondensation". The cast matters because isalnum is undefined for negative char
    // values.
    std::erase_if(n, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
    return n;
});

}  // namespace
