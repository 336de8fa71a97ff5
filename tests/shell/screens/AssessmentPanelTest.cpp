// The assessment panel of the experiment list: questions one by one, right and wrong marking, the
// explanation, the score screen, and the reset for the next attempt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../AppScene.h"
#include "engine/ui/Image.h"
#include "shell/ComponentEvents.h"

using namespace shelltest;

namespace {

// Plays the quiz the way a pupil would, by pressing the panel's buttons, and reads the outcome
// from scene objects and from the counters on shell::ComponentEvents. RunAssessment only opens the
// panel: the first press of Next brings up question 1, and the press after the last question
// brings up the score. Questions are put straight into UseCaseIndividualQuestions before the run.
// The panel is reached through a static instance, so the fixture builds a new scene for each test.
const std::string kPanel = "PhysicsScreen/UICanvas/ViewContent/AssessmentPanel";
const std::string kQA = kPanel + "/QAPanel";
const std::string kFinal = kPanel + "/FinalScreen";

// right is a zero-based index into answers, so 1 with {"Metre", "Newton"} marks "Newton"; an index
// outside the list gives a question with no right choice. The explanation is built from the text
// so that a test can predict it.
shell::UseCaseQuestions Question(const std::string& text, std::vector<std::string> answers, int right) {
    shell::UseCaseQuestions q;
    q.Question = text;
    q.Explanation = "Because of " + text;
    for (size_t k = 0; k < answers.size(); ++k) {
        shell::UseCaseQuestionAnswers a;
        a.Answer = answers[k];
        a.isCorrect = static_cast<int>(k) == right;
        q.UseCaseQuestionAnswers.push_back(a);
    }
    return q;
}

struct AssessmentPanel : ::testing::Test {
    void SetUp() override {
        FreshProcess();
        app = std::make_unique<AppScene>();
        app->world.Step();
    }
    void TearDown() override {
        // The scene has to go before FreshProcess runs. Left to the fixture's destructor, it would
        // outlive this whole method.
        app.reset();
        FreshProcess();
    }
    // Dereferences the instance unchecked, so it may be called only while the scene of SetUp
    // exists.
    static shell::ComponentEvents& panel() { return *shell::ComponentEvents::instance; }
    static engine::Color ColourOf(int k) {
        return AppScene::Obj(kQA + "/Answer" + std::to_string(k))->GetComponent<engine::Image>()->color;
    }
    static bool Live(int k) {
        return AppScene::Obj(kQA + "/Answer" + std::to_string(k))
            ->GetComponent<engine::Button>()
            ->interactable;
    }
    // The same button starts the questions, moves between them and ends the quiz.
    static void Next() { AppScene::Press(kQA + "/NextButton"); }
    static void Answer(int k) { AppScene::Press(kQA + "/Answer" + std::to_string(k)); }
    // count is the one-based position and the total, as in "2/3". Colour and lock are checked on
    // all four buttons, so a mark left over from the previous question fails here.
    static void ExpectFresh(const std::string& count) {
        EXPECT_EQ(AppScene::TextOf(kQA + "/QuestionCount"), count);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(ColourOf(k), engine::Color::white()) << k;
            EXPECT_TRUE(Live(k)) << k;
        }
        EXPECT_FALSE(AppScene::Visible(kQA + "/ExplanationButton"));
    }
    std::unique_ptr<AppScene> app;
};

// Channels are bytes scaled to 0..1: 0xD4 is 212, and 212 / 255 is about 0.83.
const engine::Color kGreen{0x03 / 255.f, 0xD4 / 255.f, 0x08 / 255.f, 1};
const engine::Color kRed{1, 0x37 / 255.f, 0x37 / 255.f, 1};

TEST_F(AssessmentPanel, TheListScreenCarriesItHiddenUntilAnAssessmentRuns) {
    // Fatal on purpose, because panel() in the next line would dereference a null instance.
    ASSERT_TRUE(shell::ComponentEvents::instance);
    EXPECT_EQ(panel().gameObject(), AppScene::Obj(kPanel));
    EXPECT_FALSE(AppScene::Obj(kPanel)->activeSelf());
    panel().RunAssessment("https://example.test/quiz");
    EXPECT_TRUE(AppScene::Obj(kPanel)->activeSelf());
    EXPECT_TRUE(app->world.log().Contains("Assessment : https://example.test/quiz"));
}

