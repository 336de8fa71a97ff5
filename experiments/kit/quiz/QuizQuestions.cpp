/*
 * Holds the current question and the choices, and does each move through ShowQuestion, which
 * switches the blocks and then tells the screens. Storing a choice does not notify the screens;
 * only a move does. A delayed move is scheduled by method name, so the string given to Invoke and
 * CancelInvoke must match.
 */
#include "experiments/kit/quiz/QuizQuestions.h"

#include "experiments/kit/quiz/MultipleChoiceQuiz.h"

namespace kit {

MultipleChoiceQuiz* QuizQuestions::Screens() {
    if (!quizUI) quizUI = gameObject()->GetComponent<MultipleChoiceQuiz>();
    return quizUI.get();
}

void QuizQuestions::ShowQuestion(int index) {
    currentQuestion = index;
    for (int i = 0; i < int(questions.size()); ++i)
        if (auto* block = questions[i].QuestionBlock.get()) block->SetActive(i == index);
    if (auto* ui = Screens()) ui->QuestionShown();
}

void QuizQuestions::ShowFirstQuestion() { ShowQuestion(0); }

// On the last question this shows the same one again, so a delayed move cannot run past the end.
void QuizQuestions::ShowNextQuestion() { ShowQuestion(OnLast() ? currentQuestion : currentQuestion + 1); }

void QuizQuestions::ShowPrevQuestion() {
    // The student's own move replaces a move on still pending after a choice.
    CancelInvoke("ShowNextQuestion");
    ShowQuestion(OnFirst() ? currentQuestion : currentQuestion - 1);
}

// An empty list gives -1, which matches no block and which SelectOption ignores through its range
// check.
void QuizQuestions::ShowLastQuestion() { ShowQuestion(int(questions.size()) - 1); }

void QuizQuestions::SelectOption(int option) {
    if (currentQuestion < 0 || currentQuestion >= int(questions.size())) return;
    questions[currentQuestion].answerInput = option;
    if (advanceSeconds <= 0) return;
    // A second choice within the delay moves on once, not twice.
    CancelInvoke("ShowNextQuestion");
    Invoke("ShowNextQuestion", advanceSeconds);
}

void QuizQuestions::ShowResults() {
    if (auto* ui = Screens()) ui->MarkResults();
}

void QuizQuestions::ResetAnswers() {
    for (auto& q : questions) q.answerInput = -1;
}

std::vector<int> QuizQuestions::GetCorrectAnswers() const {
    std::vector<int> out;
    for (const auto& q : questions) out.push_back(q.answerID);
    return out;
}

std::vector<int> QuizQuestions::GetInputAnswers() const {
    std::vector<int> out;
    for (const auto& q : questions) out.push_back(q.answerInput);
    return out;
}

}  // namespace kit
