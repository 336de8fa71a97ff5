/*
 * Runs the quiz from the first question to the marked result. QuizManager holds the questions and
 * an index, and each move ends in ShowCurrent, which shows the current block and hides the others;
 * QuizUI turns button presses into those moves and switches the panels and buttons around them. A
 * choice is stored in its question, so going back keeps it until SubmitButtonClicked hands each
 * choice and its right answer to an OptionUI. Init opens the quiz, and Reset closes it and forgets
 * the answers.
 */
#include "experiments/biology/life_processes/Quiz.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "experiments/biology/life_processes/Amoeba.h"
#include "experiments/biology/life_processes/BloodPressure.h"
#include "experiments/biology/life_processes/Frame.h"
#include "experiments/biology/life_processes/LabFrame.h"

namespace LifeProcesses {

// --- questions -------------------------------------------------------------------------------

void QuizManager::ShowCurrent() {
    // An index of -1 matches no block and hides them all.
    for (int i = 0; i < int(questions.size()); ++i) Show(questions[i].QuestionBlock, i == currentQuestion);
}
void QuizManager::ShowFirstQuestion() {
    currentQuestion = 0;
    ShowCurrent();
}
// Stops at the end instead of wrapping: with 5 questions, index 3 moves to 4 and 4 stays 4.
void QuizManager::ShowNextQuestion() {
    if (currentQuestion < int(questions.size()) - 1) ++currentQuestion;
    ShowCurrent();
}
void QuizManager::ShowPrevQuestion() {
    if (currentQuestion >= 1) --currentQuestion;
    ShowCurrent();
}
// With no questions the index becomes -1, which the range test in SelectOption turns away.
void QuizManager::ShowLastQuestion() {
    currentQuestion = int(questions.size()) - 1;
    ShowCurrent();
}
void QuizManager::SelectOption(int option) {
    if (currentQuestion >= 0 && currentQuestion < int(questions.size()))
        questions[currentQuestion].answerInput = option;
}
std::vector<int> QuizManager::GetCorrectAnswers() const {
    std::vector<int> out;
    for (auto& q : questions) out.push_back(q.answerID);
    return out;
}
std::vector<int> QuizManager::GetInputAnswers() const {
    std::vector<int> out;
    for (auto& q : questions) out.push_back(q.answerInput);
    return out;
}
void QuizManager::ResetAnswers() {
    for (auto& q : questions) q.answerInput = -1;
}

// --- result marks ----------------------------------------------------------------------------

void OptionUI::Clear() {
    for (auto& p : panels)
        if (p) p->color = defaultColor;
    ShowAll(correctIcons, false);
    ShowAll(incorrectIcons, false);
}

// Options are 1 to 4. A question never answered (0 in a record that was never reset, -1 after a
// reset) has no chosen option to mark: it is not taken for option A, and it is not right.
void OptionUI::Mark(int answerID, int chosen) {
    // Options count from 1 and panels from 0, so answerID 3 colours panels[2]. This runs before
    // the test on chosen, so an unanswered question still shows its correct option.
    int correct = answerID - 1;
    if (correct >= 0 && correct < int(panels.size()) && panels[correct])
        panels[correct]->color = correctColor;
    int pick = chosen - 1;
    if (chosen < 1 || chosen > 4) return;
    // Both icon lists use the same position: with answer 3, choice 2 shows incorrectIcons[1] and
    // choice 3 shows correctIcons[2].
    auto& icons = chosen == answerID ? correctIcons : incorrectIcons;
    if (pick < int(icons.size())) Show(icons[pick], true);
}

// --- the quiz's screens ----------------------------------------------------------------------

void QuizUI::Start() {
    if (!QuizManager) QuizManager = gameObject()->GetComponent<LifeProcesses::QuizManager>();
}

// Looks the manager up again while the field is empty, and can still return null, so callers test
// it. The return type is qualified because the field QuizManager hides the class name inside this
// class.
LifeProcesses::QuizManager* QuizUI::Manager() {
    if (!QuizManager) QuizManager = gameObject()->GetComponent<LifeProcesses::QuizManager>();
    return QuizManager.get();
}

// Reset must come first: it hides everything that Init then shows, so the other order would leave
// the quiz closed.
void QuizUI::Retry() {
    Reset();
    Init();
}

void QuizUI::Init() {
    Show(QuestionPanel, true);
    Show(ResultPanel, false);
    gameObject()->SetActive(true);
    if (prevButton) prevButton->gameObject()->SetActive(true);
    if (nextButton) nextButton->gameObject()->SetActive(true);
    Show(ResultButtons, false);
    Interactable(prevButton, false);
    if (submitButton) submitButton->gameObject()->SetActive(false);
    // Emptied first so that a second opening does not list each toggle twice; Reset walks this
    // list to untick them.
    toggleGroups.clear();
    for (auto* t : gameObject()->GetComponentsInChildren<engine::Toggle>(true)) toggleGroups.emplace_back(t);
    if (auto* m = Manager()) m->ShowFirstQuestion();
}

void QuizUI::Reset() {
    Show(QuestionPanel, false);
    Show(ResultPanel, false);
    gameObject()->SetActive(false);
    if (prevButton) prevButton->gameObject()->SetActive(false);
    if (nextButton) nextButton->gameObject()->SetActive(false);
    Show(ResultButtons, false);
    Interactable(prevButton, true);
    if (submitButton) submitButton->gameObject()->SetActive(false);
    if (auto* m = Manager()) {
        m->ResetAnswers();
        m->ShowFirstQuestion();
    }
    for (auto& t : toggleGroups)
        if (t) t->set_isOn(false);
}

void QuizUI::NextClicked() {
    auto* m = Manager();
    if (!m) return;
    m->ShowNextQuestion();
    Interactable(prevButton, true);
    // Submit takes the place of next on the last question, and PrevClicked swaps them back.
    if (m->OnLast()) {
        if (nextButton) nextButton->gameObject()->SetActive(false);
        if (submitButton) submitButton->gameObject()->SetActive(true);
    }
}

void QuizUI::PrevClicked() {
    auto* m = Manager();
    if (!m) return;
    m->ShowPrevQuestion();
    if (m->currentQuestion == 0) Interactable(prevButton, false);
    if (!m->OnLast()) {
        if (nextButton) nextButton->gameObject()->SetActive(true);
        if (submitButton) submitButton->gameObject()->SetActive(false);
    }
}

void QuizUI::Choose(int option) {
    if (auto* m = Manager()) m->SelectOption(option);
}

void QuizUI::SubmitButtonClicked() {
    Show(QuestionPanel, false);
    Show(ResultPanel, true);
    if (prevButton) prevButton->gameObject()->SetActive(false);
    if (submitButton) submitButton->gameObject()->SetActive(false);
    Show(ResultButtons, true);
    // Mark only adds colour and icons, so marks from an earlier attempt would stay without this.
    for (auto& o : OptionsGrid)
        if (o) o->Clear();
    auto* m = Manager();
    if (!m) return;
    std::vector<int> correct = m->GetCorrectAnswers(), chosen = m->GetInputAnswers();
    // Stops at the shorter list, so surplus questions or surplus grids are passed over. chosen
    // needs no bound of its own, as it has one entry per question just like correct.
    for (size_t i = 0; i < correct.size() && i < OptionsGrid.size(); ++i)
        if (OptionsGrid[i]) OptionsGrid[i]->Mark(correct[i], chosen[i]);
}

// The exit is picked by the sub-tab flags, since the same quiz serves both setups. The two tests
// are independent, and with no sub-tab manager nothing happens.
void QuizUI::Finish() {
    auto* sub = SelectSubTabManeger::instance.get();
    if (sub && sub->isHeterotrophic)
        if (auto* a = AmoebaController::instance.get()) a->AmoebaExit();
    if (sub && sub->isBloodPress)
        if (auto* bp = BloodPressureC::instance.get()) bp->ExitQuizBP();
}

}  // namespace LifeProcesses
