// The two quiz screens of the types-of-reactions lab on the scene as it opens, worked by the
// student's clicks: the balancing quiz's first question from its slots to its balance (the table,
// the points, the hint's cost, the balance awarded once), its header and results; the match quiz's
// pairs, submit and retry; and the tour's order through the quizzes into the benches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/chemistry/chemical_eq_and_reac/Match.h"
#include "experiments/chemistry/chemical_eq_and_reac/Questionaire.h"
#include "experiments/kit/bus/ThisEvent.h"
#include "experiments/kit/common/TextField.h"
#include "tests/experiments/TourLessonTabs.h"

namespace {

using namespace ChemicalEqAndReac;
using engine::GameObject;
using engine::testkit::Obj;
using engine::testkit::ShownTextOf;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/chemistry/chemical_eq_and_reac/scenes/ChemicalEqAndReac.json";

class Quizzes : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    void Open(const char* experiment) {
        EventManager::TriggerEvent("triggerExperiment", std::string(experiment));
        world.Step();
        world.Step();
    }
    static void Click(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<engine::Button>()->Press();
    }
    void Clicks(std::initializer_list<const char*> names) {
        for (const char* n : names) Click(n);
        world.Step();
    }
    QuestionaireController* Panel() {
        auto* a = Obj("Balancing Chemical Equations")->GetComponent<ExperimentObjectQuestionaire>();
        return a ? a->panel() : nullptr;
    }
    // The first question's formula, by the slots and element buttons.
    void BuildAmmoniaFormula() {
        Clicks({"Primary_A1", "Element_N", "Element_N", "Primary_B1", "Element_H", "Element_H", "Result1",
                "Element_N", "Result1_1", "Element_H", "Element_H", "Element_H"});
    }
};

TEST_F(Quizzes, TheFirstQuestionFromItsSlotsToItsBalance) {
    Open("Balancing Chemical Equations");
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(ShownTextOf("QuestionNumber"), "Question 1 of 12");
    EXPECT_EQ(ShownTextOf("Equation"), "Nitrogen + Hydrogen -> Ammonia");
    // The ammonia term shows two slots, the right side no plus sign and no second coefficient.
    EXPECT_EQ(Obj("RHSPlus"), nullptr);
    EXPECT_EQ(Obj("Result2"), nullptr);
    EXPECT_NE(Obj("Result1_1"), nullptr);
    // A wrong formula: the feedback, the slots kept.
    Clicks({"Primary_A1", "Element_N", "Check Formula"});
    EXPECT_TRUE(Obj("CorrectAnswerPanel") != nullptr);
    EXPECT_TRUE(Panel()->formulaStage());
    Clicks({"Reset"});
    BuildAmmoniaFormula();
    Clicks({"Check Formula"});
    ASSERT_FALSE(Panel()->formulaStage());
    EXPECT_EQ(ShownTextOf("Score"), "Your score: 5");
    EXPECT_EQ(ShownTextOf("ElementColumn1"), "N");
    EXPECT_EQ(ShownTextOf("LHSColumn2"), "2");
    EXPECT_EQ(ShownTextOf("RHSColumn2"), "3");
    // Balancing: 3 hydrogen, 2 ammonia; the table agrees, the balance scores once.
    Clicks({"Up2", "Up2", "Up3"});
    EXPECT_EQ(ShownTextOf("LHSColumn2"), "6");
    EXPECT_EQ(ShownTextOf("RHSColumn2"), "6");
    EXPECT_EQ(ShownTextOf("Score"), "Your score: 10");
    Clicks({"Down3", "Up3", "Down2", "Up2"});
    EXPECT_EQ(ShownTextOf("Score"), "Your score: 10") << "coming back to the balance adds nothing";
    Clicks({"Submit"});
    EXPECT_NE(Obj("TickMark"), nullptr);
    EXPECT_EQ(Obj("CorrectAnswerPanel"), nullptr);
    // The next question: a fresh panel, the header counting on.
    Clicks({"Next"});
    world.Step();
    EXPECT_EQ(ShownTextOf("QuestionNumber"), "Question 2 of 12");
    EXPECT_EQ(ShownTextOf("Equation"), "Hydrogen + Fluorine -> Hydrogen fluoride");
    EXPECT_EQ(ShownTextOf("Score"), "Your score: 10");
}

TEST_F(Quizzes, TheHintCostsThePartItIsOpenedIn) {
    Open("Balancing Chemical Equations");
    Clicks({"HintButton"});
    EXPECT_EQ(ShownTextOf("HintText"), "N<sub>2</sub> + H<sub>2</sub> \u2192 NH<sub>3</sub>");
    Clicks({"HintButton"});
    BuildAmmoniaFormula();
    Clicks({"Check Formula"});
    EXPECT_EQ(ShownTextOf("Score"), "Your score: 0");
    Clicks({"Up2", "Up2", "Up3"});
    EXPECT_EQ(ShownTextOf("Score"), "Your score: 5") << "the balance still scores";
    // Finish: the results, this question's row with its points.
    Clicks({"Finish"});
    EXPECT_NE(Obj("ResultsPanel"), nullptr);
    EXPECT_EQ(ShownTextOf("Points1_1"), "0");
    EXPECT_EQ(ShownTextOf("Points1_2"), "5");
    EXPECT_EQ(ShownTextOf("Points1_3"), "5");
    // Play again: question 1, score 0.
    Clicks({"PlayAgain"});
    world.Step();
    EXPECT_EQ(ShownTextOf("QuestionNumber"), "Question 1 of 12");
    EXPECT_EQ(ShownTextOf("Score"), "Your score: 0");
}

