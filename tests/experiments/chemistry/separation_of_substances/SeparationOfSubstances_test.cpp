// The separation lab headless on its own scene, at a fixed step, by a student's clicks: the tabs
// it shows, each experiment from its first press to what it showed, and the misuse of pressing the
// wrong part, pressing again mid-animation and resetting mid-step.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Probes.h"
#include "tests/experiments/LabScene.h"

namespace {

using engine::GameObject;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/chemistry/separation_of_substances/scenes/SeparationOfSubstances.json";
const std::string kBar = "Canvas/TabBar/";
const std::string kCaption = "Canvas/Caption";

struct Step {
    const char* part;
    const char* caption;  // what the caption asks while the part is awaited
    float seconds;        // how long its animation plays
};

// What the student sees once an experiment has run: an object still shown, one gone, one that a
// step brought into sight, or a pile that lay gathered to nothing until a step grew it.
struct Outcome {
    const char* object;
    enum { Shown, Hidden, Appeared, Grown } seen;
};

// A pile is seen once it has a width; before, it lies gathered to nothing.
bool Wide(GameObject* go) { return go && go->activeInHierarchy() && go->transform()->localScale.x > 0.05f; }

struct Course {
    const char* experiment;
    std::vector<const char*> clicks;  // the tab buttons that open it
    std::vector<Step> steps;
    std::vector<Outcome> after;
    const char* inference;
};

std::ostream& operator<<(std::ostream& os, const Course& c) { return os << c.experiment; }

const std::string kRow = kBar + "Traditional Methods/subTab_Traditional Methods/";

const std::vector<Course> kCourses = {
    {"Threshing",
     {"Traditional Methods", "Traditional Methods/subTab_Traditional Methods/Threshing"},
     {{"Stick", "Click the stick to beat the bunch of wheat.", 3},
      {"Grains", "Click the grains to gather them into the sack.", 2}},
     {{"Grains", Outcome::Grown}, {"WheatBunch/Ears", Outcome::Hidden}},
     "Threshing: beating the dried stalks loosens the grains from the ears."},
    {"Winnowing",
     {"Traditional Methods", "Traditional Methods/subTab_Traditional Methods/Winnowing"},
     {{"Basket", "Click the basket to winnow the grain in the breeze.", 3.5f},
      {"GrainHeap", "Click the heap of grain to gather it into the sack.", 2}},
     {{"GrainHeap", Outcome::Grown}, {"Chaff", Outcome::Appeared}, {"Basket/Husk", Outcome::Hidden}},
     "Winnowing: the wind blows the light husk away; the heavier grain falls straight down."},
    {"Sieving",
     {"Traditional Methods", "Traditional Methods/subTab_Traditional Methods/Sieving"},
     {{"FlourJar", "Click the jar to pour the flour into the sieve.", 2.5f},
      {"Sieve", "Click the sieve to shake it over the bowl.", 3}},
     {{"Flour", Outcome::Appeared}, {"Sieve/Bran", Outcome::Appeared}},
     "Sieving: the fine flour passes through the holes of the sieve; the bigger bran stays on it."},
    {"Magnetic Separation",
     {"Magnetic Separation"},
     {{"FilingsJar", "Click the jar to add iron filings to the sand.", 2.5f},
      {"Magnet", "Click the magnet to move it over the mixture.", 3.5f}},
     {{"Magnet/Clung", Outcome::Appeared}, {"Dish/Filings", Outcome::Hidden}, {"Dish/Sand", Outcome::Shown}},
     "Magnetic separation: the magnet attracts the iron filings and leaves the sand behind."},
};

struct SeparationLab : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 1.5f); }
    void Open(const Course& c) {
        for (const char* b : c.clicks) {
            Click(kBar + b);
            Run(0.2f);
        }
    }
};

TEST_F(SeparationLab, ShowsOnlyTheTabsOfExperimentsThatWork) {
    // The group tab, its row of three, and the one-experiment tab; nothing else in the bar.
    GameObject* bar = Obj("Canvas/TabBar");
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> tabs;
    for (int i = 0; i < bar->transform()->childCount(); ++i) tabs.push_back(bar->transform()->GetChild(i)->gameObject()->name);
    EXPECT_EQ(tabs, (std::vector<std::string>{"Traditional Methods", "Magnetic Separation"}));

    EXPECT_FALSE(Shown(kRow + "Threshing")) << "the row opens on the group's click";
    Click(kBar + "Traditional Methods");
    for (const char* e : {"Threshing", "Winnowing", "Sieving"}) EXPECT_TRUE(Shown(kRow + e)) << e;
    EXPECT_FALSE(Shown(kCaption)) << "choosing the group starts no experiment";
}

