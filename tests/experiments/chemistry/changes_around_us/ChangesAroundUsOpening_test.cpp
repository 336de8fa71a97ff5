// What a student meets on the changes-around-us bench before and between experiments, headless on
// the module's scene: a clean screen at the start, no inference before the run, the list closing on
// a choice, and the question window clean each time it opens and saying what it judged.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/changes_around_us/LabFrame.h"
#include "experiments/chemistry/changes_around_us/ReversibleQuizController.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/labframe/TabbedLabUI.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"

namespace {

using ChangesAroundUs::ReversibleQuizController;
using engine::GameObject;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/changes_around_us/scenes/ChangesAroundUs.json";

using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

// Each test starts from the module's scene after one step, before anything is chosen. A failed
// load is fatal in SetUp, so the test body does not run on an empty world. Press and Choose work
// the interface, while ClickPart works the objects on the bench.
struct Opening : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    void Press(const std::string& name) {
        engine::testkit::PressInteractable(name);
        world.Step();
    }
    // The group comes first because its press opens the list that holds the experiment's button.
    void Choose(const std::string& group, const std::string& experiment) {
        Press(group);
        Press(experiment);
    }
    // A part takes its click when its capsule collider is enabled, so this waits up to 8 s for
    // that and then calls the trigger's handler directly. Clicking without the wait could come
    // before the bench has reached the step.
    void ClickPart(const std::string& name) {
        ASSERT_TRUE(world.RunUntil(
            [&] {
                // Looked up again on each poll, since the part may not exist yet when the wait
                // begins.
                GameObject* go = GameObject::Find(name);
                auto* c = go ? go->GetComponent<engine::CapsuleCollider>() : nullptr;
                return c && c->enabled();
            },
            8))
            << name << " is never awaited";
        GameObject::Find(name)->GetComponent<kit::InteractiveObjectTrigger>()->OnMouseDown();
        world.Step();
    }
};

// These are object names as well as captions: they are used to press the tab and, behind subTab_,
// to find its list. A change of wording in the scene has to be made here too.
constexpr const char* kRev = "Reversible & Irreversible Changes";
constexpr const char* kTemp = "Changes by temperature";

TEST_F(Opening, TheFirstScreenShowsNeitherRailControlsNorAnEmptyInference) {
    for (const char* name : {"TrainButton", "SeasonButton", "GapSlider", "TrackStatus", "InferencePanel"})
        EXPECT_FALSE(Shown(name)) << name;
    EXPECT_TRUE(Shown("ObjectivePanel"));
}

TEST_F(Opening, TheRailControlsShowWithTheirBenchOnly) {
    // The first choice brings the rail controls up, so their absence after the second choice in
    // the same group shows that they leave with their bench.
    Choose(kTemp, "Expansion & Contraction: Rail Tracks");
    EXPECT_TRUE(Shown("TrainButton"));
    EXPECT_TRUE(Shown("SeasonButton"));
    Choose(kTemp, "Melting & Freezing");
    EXPECT_FALSE(Shown("TrainButton"));
    EXPECT_FALSE(Shown("GapSlider"));
}

TEST_F(Opening, OutsideTheTourTheObjectiveClosesWithoutACameraLesson) {
    Press("ObjectiveNext");
    EXPECT_FALSE(Shown("ObjectivePanel"));
    EXPECT_FALSE(Shown("leftClickI"));
    Choose(kRev, "Filtering sand");
    EXPECT_FALSE(Shown("leftClickI"));
}

TEST_F(Opening, ChoosingAnExperimentClosesTheListAndShowsNoInferenceYet) {
    Press(kRev);
    // Makes sure the list did open; otherwise finding it closed after the choice would prove
    // nothing.
    ASSERT_TRUE(Shown(std::string("subTab_") + kRev));
    Press("Filtering sand");
    EXPECT_FALSE(Shown(std::string("subTab_") + kRev)) << "the list stays over the bench";
    EXPECT_TRUE(Shown(kRev)) << "the tab bar stays";
    EXPECT_FALSE(Shown("InferencePanel")) << "an inference before the first click";
}

TEST_F(Opening, TheQuestionOpensCleanAgainAndSaysWhatItJudged) {
    Choose(kTemp, "Evaporation & Condensation");
    ClickPart("Beaker4");
    ClickPart("China_dish");
    ASSERT_TRUE(world.RunUntil([] { return Shown("ReversableQuiz"); }, 6));
    world.Step();
    EXPECT_EQ(ShownTextOf("QuizFeedback"), "");
    // A wrong choice is said in words as well as marked.
    Press("Irreversible");
    EXPECT_TRUE(Shown("IrrWrong"));
    EXPECT_EQ(ShownTextOf("QuizFeedback"), ReversibleQuizController::kWrongFeedback);
    // The wrong-answer text clears by itself within 3.2 s and the window stays open, so the second
    // answer can be given in the same showing.
    world.RunFor(3.2f);
    EXPECT_EQ(ShownTextOf("QuizFeedback"), "");
    Press("Reversible");
    EXPECT_EQ(ShownTextOf("QuizFeedback"), ReversibleQuizController::kRightFeedback);
    // A right answer closes the window within 2 s, which is what allows it to be opened again
    // below.
    ASSERT_TRUE(world.RunUntil([] { return !Shown("ReversableQuiz"); }, 2));

    // Asked again: nothing of the last answer is left.
    kit::FindAny("ReversableQuiz")->SetActive(true);
    world.Step();
    world.Step();
    for (const char* mark : {"RevSelected", "RevRight", "RevWrong", "IrrSelected", "IrrRight", "IrrWrong"})
        EXPECT_FALSE(Shown(mark)) << mark;
    for (const char* answer : {"Reversible", "Irreversible"}) {
        // Both the interactable flag and the disabled colour must be back to their starting
        // values, because either could carry the last answer into the new question.
        auto* b = GameObject::Find(answer)->GetComponent<engine::Button>();
        EXPECT_TRUE(b->interactable) << answer;
        EXPECT_EQ(b->colors.disabledColor, engine::Color::white()) << answer;
    }
    EXPECT_EQ(ShownTextOf("QuizFeedback"), "");
}

}  // namespace
