/*
 * Drives a chain of panels by slot number. A parent choice sets the violet and white flags and
 * writes the allele letters, submit opens that road's first quiz, and the listeners added on a
 * flower click open the offspring quiz in slot 7 or 9. Two constant tables tell Retry which
 * failure page to close, which quiz page to open and which quiz to empty. Missing list entries
 * come back as null and are skipped.
 */
#include "experiments/biology/heredity_and_evolution/Monohybrid.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "experiments/biology/heredity_and_evolution/BoxQuiz.h"
#include "experiments/biology/heredity_and_evolution/Navigation.h"
#include "experiments/kit/common/TextField.h"

namespace Heredity_And_Evolution {

namespace {
// Per road and page: the failure page, the quiz page, and the quiz the retry clears (kind: 0 box
// quiz, 1 phenotype ratio, 2 genotype ratio; and its index in that list).
struct Row {
    int hide, show, kind, index;
};
// Pages 2 and 3 of a road name the same box quiz, so a retry of either empties it. In every row
// the failure page is the slot right after its quiz page.
constexpr Row kViolet[] = {{2, 1, 0, 0}, {8, 7, 0, 2}, {12, 11, 0, 2}, {20, 19, 1, 1}, {22, 21, 2, 1}};
constexpr Row kWhite[] = {{4, 3, 0, 1}, {10, 9, 0, 3}, {14, 13, 0, 3}, {16, 15, 1, 0}, {18, 17, 2, 0}};

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}
}  // namespace

engine::GameObject* MonohybridCross::Panel(int slot) const {
    engine::GameObject* p = At(panels, slot);
    if (!p) engine::Log::Warning(gameObject()->name + ": no panel in slot " + std::to_string(slot));
    return p;
}

void MonohybridCross::ShowPanel(int slot, bool shown) {
    if (engine::GameObject* p = Panel(slot)) p->SetActive(shown);
}

void MonohybridCross::OnClickCross() {
    kit::ShowAll(parentAndChildTabs, false);
    ShowPanel(0, true);
}

// Slots 0 and 1 take the chosen parent's letter, 2 and 3 the other's: the violet plant writes C,
// C, c, c.
void MonohybridCross::Letters(const char* mine, const char* other) {
    const char* letters[] = {mine, mine, other, other};
    for (int i = 0; i < 4; ++i)
        if (engine::Component* t = At(text1, i)) kit::SetText(t, letters[i]);
}

void MonohybridCross::ClickVioletFlower() {
    violet = true;
    white = false;
    Letters(Dominant(), Recessive());
}

void MonohybridCross::ClickWhiteFlower() {
    violet = false;
    white = true;
    Letters(Recessive(), Dominant());
}

void MonohybridCross::ClearPanel1() { Letters(" ", " "); }

// Both flags start false, so a submit before a choice opens nothing; the two click methods keep
// them opposite.
void MonohybridCross::SubmitPanel1() {
    if (violet && !white) ShowPanel(1, true);
    if (!violet && white) ShowPanel(3, true);
}

void MonohybridCross::OnClickAnyVioletFlower() {
    // The listener is added once: without the flag, a second flower click would make one submit
    // run SubmitF1Violet twice.
    if (armedViolet_ || !submitF1OffspringforViolet) return;
    armedViolet_ = true;
    engine::Ref<MonohybridCross> self(this);
    submitF1OffspringforViolet->onClick.AddListener([self] {
        if (self) self->SubmitF1Violet();
    });
}

void MonohybridCross::SubmitF1Violet() { ShowPanel(7, true); }

void MonohybridCross::OnClickAnyWhiteFlower() {
    if (armedWhite_ || !submitF1OffspringforWhite) return;
    armedWhite_ = true;
    engine::Ref<MonohybridCross> self(this);
    submitF1OffspringforWhite->onClick.AddListener([self] {
        if (self) self->SubmitF1White();
    });
}

void MonohybridCross::SubmitF1White() { ShowPanel(9, true); }

MonohybridCross::RetryPage MonohybridCross::Retry(bool violetRoad, int page) {
    if (page < 1 || page > 5) return {-1, -1};
    const Row& r = (violetRoad ? kViolet : kWhite)[page - 1];
    ShowPanel(r.hide, false);
    ShowPanel(r.show, true);
    // The lists hold different quiz types, so each branch is cast to the shared base; otherwise
    // the conditional would have no common type.
    BoxQuizCore* quiz = r.kind == 0   ? static_cast<BoxQuizCore*>(At(quizActivitys, r.index))
                        : r.kind == 1 ? static_cast<BoxQuizCore*>(At(quizPheno, r.index))
                                      : static_cast<BoxQuizCore*>(At(quizGeno, r.index));
    if (quiz) quiz->Clear();
    return {r.hide, r.show};
}

void MonohybridCross::Finish() {
    if (back) back->GoBackToMainScreen();
    if (cameraSwitch) cameraSwitch->FrontView();
}

void MonohybridCross::ResetCross() {
    bool any = false;
    for (auto& p : panels) any = any || (p && p->activeSelf());
    // With no panel open the cross is not in use, and going on would open slot 0 unasked.
    if (!any) return;
    ClearPanel1();
    kit::ShowAll(autofills, false);
    for (auto& q : quizActivitys)
        if (q) q->Clear();
    for (auto& q : quizPheno)
        if (q) q->Clear();
    for (auto& q : quizGeno)
        if (q) q->Clear();
    kit::ShowAll(panels, false);
    ShowPanel(0, true);
}

}  // namespace Heredity_And_Evolution
