/*
 * Opens one of two quizzes at a time in place of the tabs and slider, and steps through question
 * lists. quizQuit closes both quizzes, brings the tabs and slider back and rewinds both, whichever
 * was open. QuesManager separately shows the question at its index.
 */
#include "experiments/biology/living_organism/Quizzes.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"

namespace LivingOrganism {

void Reproduction::Start() {
    // Without this object both references stay unset, and Rewind skips them.
    if (!respirationQuiz) return;
    resQuizUi = respirationQuiz->GetComponent<QuizUI>();
    resQuizManager = respirationQuiz->GetComponent<QuizManager>();
}

void Reproduction::reproductionQuizTrue() {
    ShowAll({reproductionQuiz.get(), reproInfo.get()}, true);
    ShowAll({respirationQuiz.get(), childTab.get(), parentTab.get(), slider.get()}, false);
    ShowAll(ques, false);
}

void Reproduction::respirationQuizTrue() {
    ShowAll({respirationQuiz.get(), resInfo.get()}, true);
    ShowAll({reproductionQuiz.get(), childTab.get(), parentTab.get(), slider.get()}, false);
    ShowAll(ques, false);
}

namespace {
// A quiz left: its picks forgotten, its first question ready for the next visit.
void Rewind(QuizUI* ui, QuizManager* manager) {
    // Answers are cleared before the first question is shown again, so it does not open on old
    // picks.
    if (manager) manager->ResetAnswers();
    if (ui) ui->TryAgain();
    if (manager) manager->ShowFirstQuestion();
}
}  // namespace

void Reproduction::quizQuit() {
    engine::Log::Info("bck bttn pressed");
    ShowAll({reproductionQuiz.get(), respirationQuiz.get()}, false);
    ShowAll({childTab.get(), parentTab.get()}, true);
    Rewind(GetQuizUI.get(), GetQuizManager.get());
    Rewind(resQuizUi.get(), resQuizManager.get());
    kit::Show(slider, true);
    ShowAll({showAnswersTab.get(), showAnswersTab2.get()}, false);
}

void Reproduction::optionBtn() {
    engine::Log::Info("option btn false");
    for (auto& b : optionsBtn) Enable(b.get(), false);
}

void QuesManager::nextQues() {
    ++count;
    // Exactly one index can equal count; past the end, every question is hidden.
    for (i = 0; i < int(questions.size()); ++i) kit::Show(questions[i], i == count);
}

void QuesManager::lastQues() {
    --count;
    for (i = 0; i < int(questions.size()); ++i) kit::Show(questions[i], i == count);
}

// Leaves count unchanged, so a later nextQues continues from there.
void QuesManager::resetQues() { ShowAll(questions, false); }

}  // namespace LivingOrganism
