/*
 * Runs the quiz panel's option colours, hint flags and score on top of MultipleChoiceQuiz. Opening
 * the panel sets up one hint flag per question, a choice is passed to the button group of the
 * current question, and marking turns answers and flags into points. Closing clears the colours
 * and flags so that the next opening starts afresh. The question index ties groups, flags and
 * results together, so their order has to match the questions.
 */
#include "experiments/biology/respiration/BreatheQuiz.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/biology/respiration/Frame.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace Respiration {

namespace {
constexpr int kRight = 10, kRightWithHint = 5;

// Prefers the button's target graphic when it is an Image, then tries the button's own object. The
// result may be null, so callers test it.
engine::Image* PictureOf(const engine::Ref<engine::Button>& b) {
    if (!b) return nullptr;
    if (auto* g = dynamic_cast<engine::Image*>(b->targetGraphic.get())) return g;
    return b->gameObject()->GetComponent<engine::Image>();
}
}  // namespace

// --- ButtonGroup ---------------------------------------------------------------------------------

void ButtonGroup::ReadDefault() {
    // The colour is read once, before anything is tinted; a later read could take the selection
    // colour for the default. Clear calls this too, as it can run before Start.
    if (read_) return;
    read_ = true;
    if (auto* img = OptionButtons.empty() ? nullptr : PictureOf(OptionButtons[0])) defaultColor = img->color;
}

void ButtonGroup::Start() {
    ReadDefault();
    Clear();
}

void ButtonGroup::Clear() {
    ReadDefault();
    for (auto& b : OptionButtons)
        if (auto* img = PictureOf(b)) img->color = defaultColor;
}

void ButtonGroup::SelectButton(int buttonID) {
    // Clearing comes before the range check, so an index such as -1 leaves no option selected.
    Clear();
    if (buttonID < 0 || buttonID >= int(OptionButtons.size())) return;
    if (auto* img = PictureOf(OptionButtons[buttonID])) img->color = SelectColor;
}

// --- BreatheQuizUI -------------------------------------------------------------------------------

void BreatheQuizUI::Start() {
    MultipleChoiceQuiz::Start();
    if (QuizManager && buttonGroups.size() != QuizManager->questions.size())
        engine::Log::Warning("[Respiration] " + kit::Describe(this) + ": " +
                             std::to_string(buttonGroups.size()) + " option groups for " +
                             std::to_string(QuizManager->questions.size()) + " questions");
    BackButtonHandler::Register(this, [this] { OnBackPressed(); });
}

void BreatheQuizUI::Opened() {
    kit::Show(LFTR, false);
    // Flags already present are kept, so opening again without closing does not forget a used
    // hint.
    if (IsHintUsed.empty() && QuizManager) IsHintUsed.assign(QuizManager->questions.size(), false);
}

void BreatheQuizUI::Closed() {
    kit::Show(LFTR, true);
    for (auto& g : buttonGroups)
        if (g) g->Clear();
    IsHintUsed.clear();
}

void BreatheQuizUI::OptionHighlight(int index) {
    MultipleChoiceQuiz::OptionHighlight(index);
    if (!QuizManager) return;
    int q = QuizManager->currentQuestion;
    if (q < 0 || q >= int(buttonGroups.size()) || !buttonGroups[q]) return;
    buttonGroups[q]->SelectButton(index);
}

void BreatheQuizUI::UseHint() {
    if (!QuizManager) return;
    int q = QuizManager->currentQuestion;
    if (q >= 0 && q < int(IsHintUsed.size())) IsHintUsed[q] = true;
}

void BreatheQuizUI::ShowLastClicked() {
    if (QuizManager) QuizManager->ShowLastQuestion();
}

int BreatheQuizUI::Score(const std::vector<int>& inputs, const std::vector<int>& rights,
                         const std::vector<bool>& hints) {
    int score = 0;
    // With three chosen answers 1, 2, 0 against 1, 2, 3 and a hint on the second, the sum is 10 +
    // 5 + 0 = 15. A question beyond the end of hints counts as unhinted.
    for (std::size_t i = 0; i < inputs.size() && i < rights.size(); ++i)
        if (kit::QuizQuestions::Chosen(inputs[i]) && inputs[i] == rights[i])
            score += i < hints.size() && hints[i] ? kRightWithHint : kRight;
    return score;
}

void BreatheQuizUI::Marked() {
    if (!QuizManager) return;
    auto inputs = QuizManager->GetInputAnswers();
    for (std::size_t i = 0; i < inputs.size() && i < Results.size(); ++i)
        if (Results[i] && !kit::QuizQuestions::Chosen(inputs[i])) Results[i]->color = SkippedAnswer;
    score = Score(inputs, QuizManager->GetCorrectAnswers(), IsHintUsed);
    kit::SetText(resultText.get(), std::to_string(score));
}

// The results' way out is a back press: in the quiz's state it goes home, and this panel's own
// handler clears it.
void BreatheQuizUI::Finish() { BackButtonHandler::Press(); }

}  // namespace Respiration
