#include "experiments/chemistry/chemical_eq_and_reac/Match.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"

namespace ChemicalEqAndReac {

using engine::GameObject;

namespace {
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

engine::Button* MatchController::Left(const std::string& name) const {
    for (auto& b : LHSButtons)
        if (b && b->gameObject()->name == name) return b.get();
    return nullptr;
}

engine::Button* MatchController::Right(const std::string& name) const {
    for (auto& b : RHSButtons)
        if (b && b->gameObject()->name == name) return b.get();
    return nullptr;
}

std::string* MatchController::Entry(const std::string& left) {
    for (auto& e : selected_)
        if (e.first == left) return &e.second;
    return nullptr;
}

void MatchController::Start() {
    for (auto& b : LHSButtons)
        if (b) {
            std::string n = b->gameObject()->name;
            b->onClick.AddListener([n] { EventManager::TriggerEvent("SelectLHS", n); });
            if (!Entry(n)) selected_.push_back({n, ""});
        }
    for (auto& b : RHSButtons)
        if (b) {
            std::string n = b->gameObject()->name;
            b->onClick.AddListener([n] { EventManager::TriggerEvent("SelectRHS", n); });
        }
    if (submit) {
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
    if (curLeft_) {
        // The earlier choice, still unpaired, is dropped.
        if (engine::Button* prev = Left(*curLeft_)) {
            prev->interactable = true;
            ShowAt(prev, 1, false);
        }
        if (std::string* e = Entry(*curLeft_); e && !e->empty())
            if (engine::Button* r = Right(*e)) r->interactable = true;
    }
    curLeft_ = name;
    left->interactable = false;
    if (engine::Image* marker = ImageAt(left, 1)) highlight_ = marker->color;
    ShowAt(left, 1, true);
}

void MatchController::SelectRHS(const std::string& name) {
    if (curLeft_) {
        if (engine::Button* right = Right(name)) {
            right->interactable = false;
            if (engine::Image* mark = ImageAt(right, 2)) mark->color = highlight_;
            ShowAt(right, 2, true);
            if (std::string* e = Entry(*curLeft_)) *e = name;
            engine::Log::Info("curLeftSelection: " + *curLeft_ + " ::: curRightSelection: " + name);
        }
    }
    // Submit once every left item has an entry to judge.
    if (submit) submit->interactable = selected_.size() == LHSButtons.size() && !selected_.empty();
    curLeft_.reset();
}

int MatchController::rightPairs() const {
    int n = 0;
    for (auto& [l, r] : selected_) n += l == r;
    return n;
}

void MatchController::Submit() {
    int right = 0;
    for (size_t i = 0; i < selected_.size(); ++i) {
        if (selected_[i].first != selected_[i].second) continue;
        ++right;
        if (i < TickMarks.size() && TickMarks[i]) TickMarks[i]->set_enabled(true);
        engine::Log::Info("LHS:" + selected_[i].first + " ==> RHS:" + selected_[i].second);
    }
    if (submit) submit->gameObject()->SetActive(false);
    kit::Show(WrongAnswerPanel.get(), right < static_cast<int>(LHSButtons.size()));
    engine::Log::Info("Correct answers:" + std::to_string(right));
}

void MatchController::Retry() {
    if (submit) submit->gameObject()->SetActive(true);
    // A fresh try: the feedback of the last one goes.
    kit::Show(WrongAnswerPanel.get(), false);
    for (auto& [l, r] : selected_) {
        if (l == r) continue;
        if (engine::Button* left = Left(l)) {
            left->interactable = true;
            ShowAt(left, 1, false);
        }
        if (engine::Button* right = Right(r)) {
            right->interactable = true;
            ShowAt(right, 2, false);
        }
    }
}

}  // namespace ChemicalEqAndReac
