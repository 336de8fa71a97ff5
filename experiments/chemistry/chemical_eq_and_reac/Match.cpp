/*
 * Runs the matching quiz by passing button clicks through the event bus and back to handlers on
 * the same object. A left choice waits in pairs_ until a right choice joins it, and the colour of
 * its marker is held in highlight_ between the two clicks. Submit judges the pairs by equal object
 * names, and Retry reopens the wrong ones. Start has to run first, since it fills pairs_ and makes
 * the subscriptions.
 */
#include "experiments/chemistry/chemical_eq_and_reac/Match.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"

namespace ChemicalEqAndReac {

using engine::GameObject;

namespace {
// The pointer form of any_cast gives null on another type instead of throwing, so a foreign
// payload turns into an empty name.
std::string ArgText(const std::any& a) {
    if (auto* s = std::any_cast<std::string>(&a)) return *s;
    return {};
}
engine::Image* ImageAt(engine::Button* b, int child) {
    GameObject* c = b ? kit::ChildIfAny(b->gameObject(), child) : nullptr;
    return c ? c->GetComponent<engine::Image>() : nullptr;
}
void ShowAt(engine::Button* b, int child, bool on) {
    if (b) kit::Show(kit::ChildIfAny(b->gameObject(), child), on);
}
}  // namespace

void MatchController::Start() {
    pairs_.Reset(LHSButtons);
    auto raise = [](const std::string& event, const std::string& name) { EventManager::TriggerEvent(event, name); };
    kit::MatchPairs::RaiseOnClick(LHSButtons, "SelectLHS", raise);
    kit::MatchPairs::RaiseOnClick(RHSButtons, "SelectRHS", raise);
    if (submit) {
        // The name is copied into the listener, so a click does not have to reach back to the
        // button for it.
        std::string n = submit->gameObject()->name;
        submit->onClick.AddListener([n] { EventManager::TriggerEvent("Submit", n); });
        submit->interactable = false;
    }
    for (auto& t : TickMarks)
        if (t) t->set_enabled(false);
    EventManager::StartListening("SelectLHS", [this](const std::any& a) { SelectLHS(ArgText(a)); }, this);
    EventManager::StartListening("SelectRHS", [this](const std::any& a) { SelectRHS(ArgText(a)); }, this);
    EventManager::StartListening("Submit", [this](const std::any&) { Submit(); }, this);
}

void MatchController::SelectLHS(const std::string& name) {
    engine::Log::Info("str: " + name);
    engine::Button* left = Left(name);
    if (!left) return;
    if (const auto& prevName = pairs_.waiting()) {
        // The earlier choice, still unpaired, is dropped.
        if (engine::Button* prev = Left(*prevName)) {
            prev->interactable = true;
            ShowAt(prev, 1, false);
        }
        // The right item recorded for the dropped choice, if there is one, becomes selectable
        // again; an empty partner means the left item was unpaired.
        if (std::string* e = pairs_.PartnerOf(*prevName); e && !e->empty())
            if (engine::Button* r = Right(*e)) r->interactable = true;
    }
    pairs_.Wait(name);
    left->interactable = false;
    // SelectRHS paints the chosen right item with this colour. Without an Image on the marker, the
    // colour of the previous choice stays.
    if (engine::Image* marker = ImageAt(left, 1)) highlight_ = marker->color;
    ShowAt(left, 1, true);
}

void MatchController::SelectRHS(const std::string& name) {
    // With no left item waiting, a click on the right pairs nothing and just refreshes the submit
    // button.
    if (const auto& left = pairs_.waiting()) {
        if (engine::Button* right = Right(name)) {
            right->interactable = false;
            if (engine::Image* mark = ImageAt(right, 2)) mark->color = highlight_;
            ShowAt(right, 2, true);
            engine::Log::Info("curLeftSelection: " + *left + " ::: curRightSelection: " + name);
            pairs_.Join(name);
        }
    }
    // Submit once every left item has an entry to judge.
    if (submit) submit->interactable = pairs_.size() == static_cast<int>(LHSButtons.size()) && pairs_.size() > 0;
    pairs_.StopWaiting();
}

void MatchController::Submit() {
    int right = 0;
    const auto& pairs = pairs_.pairs();
    // One index serves both lists, because pairs_ keeps the order of the left items and there is
    // one tick mark for each of them.
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].first != pairs[i].second) continue;
        ++right;
        if (i < TickMarks.size() && TickMarks[i]) TickMarks[i]->set_enabled(true);
        engine::Log::Info("LHS:" + pairs[i].first + " ==> RHS:" + pairs[i].second);
    }
    if (submit) submit->gameObject()->SetActive(false);
    // The count is held against all left items, so an unpaired one counts as wrong: 4 right pairs
    // out of 5 items still show the panel.
    kit::Show(WrongAnswerPanel.get(), right < static_cast<int>(LHSButtons.size()));
    engine::Log::Info("Correct answers:" + std::to_string(right));
}

void MatchController::Retry() {
    if (submit) submit->gameObject()->SetActive(true);
    // A fresh try: the feedback of the last one goes.
    kit::Show(WrongAnswerPanel.get(), false);
    // Right pairs are not visited here, so their buttons stay locked and their marks stay visible.
    pairs_.ForEachWrong([this](const std::string& l, const std::string& r) {
        if (engine::Button* left = Left(l)) {
            left->interactable = true;
            ShowAt(left, 1, false);
        }
        if (engine::Button* right = Right(r)) {
            right->interactable = true;
            ShowAt(right, 2, false);
        }
    });
}

}  // namespace ChemicalEqAndReac
