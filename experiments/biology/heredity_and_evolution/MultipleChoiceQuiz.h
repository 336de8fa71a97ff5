/*
 * Declares the data and the two components of the quiz, which hold references to each other:
 * QuizUI forwards clicks, and QuizManager reaches back for the highlight, the submit button and
 * the result marks. Options are numbered from 1, list entries from 0.
 */
#pragma once
// The four-option multiple-choice quiz: an information panel, one question at a time with four
// options and previous/next, a submit on the last question, the results, a try-again road and
// the correct answers.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/biology/heredity_and_evolution/LabFrame.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Heredity_And_Evolution {

class QuizUI;

struct Question {
    // The number of the correct option, 1 to 4.
    int answerID = 0;
    engine::Ref<engine::GameObject> QuestionBlock;
    // The option chosen last, 1 to 4, or 0 while unanswered.
    int answerInput = 0;
};

// The marks of one option, one per question: CorrectAnswers[0] stands for option 1, and its mark
// for the second question is AllAnswers[1].
struct AnswerGrid {
    std::vector<engine::Ref<engine::GameObject>> AllAnswers;
};

class QuizManager : public Thin<QuizManager, engine::Behaviour, "QuizManager"> {
  public:
    std::vector<Question> questions;
    int currentQuestion = 0;
    engine::Ref<QuizUI> quizUI;

    void ShowFirstQuestion();
    void ShowNextQuestion();
    void ShowPrevQuestion();
    void SelectOption(int k);
    void ShowResults();
    std::vector<int> GetCorrectAnswers() const;

  private:
    void ShowOnly(int index);
    void HighlightChosen();
    void SubmitShown(bool shown);
};

class QuizUI : public Thin<QuizUI, engine::Behaviour, "QuizUI"> {
  public:
    // The member hides the class name inside QuizUI, so the type has to be written with its
    // namespace.
    engine::Ref<Heredity_And_Evolution::QuizManager> QuizManager;
    engine::Ref<engine::GameObject> QuestionPanel, infoPanel, OptionPanel, ResultPanel, ResultButtons,
        CorrectAnswerPanel;
    engine::Ref<engine::Button> submitButton, nextButton, prevButton, infoButton;
    std::vector<engine::Ref<engine::Button>> Options;
    engine::Color selectionColor, CorrectAnswer, WrongAnswer;
    std::vector<engine::Ref<engine::Image>> Results;
    std::vector<AnswerGrid> CorrectAnswers;

    void Start() override;
    void InfoButtonClicked();
    void Option(int k);
    void OptionA() { Option(1); }
    void OptionB() { Option(2); }
    void OptionC() { Option(3); }
    void OptionD() { Option(4); }
    void OptionHighlight(int i);
    void OptionsInteraction(bool state);
    void SubmitButtonClicked();
    void TryAgain();
    void ShowCorrectAnswers();
};

}  // namespace Heredity_And_Evolution