TEST_F(SeparationLab, TabHintsSayExperimentsForAGroupAndExperimentForOne) {
    const struct {
        std::string tab;
        std::string hint;
    } cases[] = {{kBar + "Traditional Methods", "Click here to start Traditional Methods experiments"},
                 {kBar + "Magnetic Separation", "Click here to start Magnetic Separation experiments"},
                 {kRow + "Threshing", "Click here to start Threshing experiment"},
                 {kRow + "Sieving", "Click here to start Sieving experiment"}};
    for (const auto& c : cases) {
        GameObject* tab = engine::testkit::Any(c.tab);
        ASSERT_NE(tab, nullptr) << c.tab;
        EXPECT_EQ(engine::testkit::TextOf(tab->transform()->GetChild(1)->gameObject()), c.hint) << c.tab;
    }
}

class SeparationRuns : public SeparationLab, public ::testing::WithParamInterface<Course> {};

TEST_P(SeparationRuns, EachStepWaitsForItsPartAndTheEndSaysWhatItShowed) {
    const Course& c = GetParam();
    Open(c);
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& s = c.steps[i];
        ASSERT_EQ(ShownTextOf(kCaption), s.caption) << "step " << i;
        // A later part pressed first does nothing.
        if (i + 1 < c.steps.size()) {
            Press(c.steps[i + 1].part);
            Run(0.5f);
            EXPECT_EQ(ShownTextOf(kCaption), s.caption) << c.steps[i + 1].part << " pressed early";
        }
        Press(s.part);
        // Pressed again while it moves: still one step.
        Run(0.3f);
        Press(s.part);
        Run(s.seconds + 0.5f);
    }
    EXPECT_EQ(ShownTextOf(kCaption), c.inference);
    for (const Outcome& o : c.after) {
        GameObject* go = engine::testkit::Any(o.object);
        ASSERT_NE(go, nullptr) << o.object;
        switch (o.seen) {
            case Outcome::Shown:
            case Outcome::Appeared: EXPECT_TRUE(go->activeInHierarchy()) << o.object; break;
            case Outcome::Hidden: EXPECT_FALSE(go->activeInHierarchy()) << o.object; break;
            case Outcome::Grown: EXPECT_TRUE(Wide(go)) << o.object; break;
        }
    }
    EXPECT_FALSE(Shown("Canvas/ResetButton/ResetHint"));
    Run(11);
    EXPECT_TRUE(Shown("Canvas/ResetButton/ResetHint")) << "the reset hint comes after the last step";
}

TEST_P(SeparationRuns, ResetMidStepSetsTheBenchUpFromTheFirstStep) {
    const Course& c = GetParam();
    Open(c);
    Press(c.steps[0].part);
    Run(1);
    Click("Canvas/ResetButton");
    Run(0.5f);
    EXPECT_EQ(ShownTextOf(kCaption), c.steps[0].caption);
    // The bench is set up afresh: nothing the steps bring into sight is there yet.
    for (const Outcome& o : c.after) {
        if (o.seen == Outcome::Appeared) EXPECT_FALSE(Shown(o.object)) << o.object;
        if (o.seen == Outcome::Grown) EXPECT_FALSE(Wide(engine::testkit::Any(o.object))) << o.object;
    }
    // And the experiment still runs to its end.
    for (const Step& s : c.steps) {
        Press(s.part);
        Run(s.seconds + 0.5f);
    }
    EXPECT_EQ(ShownTextOf(kCaption), c.inference);
}

INSTANTIATE_TEST_SUITE_P(Experiments, SeparationRuns, ::testing::ValuesIn(kCourses),
                         [](const auto& info) {
                             std::string n = info.param.experiment;
                             std::erase_if(n, [](char ch) { return ch == ' '; });
                             return n;
                         });

}  // namespace
