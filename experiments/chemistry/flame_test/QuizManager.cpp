/*
 * Scores the quiz and moves it from question to question. Ticking an answer frees Next and Finish;
 * both score it through CheckAnswer against SaltController's active salt and then raise the count,
 * after which Next lays out the bench or, once the quiz is over, shows the table, while Finish
 * shows the table at once. The running total is read back from the score text for each answer, so
 * that text is state and not just display. Plate also reads the count, to skip the burner after
 * the first question.
 */
#include "experiments/chemistry/flame_test/QuizManager.h"

#include <charconv>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "experiments/chemistry/flame_test/BunsenController.h"
#include "experiments/chemistry/flame_test/FlameType.h"
#include "experiments/chemistry/flame_test/Instructions.h"
#include "experiments/chemistry/flame_test/SaltController.h"
#include "experiments/chemistry/flame_test/WireController.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace FlameTest {

// The whole text must be a number: "20" gives 30 for a right answer and 20 for a wrong one, while
// "20 pts" stops at the space, counts as 0 and gives 10 or 0. An empty text or a number too large
// for int is an error and counts as 0 too.
int QuizManager::ScoreAfter(const std::string& scoreText, bool right) {
    int held = 0;
    const char* end = scoreText.data() + scoreText.size();
    auto [at, error] = std::from_chars(scoreText.data(), end, held);
    if (error != std::errc() || at != end) {
        engine::Log::Warning("the quiz's score text \"" + scoreText +
                             "\" holds no whole number; counted as 0");
        held = 0;
    }
    return right ? held + 10 : held;
}

// Returns the first ticked toggle found, or null when none is ticked or the group is not set.
engine::Toggle* QuizManager::GetSelectedToggle() const {
    if (!toggle) return nullptr;
    for (auto* t : toggle->GetComponentsInChildren<engine::Toggle>(true))
        if (t->isOn()) return t;
    return nullptr;
}

void QuizManager::SetAnswerButtons(bool on) {
    SetClickable(nextButton.get(), on);
    SetClickable(finishButton.get(), on);
}

void QuizManager::ToggleValueChanged() {
    // Unticking the answer leaves nothing to score.
    SetAnswerButtons(GetSelectedToggle() != nullptr);
    if (!Instructions::Running()) return;
    Instructions::Card(&Instructions::observeInstruction, false);
    // Takes back what SetAnswerButtons may just have allowed: in the tour the answer goes through
    // Next, which leads to the congratulation card, and not to the score table.
    SetClickable(finishButton.get(), false);
    kit::Show(quizUI, true);
    Instructions::Card(&Instructions::questionNextInstruction, true);
}

bool QuizManager::CheckAnswer() {
    engine::Toggle* chosen = GetSelectedToggle();
    SaltController* salts = SaltController::instance.get();
    if (!chosen || !salts) {
        engine::Log::Warning(kit::Describe(this) + ": no answer is ticked; nothing scored");
        return false;
    }
    const std::string answer = chosen->gameObject()->name;
    // The match is exact, so a toggle's object must carry the same text as the plate's plateName,
    // down to case and spaces.
    const bool right = answer == salts->activeSalt;
    score = ScoreAfter(kit::GetText(scoreNum.get()), right);
    kit::SetText(scoreNum.get(), std::to_string(score));
    if (right) ++correctAnsCount;
    // The row keeps the points for this one answer, not the total, and the true salt with its
    // flame colour in brackets.
    resultLists.push_back({answer, right ? "10" : "0", salts->activeSalt + "(" + salts->flameColour + ")"});
    return true;
}

void QuizManager::AddValuesToScoreUI() {
    // Counted after scoring, so CheckAnswer has already updated the number of right answers shown
    // here.
    ++count;
    kit::SetText(questionCountText.get(), std::to_string(count));
    kit::SetText(attemptedCount.get(), std::to_string(count));
    kit::SetText(correctAnswerCountText.get(), std::to_string(correctAnsCount));
}

void QuizManager::ResetNext() {
    SaltController* salts = SaltController::instance.get();
    if (salts) {
        kit::Show(salts->table, true);
        kit::Show(salts->table2, true);
        kit::Show(salts->selectSaltImage, true);
        kit::Show(salts->clickOnWireImage, false);
        salts->SetPlatesClickable(true);
        // Hidden after the dishes are freed, so a salt that has been tested is not offered again
        // in this quiz.
        kit::Show(salts->activePlate, false);
    }
    if (FlameType::instance) FlameType::instance->isQuizClicked = true;
    if (WireController::instance) WireController::instance->PutBack();
    if (BunsenController* burner = BunsenController::instance.get()) {
        // The burner stays alight between questions, so it is not to be pressed again; the next
        // dish leads straight to the wire.
        burner->SetClickable(false);
        if (burner->flame) burner->flame->transform()->localScale = BunsenController::kFlameScale;
    }
    if (Instructions::Running()) {
        kit::Show(quizUI, false);
        Instructions::Card(&Instructions::questionNextInstruction, false);
        Instructions::Card(&Instructions::congratsInstruction, true);
        if (salts) {
            // Undoes the unlocking above, which is meant for a quiz that goes on to another
            // question.
            salts->SetPlatesClickable(false);
            kit::Show(salts->activePlate, false);
            // The tour ends here with every dish locked: no hint to choose one.
            kit::Show(salts->selectSaltImage, false);
        }
    }
}

