// The kit's multiple-choice quiz on a small fixture of both layouts a lab may give it: a shared row
// of options under every question with one result picture per question ("Shared"), and option
// buttons in each question block with a row of marks per question ("Rows").
#include "experiments/kit/quiz/MultipleChoiceQuiz.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/quiz/QuizOptionMarks.h"
#include "experiments/kit/quiz/QuizQuestions.h"

namespace {

using engine::testkit::Any;
using engine::testkit::Shown;

// Shared: three questions (answers B, B, C), the next one half a second after a choice.
// Rows: one question (answer A) whose own buttons choose, and its row of marks.
const char* kScene = R"({"objects": [
 {"id": 1, "name": "Canvas", "rect": {"sizeDelta": [1920, 1080]},
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}], "children": [
  {"id": 2, "name": "Shared", "rect": {"sizeDelta": [1200, 900]}, "components": [
    {"type": "Image"},
    {"type": "kit.QuizQuestions", "advanceSeconds": 0.5, "questions": [
      {"QuestionBlock": {"ref": 10}, "answerID": 2}, {"QuestionBlock": {"ref": 11}, "answerID": 2},
      {"QuestionBlock": {"ref": 12}, "answerID": 3}]},
    {"type": "kit.MultipleChoiceQuiz", "QuestionPanel": {"ref": 3}, "OptionPanel": {"ref": 4},
     "infoPanel": {"ref": 14}, "ResultPanel": {"ref": 8}, "ResultButtons": {"ref": 9},
     "CorrectAnswerPanel": {"ref": 13}, "prevButton": {"ref": 5, "component": "Button"},
     "nextButton": {"ref": 6, "component": "Button"}, "submitButton": {"ref": 7, "component": "Button"},
     "Options": [{"ref": 20, "component": "Button"}, {"ref": 21, "component": "Button"},
                 {"ref": 22, "component": "Button"}, {"ref": 23, "component": "Button"}],
     "selectionColor": [1, 0.6, 0, 1], "CorrectAnswer": [0, 1, 0, 1], "WrongAnswer": [1, 0, 0, 1],
     "Results": [{"ref": 30, "component": "Image"}, {"ref": 31, "component": "Image"},
                 {"ref": 32, "component": "Image"}],
     "CorrectAnswers": [{"AllAnswers": [{"ref": 50}, {"ref": 51}, {"ref": 52}]},
                        {"AllAnswers": [{"ref": 53}, {"ref": 54}, {"ref": 55}]},
                        {"AllAnswers": [{"ref": 56}, {"ref": 57}, {"ref": 58}]},
                        {"AllAnswers": [{"ref": 59}, {"ref": 60}, {"ref": 61}]}]}],
   "children": [
    {"id": 3, "name": "Questions", "rect": {"anchoredPosition": [0, 300], "sizeDelta": [1000, 100]}, "children": [
      {"id": 10, "name": "Q0", "active": false, "rect": {}},
      {"id": 11, "name": "Q1", "active": false, "rect": {}},
      {"id": 12, "name": "Q2", "active": false, "rect": {}}]},
    {"id": 4, "name": "Options", "rect": {"sizeDelta": [1000, 200]}, "children": [
      {"id": 20, "name": "A", "rect": {"anchoredPosition": [-300, 0], "sizeDelta": [150, 60]},
       "components": [{"type": "Image"}, {"type": "Button"}]},
      {"id": 21, "name": "B", "rect": {"anchoredPosition": [-100, 0], "sizeDelta": [150, 60]},
       "components": [{"type": "Image"}, {"type": "Button"}]},
      {"id": 22, "name": "C", "rect": {"anchoredPosition": [100, 0], "sizeDelta": [150, 60]},
       "components": [{"type": "Image"}, {"type": "Button"}]},
      {"id": 23, "name": "D", "rect": {"anchoredPosition": [300, 0], "sizeDelta": [150, 60]},
       "components": [{"type": "Image"}, {"type": "Button"}]}]},
    {"id": 5, "name": "Previous", "active": false, "rect": {"anchoredPosition": [-400, -350], "sizeDelta": [150, 60]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [
       {"target": {"ref": 2, "component": "kit.QuizQuestions"}, "method": "ShowPrevQuestion"}]}]},
    {"id": 6, "name": "Next", "active": false, "rect": {"anchoredPosition": [-200, -350], "sizeDelta": [150, 60]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [
       {"target": {"ref": 2, "component": "kit.QuizQuestions"}, "method": "ShowNextQuestion"}]}]},
    {"id": 7, "name": "Submit", "active": false, "rect": {"anchoredPosition": [400, -350], "sizeDelta": [150, 60]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [
       {"target": {"ref": 2, "component": "kit.MultipleChoiceQuiz"}, "method": "SubmitButtonClicked"}]}]},
    {"id": 8, "name": "Results", "active": false, "rect": {"anchoredPosition": [0, 100], "sizeDelta": [600, 300]},
     "children": [
      {"id": 30, "name": "R0", "rect": {}, "components": [{"type": "Image"}]},
      {"id": 31, "name": "R1", "rect": {}, "components": [{"type": "Image"}]},
      {"id": 32, "name": "R2", "rect": {}, "components": [{"type": "Image"}]}]},
    {"id": 9, "name": "ResultButtons", "active": false, "rect": {"sizeDelta": [1000, 100]}, "children": [
      {"id": 40, "name": "TryAgain", "rect": {"anchoredPosition": [-200, -400], "sizeDelta": [150, 60]},
       "components": [{"type": "Image"}, {"type": "Button", "onClick": [
         {"target": {"ref": 2, "component": "kit.MultipleChoiceQuiz"}, "method": "TryAgain"}]}]},
      {"id": 41, "name": "Answers", "rect": {"anchoredPosition": [200, -400], "sizeDelta": [150, 60]},
       "components": [{"type": "Image"}, {"type": "Button", "onClick": [
         {"target": {"ref": 2, "component": "kit.MultipleChoiceQuiz"}, "method": "ShowCorrectAnswers"}]}]}]},
    {"id": 13, "name": "Key", "active": false, "rect": {}, "children": [
      {"id": 50, "name": "A0", "rect": {}}, {"id": 51, "name": "A1", "rect": {}}, {"id": 52, "name": "A2", "rect": {}},
      {"id": 53, "name": "B0", "rect": {}}, {"id": 54, "name": "B1", "rect": {}}, {"id": 55, "name": "B2", "rect": {}},
      {"id": 56, "name": "C0", "rect": {}}, {"id": 57, "name": "C1", "rect": {}}, {"id": 58, "name": "C2", "rect": {}},
      {"id": 59, "name": "D0", "rect": {}}, {"id": 60, "name": "D1", "rect": {}}, {"id": 61, "name": "D2", "rect": {}}]},
    {"id": 14, "name": "Info", "rect": {"sizeDelta": [1200, 900]}, "components": [{"type": "Image"}], "children": [
      {"id": 15, "name": "Start", "rect": {"sizeDelta": [150, 60]},
       "components": [{"type": "Image"}, {"type": "Button", "onClick": [
         {"target": {"ref": 2, "component": "kit.MultipleChoiceQuiz"}, "method": "InfoButtonClicked"}]}]}]}]},
  {"id": 100, "name": "Rows", "active": false, "rect": {"sizeDelta": [1200, 900]}, "components": [
    {"type": "Image"},
    {"type": "kit.QuizQuestions", "questions": [{"QuestionBlock": {"ref": 101}, "answerID": 1}]},
    {"type": "kit.MultipleChoiceQuiz", "QuestionPanel": {"ref": 102}, "ResultPanel": {"ref": 103},
     "submitButton": {"ref": 104, "component": "Button"}, "OptionsGrid": [{"ref": 103, "component": "kit.QuizOptionMarks"}]}],
   "children": [
    {"id": 102, "name": "Questions", "rect": {"sizeDelta": [1000, 300]}, "children": [
      {"id": 101, "name": "Q0", "rect": {"sizeDelta": [1000, 300]}, "children": [
        {"id": 110, "name": "A", "rect": {"anchoredPosition": [-300, 0], "sizeDelta": [150, 60]},
         "components": [{"type": "Image"}, {"type": "Button", "onClick": [
           {"target": {"ref": 100, "component": "kit.MultipleChoiceQuiz"}, "method": "OptionA"}]}]},
        {"id": 111, "name": "B", "rect": {"anchoredPosition": [-100, 0], "sizeDelta": [150, 60]},
         "components": [{"type": "Image"}, {"type": "Button", "onClick": [
           {"target": {"ref": 100, "component": "kit.MultipleChoiceQuiz"}, "method": "OptionB"}]}]}]}]},
    {"id": 104, "name": "Submit", "active": false, "rect": {"anchoredPosition": [400, -350], "sizeDelta": [150, 60]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [
       {"target": {"ref": 100, "component": "kit.MultipleChoiceQuiz"}, "method": "SubmitButtonClicked"}]}]},
    {"id": 103, "name": "Marks", "active": false, "rect": {},
     "components": [{"type": "kit.QuizOptionMarks",
       "panels": [{"ref": 120, "component": "Image"}, {"ref": 121, "component": "Image"}],
       "correctIcons": [{"ref": 122}, {"ref": 123}], "incorrectIcons": [{"ref": 124}, {"ref": 125}],
       "defaultColor": [1, 1, 1, 1], "correctColor": [0, 1, 0, 1]}],
     "children": [
      {"id": 120, "name": "PanelA", "rect": {}, "components": [{"type": "Image"}]},
      {"id": 121, "name": "PanelB", "rect": {}, "components": [{"type": "Image"}]},
      {"id": 122, "name": "RightA", "active": false, "rect": {}}, {"id": 123, "name": "RightB", "active": false, "rect": {}},
      {"id": 124, "name": "WrongA", "active": false, "rect": {}}, {"id": 125, "name": "WrongB", "active": false, "rect": {}}]}]}]}
]})";

