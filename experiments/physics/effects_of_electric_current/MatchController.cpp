#include "experiments/physics/effects_of_electric_current/MatchController.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"

namespace effects_of_electric_current {

namespace {
std::string Named(const std::any& a) {
    if (auto* s = std::any_cast<std::string>(&a)) return *s;
    return {};
}
}  // namespace

engine::Button* MatchController::Find(const std::vector<engine::Ref<engine::Button>>& column,
                                      const std::string& name) const {
    for (const auto& b : column)
        if (b && b->gameObject()->name == name) return b.get();
    return nullptr;
}

void MatchController::Mark(engine::Button* b, bool on, bool lock) {
    if (!b) return;
    b->interactable = !lock;
    engine::GameObject* mark = kit::ChildIfAny(b->gameObject(), 1);
    kit::Show(mark, on);
}

void MatchController::Start() {
    for (const auto& b : LHSButtons) {
        if (!b) continue;
        const std::string n = b->gameObject()->name;
        selected_[n] = "";
        b->onClick.AddListener([n] { Lab::Bus::TriggerEvent("SelectLHS", n); });
        Mark(b.get(), false, false);
    }
    for (const auto& b : RHSButtons) {
        if (!b) continue;
        const std::string n = b->gameObject()->name;
        b->onClick.AddListener([n] { Lab::Bus::TriggerEvent("SelectRHS", n); });
        Mark(b.get(), false, false);
    }
    if (!listening_) {
        listening_ = true;
        Lab::Bus::StartListening("SelectLHS", [this](const std::any& a) { SelectLHS(Named(a)); }, this);
        Lab::Bus::StartListening("SelectRHS", [this](const std::any& a) { SelectRHS(Named(a)); }, this);
    }
    if (retry) kit::Show(retry->gameObject(), false);
    kit::Show(result, false);
}

void MatchController::SelectLHS(const std::string& name) {
    engine::Button* left = Find(LHSButtons, name);
    if (!left) return;
    // The earlier left pick, still unpaired, lets go.
    if (curLeft_ && *curLeft_ != name && selected_[*curLeft_].empty()) Mark(Find(LHSButtons, *curLeft_), false, false);
    engine::Log::Info("str: " + name);
    // Picked again, a paired left button gives its right button back.
    if (std::string& paired = selected_[name]; !paired.empty()) {
        Mark(Find(RHSButtons, paired), false, false);
        paired.clear();
    }
    curLeft_ = name;
    Mark(left, true, true);
    // The pair is shown by two marks of the left button's own colour.
    if (engine::GameObject* mark = kit::ChildIfAny(left->gameObject(), 1))
        if (auto* img = mark->GetComponent<engine::Image>()) highlightCol = img->color;
}

void MatchController::SelectRHS(const std::string& name) {
    engine::Button* right = Find(RHSButtons, name);
    if (!right || !curLeft_) return;  // a right pick needs a left one standing
    Mark(right, true, true);
    if (engine::GameObject* mark = kit::ChildIfAny(right->gameObject(), 1))
        if (auto* img = mark->GetComponent<engine::Image>()) img->color = highlightCol;
    selected_[*curLeft_] = name;
    engine::Log::Info("curLeftSelection: " + *curLeft_ + " ::: curRightSelection: " + name);
    curLeft_.reset();
}

int MatchController::RightPairs() const {
    int n = 0;
    for (const auto& [left, right] : selected_) n += left == right ? 1 : 0;
    return n;
}

void MatchController::Submit() {
    const int right = RightPairs();
    engine::Log::Info("Correct answers:" + std::to_string(right));
    if (submit) kit::Show(submit->gameObject(), false);
    if (retry) kit::Show(retry->gameObject(), right < static_cast<int>(selected_.size()));
    if (result) {
        kit::Show(result, true);
        const std::string said = right == static_cast<int>(selected_.size())
                                     ? "All " + std::to_string(right) + " pairs are right. Well done!"
                                     : "Correct answers: " + std::to_string(right) + " of " +
                                           std::to_string(selected_.size());
        if (auto* t = result->GetComponent<engine::Text>()) t->text = said;
    }
}

void MatchController::Retry() {
    if (submit) kit::Show(submit->gameObject(), true);
    if (retry) kit::Show(retry->gameObject(), false);
    kit::Show(result, false);
    curLeft_.reset();
    for (auto& [left, right] : selected_) {
        if (left == right) continue;  // a right pair stays as it is
        Mark(Find(LHSButtons, left), false, false);
        if (!right.empty()) Mark(Find(RHSButtons, right), false, false);
        right.clear();
    }
}

}  // namespace effects_of_electric_current