void QuizManager::OnClickNext() {
    // Fetched before scoring so it can be unticked afterwards; when CheckAnswer succeeds it is not
    // null.
    engine::Toggle* chosen = GetSelectedToggle();
    if (!CheckAnswer()) return;
    kit::Show(quizUI, false);
    chosen->set_isOn(false);
    SetAnswerButtons(false);
    // Has to follow the unticking: that can run ToggleValueChanged, which in the tour opens the
    // panel and its card again, and ResetNext closes both.
    ResetNext();
    kit::Show(questionCount, true);
    AddValuesToScoreUI();
    // Tested after the count has gone up: the tenth answer takes it from 9 to 10, which meets
    // kQuizQuestions, so the table appears at once and no eleventh question is offered.
    if (Over())
        ShowScores();
    else
        kit::JumpToStep(kSelectSalt);
}

void QuizManager::OnClickFinish() {
    if (!GetSelectedToggle()) {
        engine::Log::Warning(kit::Describe(this) + ": Finish with no answer ticked; nothing scored");
        return;
    }
    kit::Show(quizUI, false);
    kit::Show(scoreUI, true);
    kit::Show(questionCount, false);
    // Must come before the unticking, since it reads the ticked toggle to score it.
    CheckAnswer();
    if (engine::Toggle* chosen = GetSelectedToggle()) chosen->set_isOn(false);
    SetAnswerButtons(false);
    AddValuesToScoreUI();
    // Finish may come after fewer than ten answers, when Over() is still false; the dishes are
    // then locked by ShowScores and not by the count.
    ShowScores();
}

void QuizManager::ShowScores() {
    kit::Show(quizUI, false);
    kit::Show(scoreUI, true);
    kit::Show(questionCount, false);
    // The quiz is over: no salt can be picked until the quiz starts again.
    if (SaltController::instance) SaltController::instance->SetPlatesClickable(false);
    if (resultLists.size() > scoreTable.size())
        engine::Log::Warning(kit::Describe(this) + ": " + std::to_string(resultLists.size()) +
                             " answers and only " + std::to_string(scoreTable.size()) +
                             " rows in the score table");
    // Stops at the shorter of the two lists, so answers beyond the last row are left out of the
    // table after the warning above.
    for (size_t i = 0; i < resultLists.size() && i < scoreTable.size(); ++i) {
        engine::GameObject* row = scoreTable[i].get();
        if (!row) continue;
        row->SetActive(true);
        const ResultList& r = resultLists[i];
        const std::string cells[] = {r.selectedSaltname, r.score, r.actualSalt};
        // The row's child 0 is left alone: cells 0, 1 and 2 go into children 1, 2 and 3, which
        // ResetScores blanks by the same numbers.
        for (int c = 0; c < 3; ++c)
            if (engine::GameObject* cell = kit::Child(row, c + 1, this))
                kit::SetText(kit::FindTextComponent(cell), cells[c]);
    }
}

void QuizManager::ResetScores() {
    kit::Show(quizUI, false);
    kit::Show(scoreUI, false);
    // Setting `score` alone would not restart the total, because CheckAnswer adds to the number in
    // this text.
    kit::SetText(scoreNum.get(), "0");
    score = 0;
    count = 0;
    kit::SetText(questionCountText.get(), "0");
    kit::Show(questionCount, true);
    correctAnsCount = 0;
    kit::SetText(attemptedCount.get(), "0");
    // Unticked without notifying, so ToggleValueChanged does not run and open the answer panel
    // during a reset.
    if (toggle)
        for (auto* t : toggle->GetComponentsInChildren<engine::Toggle>(true)) t->SetIsOnWithoutNotify(false);
    SetAnswerButtons(false);
    for (size_t i = 0; i < resultLists.size() && i < scoreTable.size(); ++i) {
        engine::GameObject* row = scoreTable[i].get();
        if (!row) continue;
        row->SetActive(false);
        for (int c = 1; c <= 3; ++c)
            if (engine::GameObject* cell = kit::Child(row, c, this))
                kit::SetText(kit::FindTextComponent(cell), " ");
    }
    // Cleared last: the loop above uses its size to know how many rows were filled.
    resultLists.clear();
}

}  // namespace FlameTest
