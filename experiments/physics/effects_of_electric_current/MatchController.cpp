/*
 * Runs a quiz in which a left button is paired with a right one and the pairs are counted. A click
 * in either column is raised as a lab event carrying the button's name, and the listeners set up
 * in Start pass it to SelectLHS or SelectRHS. A left pick has to come first: it is held as waiting
 * in pairs_, and the right pick joins it. Submit reads the pairs, and Retry frees those that are
 * not right so the student can go on.
 */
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

// `on` shows the button's mark and `lock` stops further clicks. The callers use two combinations,
// false/false for a free button and true/true for a picked one. Null is accepted, so a Find result
// can be passed straight in.
void MatchController::Mark(engine::Button* b, bool on, bool lock) {
    if (!b) return;
    b->interactable = !lock;
    engine::GameObject* mark = kit::ChildIfAny(b->gameObject(), 1);
    kit::Show(mark, on);
}

void MatchController::Start() {
    pairs_.Reset(LHSButtons);
    auto raise = [](const std::string& event, const std::string& name) { Lab::Bus::TriggerEvent(event, name); };
    kit::MatchPairs::RaiseOnClick(LHSButtons, "SelectLHS", raise);
    kit::MatchPairs::RaiseOnClick(RHSButtons, "SelectRHS", raise);
    for (const auto* column : {&LHSButtons, &RHSButtons})
        for (const auto& b : *column) Mark(b.get(), false, false);
    // The listeners are added once per object; a second Start would otherwise make one click run
    // its handler twice.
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
    if (const auto& waiting = pairs_.waiting(); waiting && *waiting != name) {
        if (const std::string* partner = pairs_.PartnerOf(*waiting); partner && partner->empty())
            Mark(Find(LHSButtons, *waiting), false, false);
    }
    engine::Log::Info("str: " + name);
    // Picked again, a paired left button gives its right button back.
    if (std::string* paired = pairs_.PartnerOf(name); paired && !paired->empty()) {
        Mark(Find(RHSButtons, *paired), false, false);
        paired->clear();
    }
    pairs_.Wait(name);
    Mark(left, true, true);
    // The pair is shown by two marks of the left button's own colour.
    if (engine::GameObject* mark = kit::ChildIfAny(left->gameObject(), 1))
        if (auto* img = mark->GetComponent<engine::Image>()) highlightCol = img->color;
}

void MatchController::SelectRHS(const std::string& name) {
    engine::Button* right = Find(RHSButtons, name);
    if (!right || !pairs_.waiting()) return;  // a right pick needs a left one standing
    Mark(right, true, true);
    if (engine::GameObject* mark = kit::ChildIfAny(right->gameObject(), 1))
        if (auto* img = mark->GetComponent<engine::Image>()) img->color = highlightCol;
    // The waiting name is read for the log before Join, and the check at the top has made sure
    // there is one.
    engine::Log::Info("curLeftSelection: " + *pairs_.waiting() + " ::: curRightSelection: " + name);
    pairs_.Join(name);
}

void MatchController::Submit() {
    const int right = RightPairs();
    engine::Log::Info("Correct answers:" + std::to_string(right));
    if (submit) kit::Show(submit->gameObject(), false);
    // With 3 right out of 5, Retry appears and the text reads "Correct answers: 3 of 5"; with 5 of
    // 5 it stays hidden and the text reads "All 5 pairs are right. Well done!".
    if (retry) kit::Show(retry->gameObject(), right < pairs_.size());
    if (result) {
        kit::Show(result, true);
        const std::string said = right == pairs_.size()
                                     ? "All " + std::to_string(right) + " pairs are right. Well done!"
                                     : "Correct answers: " + std::to_string(right) + " of " +
                                           std::to_string(pairs_.size());
        if (auto* t = result->GetComponent<engine::Text>()) t->text = said;
    }
}

void MatchController::Retry() {
    if (submit) kit::Show(submit->gameObject(), true);
    if (retry) kit::Show(retry->gameObject(), false);
    kit::Show(result, false);
    pairs_.StopWaiting();
    // A right pair stays as it is; the others are undone.
    pairs_.FreeWrong([this](const std::string& left, const std::string& right) {
        Mark(Find(LHSButtons, left), false, false);
        // An unpaired left button comes with an empty right name, so there is no right button to
        // free.
        if (!right.empty()) Mark(Find(RHSButtons, right), false, false);
    });
}

}  // namespace effects_of_electric_current
