/*
 * Runs a quiz one question at a time through two components. QuizUI receives the button clicks and
 * shows or hides panels; QuizManager keeps the position and the answers and calls back to
 * highlight the recorded option. Start wires the options locked, InfoButtonClicked opens the first
 * question and unlocks them, a choice is stored and moves on after half a second, and submit
 * colours the results before showing them.
 */
#include "experiments/biology/heredity_and_evolution/MultipleChoiceQuiz.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Heredity_And_Evolution {

namespace {
void ShowButton(const engine::Ref<engine::Button>& b, bool shown) {
    if (b) b->gameObject()->SetActive(shown);
}
}  // namespace

void QuizManager::ShowOnly(int index) {
    for (int i = 0; i < static_cast<int>(questions.size()); ++i) Show(questions[i].QuestionBlock, i == index);
}

// An unanswered question has answerInput 0, which becomes index -1 and matches no option, so the
// options turn white.
void QuizManager::HighlightChosen() {
    if (quizUI && currentQuestion >= 0 && currentQuestion < static_cast<int>(questions.size()))
        quizUI->OptionHighlight(questions[currentQuestion].answerInput - 1);
}

void QuizManager::SubmitShown(bool shown) {
    if (quizUI) ShowButton(quizUI->submitButton, shown);
}

void QuizManager::ShowFirstQuestion() {
    currentQuestion = 0;
    HighlightChosen();
    ShowOnly(0);
    // A quiz of one question starts on its last question: its submit is shown at once.
    SubmitShown(questions.size() == 1);
}

void QuizManager::ShowNextQuestion() {
    // The size is cast to int before 1 is taken off: with no questions the limit is -1 and the
    // call returns, where an unsigned size would wrap round.
    if (currentQuestion >= static_cast<int>(questions.size()) - 1) return;
    ++currentQuestion;
    HighlightChosen();
    ShowOnly(currentQuestion);
    // Submit appears on reaching the last question and stays when the student steps back.
    if (currentQuestion == static_cast<int>(questions.size()) - 1) SubmitShown(true);
}

void QuizManager::ShowPrevQuestion() {
    // The student's own move replaces a pending move on after a choice.
    CancelInvoke("ShowNextQuestion");
    if (currentQuestion <= 0) return;
    --currentQuestion;
    HighlightChosen();
    ShowOnly(currentQuestion);
}

void QuizManager::SelectOption(int k) {
    if (currentQuestion < 0 || currentQuestion >= static_cast<int>(questions.size())) return;
    questions[currentQuestion].answerInput = k;
    // A second tap within the delay restarts it, so two quick taps move on by one question, not
    // two.
    CancelInvoke("ShowNextQuestion");
    Invoke("ShowNextQuestion", 0.5f);
}

void QuizManager::ShowResults() {
    if (!quizUI) return;
    for (int i = 0; i < static_cast<int>(questions.size()) && i < static_cast<int>(quizUI->Results.size());
         ++i) {
        engine::Image* mark = quizUI->Results[i].get();
        if (!mark) continue;
        const Question& q = questions[i];
        // Input equal to the key takes the correct colour, another nonzero input the wrong one,
        // and 0, not answered, leaves the mark white.
        mark->color = q.answerInput == q.answerID ? quizUI->CorrectAnswer
                      : q.answerInput != 0        ? quizUI->WrongAnswer
                                                  : engine::Color::white();
    }
}

std::vector<int> QuizManager::GetCorrectAnswers() const {
    std::vector<int> out;
    for (const auto& q : questions) out.push_back(q.answerID);
    return out;
}

void QuizUI::Start() {
    QuizManager = gameObject()->GetComponent<Heredity_And_Evolution::QuizManager>();
    engine::Ref<QuizUI> self(this);
    // Four options at most are wired, with i + 1 as the number, so button 0 records answer 1.
    for (int i = 0; i < 4 && i < static_cast<int>(Options.size()); ++i)
        if (Options[i]) {
            Options[i]->onClick.AddListener([self, i] {
                if (self) self->Option(i + 1);
            });
            Options[i]->interactable = false;
        }
    if (submitButton)
        submitButton->onClick.AddListener([self] {
            if (self) self->SubmitButtonClicked();
        });
}

void QuizUI::InfoButtonClicked() {
    Show(infoPanel, false);
    ShowButton(prevButton, true);
    ShowButton(nextButton, true);
    if (QuizManager) QuizManager->ShowFirstQuestion();
    OptionsInteraction(true);
}

void QuizUI::Option(int k) {
    if (QuizManager) QuizManager->SelectOption(k);
    OptionHighlight(k - 1);
}

void QuizUI::OptionHighlight(int i) {
    for (int j = 0; j < static_cast<int>(Options.size()); ++j)
        if (Options[j])
            if (auto* img = Options[j]->gameObject()->GetComponent<engine::Image>())
                img->color = j == i ? selectionColor : engine::Color::white();
}

void QuizUI::OptionsInteraction(bool state) {
    for (auto& o : Options)
        if (o) o->interactable = state;
}

void QuizUI::SubmitButtonClicked() {
    if (QuizManager) QuizManager->ShowResults();
    Show(QuestionPanel, false);
    Show(OptionPanel, false);
    Show(ResultButtons, true);
    Show(ResultPanel, true);
}

void QuizUI::TryAgain() {
    Show(QuestionPanel, true);
    Show(OptionPanel, true);
    // Recorded answers are kept, so the first question returns with its earlier option
    // highlighted.
    if (QuizManager) QuizManager->ShowFirstQuestion();
    OptionsInteraction(true);
    Show(ResultButtons, false);
    Show(ResultPanel, false);
}

void QuizUI::ShowCorrectAnswers() {
    Show(QuestionPanel, false);
    Show(OptionPanel, false);
    OptionsInteraction(false);
    Show(ResultButtons, false);
    Show(ResultPanel, false);
    Show(CorrectAnswerPanel, true);
    for (auto& grid : CorrectAnswers) ShowAll(grid.AllAnswers, false);
    if (!QuizManager) return;
    std::vector<int> keys = QuizManager->GetCorrectAnswers();
    // Keys 2 and 4 show mark 0 of grid 1 and mark 1 of grid 3: the grid is the key less one, the
    // mark is the question. Keys outside 1 to 4 are skipped.
    for (int q = 0; q < static_cast<int>(keys.size()); ++q) {
        int k = keys[q];
        if (k < 1 || k > 4 || k > static_cast<int>(CorrectAnswers.size())) continue;
        const auto& marks = CorrectAnswers[k - 1].AllAnswers;
        if (q < static_cast<int>(marks.size())) Show(marks[q], true);
    }
}

}  // namespace Heredity_And_Evolution
