/*
 * Runs the dihybrid activity as a chain of panels with grid quizzes along it. A submit has the
 * quiz manager compare each cell's chosen object with the key's, then opens a pass or a fail page;
 * a retry swaps the fail page for an earlier one and wipes the recorded choices. Pages are reached
 * by their index in the panels list, so the order of that list is part of the logic.
 */
#include "experiments/biology/heredity_and_evolution/Dihybrid.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/biology/heredity_and_evolution/Navigation.h"

namespace Heredity_And_Evolution {

namespace {
engine::GameObject* Slot(const std::vector<engine::Ref<engine::GameObject>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}
void ShowSlot(const std::vector<engine::Ref<engine::GameObject>>& list, int i, bool shown) {
    if (engine::GameObject* p = Slot(list, i)) p->SetActive(shown);
}
}  // namespace

bool DihybridQuizManager::CheckResults() const {
    // Compares object identity, so an option that merely looks like the key's does not count; a
    // cell without a choice fails even when its key is null.
    for (const auto& q : Questions)
        if (!q.answerInput || q.answerInput.get() != q.answerID.get()) return false;
    return true;
}

void DihybridQuizManager::ClearAll() {
    for (auto& q : Questions) q.answerInput = nullptr;
}

void GridQuiz::Submit(bool& filled, int passPage, int failPage) {
    bool pass = filled || (QuizManager && QuizManager->CheckResults());
    // An autofill opens this one pass page; the next round is graded on the cells again.
    filled = false;
    // The first submit passes 3 and 2: a right or autofilled grid opens panels[3], a wrong one
    // panels[2].
    ShowSlot(panels, pass ? passPage : failPage, true);
}

void GridQuiz::Fill(bool& flag) {
    flag = true;
    kit::Show(autofill, true);
    kit::Show(wrongPanel, false);
    kit::Show(currentPanel, true);
}

void GridQuiz::RetryPage(int hide, int show) {
    ShowSlot(panels, hide, false);
    ShowSlot(panels, show, true);
    Clear();
    // The cells look empty again, so they hold no answer either: the next submit grades what the
    // student chooses now.
    if (QuizManager) QuizManager->ClearAll();
}

void GridQuiz::ResetDihybrid() {
    Clear();
    if (QuizManager) QuizManager->ClearAll();
    kit::Show(autofill, false);
    // All three flags drop together, since a fill that was not yet submitted would otherwise pass
    // a later grid unchecked.
    autoFill = autoFill2 = autoFill3 = false;
}

void DihybridUIScript::Mark(engine::Button* cell, engine::Button* option) {
    Board::Mark(cell, option);
    engine::Image* img = ImageOf(cell);
    engine::Image* look = ImageOf(option);
    if (img && look) img->color = look->color;
    engine::GameObject* picture = kit::BelowIfAny(cell->gameObject(), "SeedPicture");
    engine::GameObject* drawn = kit::BelowIfAny(option->gameObject(), "SeedPicture");
    auto* shown = picture ? picture->GetComponent<engine::Image>() : nullptr;
    auto* seed = drawn ? drawn->GetComponent<engine::Image>() : nullptr;
    if (!shown) return;
    // An option with no seed clears the sprite and the next line then hides the picture, so the
    // seed of an earlier choice does not stay in the cell.
    shown->sprite = seed ? seed->sprite : nullptr;
    picture->SetActive(shown->sprite != nullptr);
}

void DihybridUIScript::Blanked(engine::Button* cell) {
    kit::Show(kit::BelowIfAny(cell->gameObject(), "SeedPicture"), false);
}

// An option's tag names the colour a cell takes from it.
void PhenoForDihybrid::Mark(engine::Button* cell, engine::Button* option) {
    // The table holds pointers to members, so it can be shared while the colours come from this
    // instance; a tag outside it leaves the cell's colour alone.
    static constexpr std::pair<const char*, engine::Color PhenoForDihybrid::*> kColourOfTag[] = {
        {"Purple", &PhenoForDihybrid::purple},
        {"Pink", &PhenoForDihybrid::pink},
        {"Blue", &PhenoForDihybrid::blue},
        {"Green", &PhenoForDihybrid::green}};
    engine::Image* img = ImageOf(cell);
    if (!img) return;
    for (const auto& [tag, colour] : kColourOfTag)
        if (option->gameObject()->tag == tag) img->color = this->*colour;
}

void Dihybrid::OnClickDihybrid() {
    kit::ShowAll(parentAndChildTabs, false);
    ShowSlot(panels, 0, true);
}

void Dihybrid::Next() { ShowSlot(panels, 1, true); }

void Dihybrid::Finish() {
    if (back) back->GoBackToMainScreen();
    if (cameraSwitch) cameraSwitch->FrontView();
}

void Dihybrid::ResetDihybridAll() {
    bool any = false;
    // Without an active panel the reset stops here, as going on would open the first panel.
    for (auto& p : panels) any = any || (p && p->activeSelf());
    if (!any) return;
    for (auto& g : dihybrid)
        if (g) g->Clear();
    kit::ShowAll(panels, false);
    ShowSlot(panels, 0, true);
    for (auto& g : quizScript)
        if (g) g->ResetDihybrid();
}

}  // namespace Heredity_And_Evolution
