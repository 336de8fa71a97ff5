#pragma once
// The screens of a multiple-choice quiz over its questions (QuizQuestions, on the same object
// unless set): an optional information page, the question page (the questions' blocks, previous,
// next on all but the last question, submit on the last), the results and the correct answers.
//
// Two layouts of options are read: each question block with buttons of its own that call
// OptionA..OptionD, or one shared row of option buttons (`Options`) under every question, which
// the quiz wires to their options itself and tints with `selectionColor` for the choice made. The
// results mark each question either by one picture per question (`Results`: right, wrong, or
// white when none was chosen) or by a row of marks per question (`OptionsGrid`).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/quiz/QuizQuestions.h"

namespace engine {
class Button;
class Image;
class Toggle;
}  // namespace engine

namespace kit {

class QuizOptionMarks;

class MultipleChoiceQuiz : public engine::Behaviour {
  public:
    engine::Ref<QuizQuestions> QuizManager;
    engine::Ref<engine::GameObject> QuestionPanel, infoPanel, OptionPanel, ResultPanel, ResultButtons,
        CorrectAnswerPanel;
    engine::Ref<engine::Button> submitButton, nextButton, prevButton, infoButton;
    std::vector<engine::Ref<engine::Button>> Options;
    engine::Color selectionColor, CorrectAnswer, WrongAnswer;
    // The shared row's options not chosen: white unless set (a lab whose board is white sets a
    // face that shows its option buttons on it).
    engine::Color unpickedColor = engine::Color::white();
    std::vector<engine::Ref<engine::Image>> Results;
    std::vector<engine::Ref<QuizOptionMarks>> OptionsGrid;
    std::vector<QuizAnswerKey> CorrectAnswers;
    std::vector<engine::Ref<engine::Toggle>> toggleGroups;

    void Start() override;

    // Opening and closing the quiz on its own object: the question page afresh, or everything put
    // away with the answers forgotten. Retry is both.
    void Init();
    void Reset();
    void Retry();
    // The information page's start: the first question, the options open.
    void InfoButtonClicked();
    void PrevClicked();
    void NextClicked();
    void Option(int option);
    void OptionA() { Option(1); }
    void OptionB() { Option(2); }
    void OptionC() { Option(3); }
    void OptionD() { Option(4); }
    // Tints the shared row's choice; a lab whose options sit in each question block tints those.
    virtual void OptionHighlight(int index);
    void OptionsInteraction(bool on);
    void SubmitButtonClicked();
    // Back to the first question with the answers kept.
    void TryAgain();
    void ShowCorrectAnswers();
    // The results page's way out; a lab whose quiz ends an activity overrides it. The kit's closes
    // the quiz.
    virtual void Finish();

    // Called by the questions: previous, next and submit for the question now shown, and its choice
    // tinted.
    void QuestionShown();
    void MarkResults();

  protected:
    // A lab's own additions: after the quiz opened (Init), after it closed (Reset), after the
    // results were marked.
    virtual void Opened() {}
    virtual void Closed() {}
    virtual void Marked() {}

  private:
    QuizQuestions* Manager();
    void ShowQuestionPage(bool on);
};

}  // namespace kit
