#pragma once
// The questions of a multiple-choice quiz: one question block shown at a time, the student's
// choice per question, the moves between questions. Options are numbered 1 to 4 (A to D); an
// answer outside that range is "none chosen" (a record never answered holds 0, a reset -1).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit {

class MultipleChoiceQuiz;

struct QuizQuestion {
    engine::Ref<engine::GameObject> QuestionBlock;
    int answerID = 1;     // the correct option
    int answerInput = 0;  // the chosen option
};

// The marks that say a question's correct answer on the correct-answers page, one per question,
// for one option: AllAnswers[q] is shown when option k is question q's answer.
struct QuizAnswerKey {
    std::vector<engine::Ref<engine::GameObject>> AllAnswers;
};

class QuizQuestions : public engine::Behaviour {
  public:
    std::vector<QuizQuestion> questions;
    int currentQuestion = 0;
    // The quiz's screens (else the quiz on the same object), told of every question shown.
    engine::Ref<MultipleChoiceQuiz> quizUI;
    // After a choice the next question follows this many seconds later; 0: the student moves on.
    float advanceSeconds = 0;

    void ShowFirstQuestion();
    void ShowNextQuestion();
    void ShowPrevQuestion();
    void ShowLastQuestion();
    void SelectOption(int option);
    void ShowResults();
    void ResetAnswers();

    std::vector<int> GetCorrectAnswers() const;
    std::vector<int> GetInputAnswers() const;
    bool OnFirst() const { return currentQuestion <= 0; }
    bool OnLast() const { return currentQuestion >= int(questions.size()) - 1; }
    static bool Chosen(int answer) { return answer >= 1 && answer <= 4; }

  private:
    void ShowQuestion(int index);
    MultipleChoiceQuiz* Screens();
};

}  // namespace kit