// Each test gets a fresh world and a fresh copy of the scene, so choices, marks and open panels
// never carry over from one test to the next. The helpers put "Canvas/" before their paths, so
// tests name objects from "Shared" or "Rows" downwards.
struct ChoiceQuiz : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        auto r = world.LoadSceneText(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        // One step runs before any test looks at the scene: the first test expects the options to
        // be locked already, with nothing clicked yet.
        world.Step();
    }
    void Click(const std::string& path) { engine::testkit::Click(world, "Canvas/" + path); }
    // The path must name an object that carries an Image, as the component is used without a
    // check. The object itself may be inactive: Any finds hidden ones too, which the "Rows" test
    // relies on when it fetches its quiz before opening it.
    static engine::Color ColourOf(const std::string& path) {
        return Any("Canvas/" + path)->GetComponent<engine::Image>()->color;
    }
    static bool On(const std::string& path) { return Shown("Canvas/" + path); }
    template <class T>
    static T* Of(const std::string& path) {
        return Any("Canvas/" + path)->GetComponent<T>();
    }
};

// Walks the three "Shared" questions forwards and back. What matters is the timing: a choice
// starts a move to the next question 0.5 s later (advanceSeconds in the scene), and another choice
// or a button press within that time has to replace the move, not add to it.
TEST_F(ChoiceQuiz, ASharedRowOpensWithItsFirstQuestionAndMovesOnOnceAfterAChoice) {
    auto* a = Of<engine::Button>("Shared/Options/A");
    EXPECT_FALSE(a->interactable) << "the options wait for the information page";
    // Start calls InfoButtonClicked, which opens the first question. It has to come first in a
    // "Shared" test, since the options take no clicks until then.
    Click("Shared/Info/Start");
    EXPECT_TRUE(On("Shared/Questions/Q0"));
    EXPECT_TRUE(On("Shared/Previous"));
    // On the first question Previous is shown but locked, while on the last one Next is hidden
    // altogether (checked further down), so the two ends of the quiz are not treated alike.
    EXPECT_FALSE(Of<engine::Button>("Shared/Previous")->interactable) << "no question before the first";
    EXPECT_TRUE(On("Shared/Next"));
    EXPECT_FALSE(On("Shared/Submit"));

    Click("Shared/Options/A");
    // 0.3 s is short of the 0.5 s delay, so question 0 is still open when B is clicked and B
    // replaces A as its answer.
    world.RunFor(0.3f);
    Click("Shared/Options/B");  // the choice changed within the delay
    EXPECT_EQ(ColourOf("Shared/Options/B"), (engine::Color{1, 0.6f, 0, 1}));
    EXPECT_EQ(ColourOf("Shared/Options/A"), engine::Color::white());
    // By now 0.9 s have passed since A and 0.6 s since B, so a move started by either click would
    // have happened. Two moves would show Q2, so seeing Q1 proves that only one took place.
    world.RunFor(0.6f);
    EXPECT_TRUE(On("Shared/Questions/Q1")) << "one move on, not two";
    EXPECT_EQ(ColourOf("Shared/Options/B"), engine::Color::white()) << "question 1 has no choice yet";

    // D is recorded for question 1 and starts another delayed move; Previous is then pressed
    // before that move is due.
    Click("Shared/Options/D");
    Click("Shared/Previous");
    // 0.6 s outlasts the delay. If the move begun by D were still alive, it would have carried the
    // quiz forward from Q0 again.
    world.RunFor(0.6f);
    EXPECT_TRUE(On("Shared/Questions/Q0")) << "previous replaces the move still pending";
    // Reopening a question tints its recorded choice. B, not A, is tinted, so the second click on
    // question 0 replaced the first one in the record as well as on the screen.
    EXPECT_EQ(ColourOf("Shared/Options/B"), (engine::Color{1, 0.6f, 0, 1})) << "question 0's choice";

    // Two presses go from Q0 over Q1 to Q2, the last of three questions, where Next gives way to
    // Submit. Next moves at once, with no delay to wait for.
    Click("Shared/Next");
    Click("Shared/Next");
    EXPECT_TRUE(On("Shared/Questions/Q2"));
    EXPECT_FALSE(On("Shared/Next"));
    EXPECT_TRUE(On("Shared/Submit"));
    Click("Shared/Previous");
    EXPECT_TRUE(On("Shared/Next"));
    EXPECT_FALSE(On("Shared/Submit")) << "submit only on the last question";
}

