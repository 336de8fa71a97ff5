/*
 * Moves the quiz between its pages and turns the answers held by QuizQuestions into tints, marks
 * and button states. Control runs in a loop: a click handler asks the questions to move, they set
 * the current question and call QuestionShown back, and that sets previous, next and submit again.
 * The choices live in the question records, so this class reads them back whenever it draws.
 * Showing the question page does not bring back its buttons, so a question has to be shown as
 * well.
 */
#include "experiments/kit/quiz/MultipleChoiceQuiz.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/quiz/QuizOptionMarks.h"

namespace kit {

namespace {
void ShowButton(const engine::Ref<engine::Button>& b, bool on) { Show(b ? b->gameObject() : nullptr, on); }
}  // namespace

// Links both ways on use: it finds the questions on this object if none are set, and makes itself
// their screens if they have none. Without the second step, questions on another object could not
// call QuestionShown here. The result can be null, so callers test it.
QuizQuestions* MultipleChoiceQuiz::Manager() {
    if (!QuizManager) QuizManager = gameObject()->GetComponent<QuizQuestions>();
    if (QuizManager && !QuizManager->quizUI) QuizManager->quizUI = this;
    return QuizManager.get();
}

void MultipleChoiceQuiz::Start() {
    Manager();
    engine::Ref<MultipleChoiceQuiz> self(this);
    // Buttons 0 to 3 become options 1 to 4, the range QuizQuestions::Chosen accepts.
    for (int i = 0; i < 4 && i < int(Options.size()); ++i) {
        if (!Options[i]) continue;
        Options[i]->onClick.AddListener([self, i] {
            if (self) self->Option(i + 1);
        });
        // A shared row opens with the first question.
        Options[i]->interactable = false;
    }
}

// Hiding also puts the three buttons away, but showing leaves them alone, because which of them
// belong on the page depends on the question; QuestionShown decides that.
void MultipleChoiceQuiz::ShowQuestionPage(bool on) {
    Show(QuestionPanel, on);
    Show(OptionPanel, on);
    if (on) return;
    ShowButton(prevButton, false);
    ShowButton(nextButton, false);
    ShowButton(submitButton, false);
}

void MultipleChoiceQuiz::QuestionShown() {
    QuizQuestions* m = Manager();
    if (!m) return;
    if (prevButton) {
        ShowButton(prevButton, true);
        // On the first question the button stays visible but cannot be pressed. Next and submit
        // below replace each other instead: with three questions, submit appears at index 2.
        prevButton->interactable = !m->OnFirst();
    }
    ShowButton(nextButton, !m->OnLast());
    ShowButton(submitButton, m->OnLast());
    // The range test covers an empty list, where ShowFirstQuestion still sets the index to 0.
    int q = m->currentQuestion;
    // No option chosen (0 never answered, -1 after a reset) tints none: index -1.
    int chosen = q >= 0 && q < int(m->questions.size()) ? m->questions[q].answerInput : 0;
    OptionHighlight(QuizQuestions::Chosen(chosen) ? chosen - 1 : -1);
}

void MultipleChoiceQuiz::Init() {
    gameObject()->SetActive(true);
    ShowQuestionPage(true);
    Show(ResultPanel, false);
    Show(ResultButtons, false);
    Show(CorrectAnswerPanel, false);
    toggleGroups.clear();
    for (auto* t : gameObject()->GetComponentsInChildren<engine::Toggle>(true)) toggleGroups.emplace_back(t);
    // This leads to QuestionShown, which brings back the navigation buttons. Init neither clears
    // answers nor opens the shared row; Reset does the first, InfoButtonClicked and TryAgain the
    // second.
    if (auto* m = Manager()) m->ShowFirstQuestion();
    Opened();
}

void MultipleChoiceQuiz::Reset() {
    // This has to come before the page is hidden: ShowFirstQuestion ends in QuestionShown, which
    // would turn the buttons on again.
    if (auto* m = Manager()) {
        m->ResetAnswers();
        m->ShowFirstQuestion();
    }
    ShowQuestionPage(false);
    Show(ResultPanel, false);
    Show(ResultButtons, false);
    Show(CorrectAnswerPanel, false);
    for (auto& t : toggleGroups)
        if (t) t->set_isOn(false);
    gameObject()->SetActive(false);
    Closed();
}

void MultipleChoiceQuiz::Retry() {
    Reset();
    Init();
}

void MultipleChoiceQuiz::InfoButtonClicked() {
    Show(infoPanel, false);
    if (auto* m = Manager()) m->ShowFirstQuestion();
    OptionsInteraction(true);
}

void MultipleChoiceQuiz::PrevClicked() {
    if (auto* m = Manager()) m->ShowPrevQuestion();
}

void MultipleChoiceQuiz::NextClicked() {
    if (auto* m = Manager()) m->ShowNextQuestion();
}

void MultipleChoiceQuiz::Option(int option) {
    // SelectOption stores the choice without redrawing, so the tint is set here: option 3 tints
    // index 2.
    if (auto* m = Manager()) m->SelectOption(option);
    OptionHighlight(option - 1);
}

void MultipleChoiceQuiz::OptionHighlight(int index) {
    for (int j = 0; j < int(Options.size()); ++j)
        if (Options[j])
            if (auto* img = Options[j]->gameObject()->GetComponent<engine::Image>())
                img->color = j == index ? selectionColor : unpickedColor;
}

void MultipleChoiceQuiz::OptionsInteraction(bool on) {
    for (auto& o : Options)
        if (o) o->interactable = on;
}

void MultipleChoiceQuiz::MarkResults() {
    QuizQuestions* m = Manager();
    // Mark only adds to a row, so marks from an earlier submission have to go first.
    for (auto& row : OptionsGrid)
        if (row) row->Clear();
    if (!m) return;
    for (int i = 0; i < int(m->questions.size()); ++i) {
        const QuizQuestion& q = m->questions[i];
        // With answerID 2, an input of 2 gives CorrectAnswer, 3 gives WrongAnswer, and 0 or -1
        // gives white.
        if (i < int(Results.size()) && Results[i])
            Results[i]->color = q.answerInput == q.answerID            ? CorrectAnswer
                                : QuizQuestions::Chosen(q.answerInput) ? WrongAnswer
                                                                       : engine::Color::white();
        if (i < int(OptionsGrid.size()) && OptionsGrid[i]) OptionsGrid[i]->Mark(q.answerID, q.answerInput);
    }
    Marked();
}

void MultipleChoiceQuiz::SubmitButtonClicked() {
    MarkResults();
    ShowQuestionPage(false);
    Show(ResultPanel, true);
    Show(ResultButtons, true);
}

void MultipleChoiceQuiz::TryAgain() {
    Show(ResultPanel, false);
    Show(ResultButtons, false);
    ShowQuestionPage(true);
    if (auto* m = Manager()) m->ShowFirstQuestion();
    OptionsInteraction(true);
}

void MultipleChoiceQuiz::ShowCorrectAnswers() {
    ShowQuestionPage(false);
    OptionsInteraction(false);
    Show(ResultButtons, false);
    Show(ResultPanel, false);
    Show(CorrectAnswerPanel, true);
    for (auto& key : CorrectAnswers)
        for (auto& mark : key.AllAnswers) Show(mark.get(), false);
    QuizQuestions* m = Manager();
    if (!m) return;
    for (int q = 0; q < int(m->questions.size()); ++q) {
        int k = m->questions[q].answerID;
        // The keys are indexed by option first, then by question: answerID 3 on question 0 shows
        // CorrectAnswers[2].AllAnswers[0].
        if (!QuizQuestions::Chosen(k) || k > int(CorrectAnswers.size())) continue;
        const auto& marks = CorrectAnswers[k - 1].AllAnswers;
        if (q < int(marks.size())) Show(marks[q], true);
    }
}

void MultipleChoiceQuiz::Finish() { Reset(); }

}  // namespace kit