TEST_F(AssessmentPanel, ThreeQuestionsCountMarkAndScore) {
    panel().UseCaseIndividualQuestions = {
        Question("Which is a force?", {"Push", "Colour", "Smell", "Size"}, 0),
        Question("Unit of force?", {"Metre", "Newton", "Litre", "Gram"}, 1),
        Question("Friction acts?", {"Along", "Against", "Up", "Down"}, 1)};
    panel().RunAssessment("quiz");
    Next();
    ExpectFresh("1/3");
    EXPECT_EQ(AppScene::TextOf(kQA + "/QuestionText"), "Which is a force?");
    EXPECT_EQ(AppScene::TextOf(kQA + "/Answer1/Text"), "Colour");

    Answer(2);  // wrong
    EXPECT_EQ(ColourOf(2), kRed);
    EXPECT_EQ(ColourOf(0), engine::Color::white()) << "the right answer is not revealed";
    // One answer locks all four buttons, not just the pressed one.
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(Live(k)) << k;
    EXPECT_TRUE(AppScene::Visible(kQA + "/ExplanationButton"));
    EXPECT_EQ(AppScene::TextOf(kQA + "/ExplanationButton/ExplanationText"), "Because of Which is a force?");
    Answer(0);  // locked: nothing more is counted
    EXPECT_EQ(panel().attemptedQues, 1);

    Next();
    ExpectFresh("2/3");
    Answer(1);  // right
    EXPECT_EQ(ColourOf(1), kGreen);
    Next();
    ExpectFresh("3/3");
    Next();  // the third left unanswered
    EXPECT_TRUE(AppScene::Visible(kFinal));
    EXPECT_FALSE(AppScene::Obj(kQA)->activeSelf());
    // Attempted is 1 right plus 1 wrong; the skipped third question counts only in the total of 3.
    EXPECT_EQ(AppScene::TextOf(kFinal + "/AttemptedText"), "Attempted Questions : 2");
    EXPECT_EQ(AppScene::TextOf(kFinal + "/TotalText"), "Total Question : 3");
    EXPECT_EQ(AppScene::TextOf(kFinal + "/CorrectText"), "Correct Answers : 1");
    EXPECT_EQ(AppScene::TextOf(kFinal + "/IncorrectText"), "Incorrect Answers : 1");

    // Closing resets the quiz: the next attempt starts at question 1 with white, live choices.
    AppScene::Press(kFinal + "/CloseButton");
    EXPECT_FALSE(AppScene::Obj(kPanel)->activeSelf());
    EXPECT_FALSE(AppScene::Obj(kFinal)->activeSelf());
    EXPECT_TRUE(AppScene::Obj(kQA)->activeSelf());
    EXPECT_EQ(panel().i, 0);
    // One sum covers three counters: it is 0 when each was reset, as none of them goes below zero.
    EXPECT_EQ(panel().attemptedQues + panel().correctAnswers + panel().IncorrectAnswers, 0);
    // The questions are not assigned again, so this also shows that closing keeps the list and
    // clears only the progress.
    panel().RunAssessment("quiz");
    Next();
    ExpectFresh("1/3");
    Answer(0);
    // Three presses: to question 2, to question 3, then to the score. A total of 1 correct, not 2,
    // shows that nothing carried over from the first attempt.
    Next();
    Next();
    Next();
    EXPECT_EQ(AppScene::TextOf(kFinal + "/CorrectText"), "Correct Answers : 1");
    EXPECT_EQ(AppScene::TextOf(kFinal + "/AttemptedText"), "Attempted Questions : 1");
}

TEST_F(AssessmentPanel, NoQuestionsShowTheScoreWithNoughts) {
    panel().RunAssessment("quiz");
    // With an empty list the very first press goes straight to the score.
    Next();
    EXPECT_TRUE(AppScene::Visible(kFinal));
    for (const char* line : {"/AttemptedText", "/TotalText", "/CorrectText", "/IncorrectText"})
        EXPECT_EQ(AppScene::TextOf(kFinal + line).back(), '0') << line;
}

TEST_F(AssessmentPanel, AQuestionWithFewerChoicesLeavesTheRestEmptyAndWrong) {
    panel().UseCaseIndividualQuestions = {Question("True or false?", {"True", "False"}, 0)};
    panel().RunAssessment("quiz");
    Next();
    EXPECT_EQ(AppScene::TextOf(kQA + "/Answer3/Text"), "");
    // The fourth button has no answer behind it, yet it can be pressed and counts as a wrong
    // attempt.
    Answer(3);
    EXPECT_EQ(ColourOf(3), kRed);
    EXPECT_EQ(panel().IncorrectAnswers, 1);
    // Called directly because no button has this index. The count stays at the 1 that Answer(3)
    // gave.
    panel().CheckAnswer(7);  // no such choice
    EXPECT_EQ(panel().attemptedQues, 1);
}

TEST_F(AssessmentPanel, LeavingTheViewShowsTheComponentContent) {
    auto* content = AppScene::Obj("PhysicsScreen/UICanvas/ViewContent/ComponentPanel/Content");
    // Hidden first, so that finding it active at the end can only be the work of the exit button.
    content->SetActive(false);
    panel().RunAssessment("quiz");
    AppScene::Press(kPanel + "/ExitButton");
    EXPECT_FALSE(AppScene::Obj(kPanel)->activeSelf());
    EXPECT_TRUE(content->activeSelf());
}

}  // namespace