TEST_F(Quizzes, ThePairsAreJudgedAndRetryFreesOnlyTheWrongOnes) {
    Open("Concept");
    auto* m = GameObject::Find("MatchQuiz")->GetComponent<MatchController>();
    ASSERT_NE(m, nullptr);
    auto left = [](const char* n) { return Obj(std::string("Reactions/") + n)->GetComponent<engine::Button>(); };
    auto right = [](const char* n) { return Obj(std::string("Types/") + n)->GetComponent<engine::Button>(); };
    EXPECT_FALSE(m->submit->interactable);
    left("Combination")->Press();
    right("Combination")->Press();
    left("Decomposition")->Press();
    right("Displacement")->Press();
    world.Step();
    EXPECT_FALSE(left("Combination")->interactable);
    EXPECT_FALSE(right("Combination")->interactable);
    // The pair mark takes the left item's marker colour.
    auto colour = [](engine::Button* b, int child) {
        return b->transform()->GetChild(child)->gameObject()->GetComponent<engine::Image>()->color;
    };
    EXPECT_EQ(colour(right("Combination"), 2), colour(left("Combination"), 1));
    // Choosing a left item, then another: the first is free again.
    left("Redox")->Press();
    left("DoubleDisplacement")->Press();
    EXPECT_TRUE(left("Redox")->interactable);
    m->submit->Press();
    world.Step();
    EXPECT_EQ(m->rightPairs(), 1);
    EXPECT_TRUE(m->TickMarks[0]->enabled());
    EXPECT_FALSE(m->TickMarks[1]->enabled());
    EXPECT_NE(Obj("WrongAnswerPanel"), nullptr);
    m->Retry();
    EXPECT_FALSE(left("Combination")->interactable) << "a right pair stays locked";
    EXPECT_TRUE(left("Decomposition")->interactable);
    EXPECT_TRUE(right("Displacement")->interactable);
    EXPECT_TRUE(m->TickMarks[0]->enabled());
}

// The tour: the balancing quiz first, then the match quiz, both moving on by themselves, then the
// benches; after the last bench the congratulations.
TEST_F(Quizzes, TheTourGoesThroughTheQuizzesIntoTheBenches) {
    auto* tour = Obj("InstructionMode")->GetComponent<InstructionDataScript>();
    ASSERT_NE(tour, nullptr);
    tour->isInstructionClick = true;
    auto* ui = Obj("UIManager")->GetComponent<UIManager>();
    EXPECT_EQ(ui->experimentSequence.front(), "Balancing Chemical Equations");
    EventManager::TriggerEvent("instructionStart", std::string("Balancing Chemical Equations"));
    world.Step();
    // The balancing quiz's own tab points the way.
    EXPECT_NE(Obj("Canvas/TabBar/Balancing Chemical Equations/TabHint"), nullptr);
    const char* next[] = {"Concept", "Combination Reaction"};
    const char* done[] = {"Balancing Chemical Equations", "Concept"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(done[i]);
        EventManager::TriggerEvent("instructionEnd", std::string(done[i]));
        world.Step();
        // Moved on by itself, without the reset: the next one's tab points the way.
        EXPECT_EQ(ui->experimentSequence.front(), next[i]);
        EXPECT_NE(Obj("Canvas/TabBar/Chemical Reactions/TabHint"), nullptr);
        EXPECT_EQ(Obj("Canvas/ResetButton/NextExperimentHint"), nullptr);
    }
    // A bench ends by the reset's hint instead.
    EventManager::TriggerEvent("instructionEnd", std::string("Combination Reaction"));
    world.Step();
    EXPECT_NE(Obj("Canvas/ResetButton/NextExperimentHint"), nullptr);
    EXPECT_EQ(ui->experimentSequence.front(), "Decomposition Reaction");
}

// The balancing quiz's tab sits on the bar itself: pressed in the tour's camera lesson it once opened
// the quiz over the lesson.
TEST_F(Quizzes, TheTabsTakeNoPressInTheToursCameraLesson) {
    tour_lesson::EnterCameraLesson(world);
    tour_lesson::PressTabs(world, {"Balancing Chemical Equations", "Chemical Reactions"});
    EXPECT_TRUE(Panel() == nullptr || !Panel()->gameObject()->activeInHierarchy())
        << "the quiz opened under the lesson";
}

// A quiz's end told twice while its instruction bubble still shows waits once: the tour moves on to
// the next quiz once, and does not start it over.
TEST_F(Quizzes, AnEndToldTwiceWhileTheBubbleShowsMovesTheTourOnOnce) {
    Obj("InstructionMode")->GetComponent<InstructionDataScript>()->isInstructionClick = true;
    auto* ui = Obj("UIManager")->GetComponent<UIManager>();
    EventManager::TriggerEvent("instructionStart", std::string("Balancing Chemical Equations"));
    world.Step();
    GameObject* bubbles = GameObject::Find("ExperimentInstructions");
    ASSERT_NE(bubbles, nullptr);
    auto* bubble = GameObject::Create("StillReading");
    bubble->transform()->SetParent(bubbles->transform(), false);
    std::vector<std::string> started;
    const int id = EventManager::StartListening(
        "instructionStart", [&](const std::any& a) { started.push_back(kit::ArgText(a)); });
    EventManager::TriggerEvent("instructionEnd", std::string("Balancing Chemical Equations"));
    world.RunFor(0.5f);
    EventManager::TriggerEvent("instructionEnd", std::string("Balancing Chemical Equations"));
    world.RunFor(1.5f);
    EXPECT_TRUE(started.empty()) << "moved on while the bubble still showed";
    engine::DestroyImmediate(bubble);
    world.RunFor(2.5f);
    EventManager::StopListening("instructionStart", id);
    EXPECT_EQ(started, (std::vector<std::string>{"Concept"}));
    EXPECT_EQ(ui->experimentSequence.front(), "Concept");
}

}  // namespace