// The answer IDs count options from 1, so 2, 2, 3 stand for B, B, C. The run chooses B, then D,
// then nothing, which gives one right, one wrong and one unanswered question, and so one result
// picture of each kind.
TEST_F(ChoiceQuiz, TheResultsMarkRightWrongAndUnansweredAndTheKeyShowsEachAnswer) {
    Click("Shared/Info/Start");
    Click("Shared/Options/B");  // right
    // The wait lets the delayed move open the next question. Without it, D would be clicked while
    // question 0 is still open and would replace its right answer; the second wait brings up the
    // last question, where Submit is shown.
    world.RunFor(0.6f);
    Click("Shared/Options/D");  // wrong
    world.RunFor(0.6f);
    Click("Shared/Submit");  // question 2 left open
    EXPECT_FALSE(On("Shared/Questions"));
    EXPECT_FALSE(On("Shared/Previous"));
    EXPECT_TRUE(On("Shared/Results"));
    EXPECT_EQ(ColourOf("Shared/Results/R0"), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(ColourOf("Shared/Results/R1"), (engine::Color{1, 0, 0, 1}));
    // The third picture keeps its plain white: it gets neither the CorrectAnswer nor the
    // WrongAnswer colour, so code that treats every answer but the right one as wrong would fail
    // here.
    EXPECT_EQ(ColourOf("Shared/Results/R2"), engine::Color::white()) << "none chosen is not wrong";

    // Try again goes back to the first question but clears no record, so B is tinted there as soon
    // as it reopens.
    Click("Shared/ResultButtons/TryAgain");
    EXPECT_TRUE(On("Shared/Questions/Q0"));
    EXPECT_EQ(ColourOf("Shared/Options/B"), (engine::Color{1, 0.6f, 0, 1})) << "the answers are kept";
    // The questions are passed with Next alone this time, since Submit appears only on the last
    // one and the answers are already recorded.
    Click("Shared/Next");
    Click("Shared/Next");
    Click("Shared/Submit");
    Click("Shared/ResultButtons/Answers");
    // The key's objects are named by option and question, and the quiz's CorrectAnswers lists are
    // grouped the same way: first the option, then the question. Answers 2, 2, 3 thus pick B0, B1
    // and C2. The other nine must be hidden, even B2, which shares its list with two right
    // answers.
    for (const char* key : {"A0", "A1", "A2", "B0", "B1", "B2", "C0", "C1", "C2", "D0", "D1", "D2"}) {
        bool answer = std::string(key) == "B0" || std::string(key) == "B1" || std::string(key) == "C2";
        EXPECT_EQ(On(std::string("Shared/Key/") + key), answer) << key;
    }
}

// A question's row of marks: the correct option is coloured whatever was chosen; only an option
// actually chosen (1 to 4) gets a mark, so a record never answered (0) or reset (-1) is not option A.
TEST_F(ChoiceQuiz, ARowOfMarksMarksOnlyAnOptionChosen) {
    // `chosen` is the question's answerInput, counted from 1: 1 is A, 2 is B, while 0 and -1 mean
    // no option. The four cases run in turn on the same quiz, so each also shows that the marks of
    // the round before are gone: RightA, shown for choice 1, must be hidden again for choice 2.
    struct Case {
        int chosen;
        bool rightA, wrongB;
    } cases[] = {{0, false, false}, {-1, false, false}, {1, true, false}, {2, false, true}};
    auto* quiz = Of<kit::MultipleChoiceQuiz>("Rows");
    for (const Case& c : cases) {
        // The scene starts "Rows" inactive. Retry opens it for the first round and opens it again
        // after each submit.
        quiz->Retry();
        world.Step();
        EXPECT_TRUE(On("Rows/Questions/Q0")) << c.chosen;
        EXPECT_TRUE(On("Rows/Submit")) << "a one-question quiz shows its submit at once";
        if (c.chosen == 1) Click("Rows/Questions/Q0/A");
        if (c.chosen == 2) Click("Rows/Questions/Q0/B");
        // No button gives 0 or -1, so these values are written straight into the question's
        // record. That happens after Retry and just before Submit, so that marking reads exactly
        // this value.
        if (c.chosen <= 0) quiz->QuizManager->questions[0].answerInput = c.chosen;
        Click("Rows/Submit");
        // Option A is the right answer (answerID 1), so its panel turns green in all four rounds,
        // also when B or nothing was chosen; panel B keeps the default colour even when it was the
        // wrong choice. Only the icons tell what was chosen.
        EXPECT_EQ(ColourOf("Rows/Marks/PanelA"), (engine::Color{0, 1, 0, 1})) << c.chosen;
        EXPECT_EQ(ColourOf("Rows/Marks/PanelB"), engine::Color::white()) << c.chosen;
        EXPECT_EQ(Any("Canvas/Rows/Marks/RightA")->activeSelf(), c.rightA) << c.chosen;
        EXPECT_EQ(Any("Canvas/Rows/Marks/WrongB")->activeSelf(), c.wrongB) << c.chosen;
        // A is the right option, so the wrong mark beside it may not show in any round, least of
        // all for 0 or -1, which must not be taken for a choice of A.
        EXPECT_FALSE(Any("Canvas/Rows/Marks/WrongA")->activeSelf()) << c.chosen;
    }
    quiz->Finish();
    EXPECT_FALSE(Any("Canvas/Rows")->activeSelf()) << "the kit's Finish closes the quiz";
    // The last round left a 2 in the record, so -1 shows that Finish reset it, and did not put
    // back the 0 of a question never answered.
    EXPECT_EQ(quiz->QuizManager->questions[0].answerInput, -1) << "and forgets its answers";
}

}  // namespace
