/*
 * Runs a tile-and-category quiz whose answers live in the tiles themselves: a tile's label holds
 * the category chosen for it, and its children 1 and 2 are the right and wrong marks. SelectLHS
 * and SelectRHS take turns, each locking its own column and opening the other, so a category pick
 * follows a tile pick. SubmitAnswers reads the labels back against CategoryOf, then starts EndQuiz
 * or RetryQuiz.
 */
#include "experiments/kit/quiz/Basic2dQuiz.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/labframe/ControlUIObject.h"

namespace kit {

std::string Basic2dQuiz::CategoryOf(const std::string& item) {
    static const std::map<std::string, std::string> answers = {
        {"Aluminium Sheet", "Opaque"}, {"Mirror", "Opaque"},       {"CD", "Opaque"},
        {"Polythene", "Translucent"},  {"Wooden Board", "Opaque"}, {"Cloth", "Translucent"}};
    auto it = answers.find(item);
    return it == answers.end() ? std::string() : it->second;
}

void Basic2dQuiz::Start() {
    for (auto& b : RHSButtons)
        if (b) b->interactable = false;
    ModuleEventBus::TriggerEvent(bus, "ShowHideBottomUI", std::string("false"));
    ModuleEventBus::TriggerEvent(bus, "ShowHideControlUI", ControlUIObject{false, controlPanelName});
}

void Basic2dQuiz::OnDisable() {
    ModuleEventBus::TriggerEvent(bus, "ShowHideControlUI", ControlUIObject{true, controlPanelName});
    ModuleEventBus::TriggerEvent(bus, "ShowHideBottomUI", std::string("true"));
}

void Basic2dQuiz::SelectLHS(const std::string& item) {
    for (auto& b : LHSButtons)
        if (b && b->gameObject()->name == item) SelectedLHS = b;
    for (auto& b : RHSButtons)
        if (b) b->interactable = true;
    for (auto& b : LHSButtons)
        if (b) b->interactable = false;
}

void Basic2dQuiz::SelectRHS(const std::string& category) {
    for (auto& b : RHSButtons)
        if (b && b->gameObject()->name == category) SelectedRHS = b;
    for (auto& b : RHSButtons)
        if (b) b->interactable = false;
    // Tiles whose right mark (child 1) is on stay locked; the rest open for another pick.
    for (auto& b : LHSButtons) {
        engine::GameObject* right = b ? Child(b->gameObject(), 1) : nullptr;
        if (b && !(right && right->activeSelf())) b->interactable = true;
    }
    if (SelectedLHS && SelectedRHS) SetText(FindTextComponent(SelectedLHS->gameObject()), category);
}

void Basic2dQuiz::SubmitAnswers() {
    for (auto& b : RHSButtons)
        if (b) b->interactable = false;
    for (auto& b : LHSButtons)
        if (b) b->interactable = false;
    int right = 0;
    for (auto& b : LHSButtons) {
        if (!b) continue;
        const std::string text = GetText(FindTextComponent(b->gameObject()));
        const std::string expected = CategoryOf(b->gameObject()->name);
        // An unlabelled tile is marked wrong even when its name is not in the answer table; a
        // labelled one outside the table gets no mark and no point.
        if (text.empty() || (!expected.empty() && text != expected)) {
            Show(Child(b->gameObject(), 2), true);
        } else if (!expected.empty()) {
            Show(Child(b->gameObject(), 1), true);
            ++right;
        }
    }
    // Locked tiles keep their labels and are counted afresh on each submit, so 4 right now and 2
    // more later still reach 6, the number of entries in CategoryOf.
    if (right == 6) {
        StartCoroutine(EndQuiz());
        ModuleEventBus::TriggerEvent(bus, "ShowHideBottomUI", std::string("true"));
    } else {
        StartCoroutine(RetryQuiz());
    }
}

engine::Routine Basic2dQuiz::EndQuiz() {
    co_await engine::WaitForSeconds(3);
    gameObject()->SetActive(false);
}

engine::Routine Basic2dQuiz::RetryQuiz() {
    co_await engine::WaitForSeconds(3);
    for (auto& b : RHSButtons)
        if (b) b->interactable = false;
    for (auto& b : LHSButtons) {
        if (!b) continue;
        engine::GameObject* right = Child(b->gameObject(), 1);
        // Right tiles are skipped, so they stay locked with their mark; a wrong tile loses only
        // its mark and keeps its old label until a new category is picked.
        if (right && right->activeSelf()) continue;
        b->interactable = true;
        Show(Child(b->gameObject(), 2), false);
    }
}

}  // namespace kit
