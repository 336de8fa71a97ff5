/*
 * Gathers the toggles of three questions, paints their boxes by tick, and grades a submission
 * against a fixed key. Submit and AutoFill share the option lists that Collect fills, where an
 * option's place among its group's toggles is its answer index. A graded quiz hides its submit
 * button and shows one of two verdict panels until RetryBtn undoes that.
 */
#include "experiments/biology/body_movement/Quiz.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "experiments/biology/body_movement/Screens.h"
#include "experiments/kit/common/Children.h"

namespace Body_Movement {

namespace {
using Options = std::vector<engine::Ref<engine::Toggle>>;

// An option whose target graphic is not an Image keeps its look, as does one with no sample
// picture to copy.
void Look(engine::Toggle* option, const engine::Ref<engine::Image>& look) {
    auto* box = option ? dynamic_cast<engine::Image*>(option->targetGraphic.get()) : nullptr;
    if (!box || !look) return;
    box->sprite = look->sprite;
    box->color = look->color;
}

// Out-of-range indexes and empty slots count as not ticked, so Submit can pass a shared index or a
// key unchecked.
bool Ticked(const Options& options, int i) {
    return i >= 0 && i < static_cast<int>(options.size()) && options[i] && options[i]->isOn();
}

bool InTour() { return ButtonsScript::instance && ButtonsScript::instance->isInstructionsOn; }
}  // namespace

// Searches inactive children too, so a hidden panel still yields its toggles; clearing the lists
// first keeps a second run from adding duplicates.
void QuizButtonScript::Collect() {
    auto under = [](engine::ToggleGroup* g, Options& out) {
        out.clear();
        if (!g) return;
        for (auto* t : g->gameObject()->GetComponentsInChildren<engine::Toggle>(true)) out.emplace_back(t);
    };
    under(q1Group.get(), q1Buttons);
    under(q2Group.get(), q2Buttons);
    under(q3Group.get(), q3Buttons);
    collected_ = true;
}

void QuizButtonScript::Start() {
    Collect();
    for (Options* q : {&q1Buttons, &q2Buttons, &q3Buttons})
        for (auto& t : *q)
            if (t) t->set_isOn(false);
}

void QuizButtonScript::RefreshButtonSelected() {
    engine::Log::Info("Called");
    // Every loop runs over the first question's options; the three have as many.
    for (size_t i = 0; i < q1Buttons.size(); ++i)
        for (Options* q : {&q1Buttons, &q2Buttons, &q3Buttons})
            if (i < q->size() && (*q)[i]) Look((*q)[i].get(), (*q)[i]->isOn() ? selectedBox : deselectBox);
}

// Just the ticked options are repainted, and one wrong or unanswered question fails the quiz. With
// key 2, 3, 0 and ticks 2, 3, 1, the first two boxes turn right, the third wrong, and the
// incorrect panel shows.
void QuizButtonScript::Submit(int ans1, int ans2, int ans3) {
    if (!collected_) Collect();  // a submission before the panel's first frame
    const int keys[3] = {ans1, ans2, ans3};
    Options* questions[3] = {&q1Buttons, &q2Buttons, &q3Buttons};
    for (size_t i = 0; i < q1Buttons.size(); ++i)
        for (int q = 0; q < 3; ++q)
            if (Ticked(*questions[q], static_cast<int>(i)))
                Look((*questions[q])[i].get(), static_cast<int>(i) == keys[q] ? correctBox : incorrectBox);
    // Right answers are right in the tour too: held wrong until filled in for the student, they were
    // marked green and called wrong at once.
    bool correct = Ticked(q1Buttons, ans1) && Ticked(q2Buttons, ans2) && Ticked(q3Buttons, ans3);
    if (submitBtn) kit::Show(submitBtn->gameObject(), false);
    kit::Show(correctAnswerPanel, correct);
    kit::Show(incorrectAnswerPanel, !correct);
}

void QuizButtonScript::Submit1() { Submit(kQuizKeys[0].q1, kQuizKeys[0].q2, kQuizKeys[0].q3); }
void QuizButtonScript::Submit2() { Submit(kQuizKeys[1].q1, kQuizKeys[1].q2, kQuizKeys[1].q3); }
void QuizButtonScript::Submit3() { Submit(kQuizKeys[2].q1, kQuizKeys[2].q2, kQuizKeys[2].q3); }

// Ticks must be set before Submit, which reads them back from the toggles. Keys are checked
// against the upper end alone, so they must not be negative.
void QuizButtonScript::AutoFill(const QuizKey& key) {
    if (!collected_) Collect();
    const int keys[3] = {key.q1, key.q2, key.q3};
    Options* questions[3] = {&q1Buttons, &q2Buttons, &q3Buttons};
    for (int q = 0; q < 3; ++q)
        if (keys[q] < static_cast<int>(questions[q]->size()) && (*questions[q])[keys[q]])
            (*questions[q])[keys[q]]->set_isOn(true);
    Submit(key.q1, key.q2, key.q3);
}

void QuizButtonScript::AutoFill1() {
    if (InTour()) isAutofillInstruction = true;
    AutoFill(kQuizKeys[0]);
}
void QuizButtonScript::AutoFill2() { AutoFill(kQuizKeys[1]); }
void QuizButtonScript::AutoFill3() { AutoFill(kQuizKeys[2]); }

void QuizButtonScript::RetryBtn() {
    // Before Collect has run the lists may be empty; then just the button and the panels change.
    for (Options* q : {&q1Buttons, &q2Buttons, &q3Buttons})
        for (auto& t : *q)
            if (t) t->set_isOn(false);
    if (submitBtn) kit::Show(submitBtn->gameObject(), true);
    kit::Show(correctAnswerPanel, false);
    kit::Show(incorrectAnswerPanel, false);
}

}  // namespace Body_Movement
