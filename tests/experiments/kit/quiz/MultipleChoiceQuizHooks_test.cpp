// The multiple-choice quiz's hooks for a lab's own additions: when they run (after opening, after
// closing, after marking) and the option tint a lab with its own layout takes over, also for the
// question shown again after a move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/quiz/MultipleChoiceQuiz.h"
#include "experiments/kit/quiz/QuizQuestions.h"

namespace {

using engine::GameObject;

// A lab's quiz that writes down each hook as it runs.
class HookedQuiz : public kit::MultipleChoiceQuiz {
  public:
    std::vector<std::string> heard;
    void OptionHighlight(int index) override { heard.push_back("tint " + std::to_string(index)); }

  protected:
    void Opened() override { heard.push_back("opened"); }
    void Closed() override { heard.push_back("closed"); }
    void Marked() override { heard.push_back("marked"); }
};

TEST(MultipleChoiceQuizHooks, RunAfterOpeningClosingAndMarkingAndTakeTheTint) {
    engine::testkit::TestWorld world;
    GameObject* holder = GameObject::Create("Quiz");
    auto* questions = holder->AddComponent<kit::QuizQuestions>();
    for (int q = 0; q < 2; ++q) {
        GameObject* block = GameObject::Create("Q" + std::to_string(q));
        block->transform()->SetParent(holder->transform());
        questions->questions.push_back({block, 2, 0});
    }
    auto* quiz = holder->AddComponent<HookedQuiz>();
    world.Step();

    struct Case {
        const char* what;
        void (*act)(HookedQuiz*);
        std::vector<std::string> heard;  // the hooks it runs, in order
    };
    const Case cases[] = {
        {"open", [](HookedQuiz* q) { q->Init(); }, {"tint -1", "opened"}},
        {"choose C", [](HookedQuiz* q) { q->OptionC(); }, {"tint 2"}},
        {"next", [](HookedQuiz* q) { q->NextClicked(); }, {"tint -1"}},
        {"back to the first", [](HookedQuiz* q) { q->PrevClicked(); }, {"tint 2"}},
        {"submit", [](HookedQuiz* q) { q->SubmitButtonClicked(); }, {"marked"}},
        {"close", [](HookedQuiz* q) { q->Reset(); }, {"tint -1", "closed"}},
    };
    for (const Case& c : cases) {
        quiz->heard.clear();
        c.act(quiz);
        EXPECT_EQ(quiz->heard, c.heard) << c.what;
    }
    EXPECT_FALSE(holder->activeSelf()) << "closed, as the kit closes it";
}

}  // namespace
