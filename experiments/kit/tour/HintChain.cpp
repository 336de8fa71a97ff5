/*
 * Runs a table of hint rows as a state machine whose state is the current row and the met flag of
 * each wait in it. Begin binds names to scene objects and opens the first row; Saw marks waits met
 * and, once the row is complete, advances through Open, which passes over rows already done.
 * Separately, TourSaw routes a bench action to the sink joined for its channel.
 */
#include "experiments/kit/tour/HintChain.h"

#include <algorithm>
#include <map>

#include "engine/physics/Collider.h"
#include "engine/ui/Selectable.h"
#include "experiments/kit/common/Children.h"

namespace kit {

namespace {

// The references read as null once their behaviour is gone, so a sink that never left its channel
// is skipped by TourSaw.
std::map<std::string, engine::Ref<engine::Behaviour>>& Sinks() {
    static std::map<std::string, engine::Ref<engine::Behaviour>> sinks;
    return sinks;
}

// Compares whole alternatives, not substrings: for "A|B" and action "B", "A" fails, "A|" is cut
// off and the remaining "B" matches.
bool Matches(const std::string& wanted, std::string_view action) {
    std::string_view rest = wanted;
    while (true) {
        std::size_t bar = rest.find('|');
        if (rest.substr(0, bar) == action) return true;
        if (bar == std::string_view::npos) return false;
        rest.remove_prefix(bar + 1);
    }
}

}  // namespace

void JoinTourActions(const std::string& channel, engine::Behaviour* sink) {
    if (sink) Sinks()[channel] = sink;
    else Sinks().erase(channel);
}

void TourSaw(const std::string& channel, std::string_view action) {
    auto it = Sinks().find(channel);
    if (it == Sinks().end() || !it->second) return;
    if (auto* sink = dynamic_cast<TourActionSink*>(it->second.get())) sink->OnTourAction(action);
}

void SetControl(engine::GameObject* control, bool on) {
    if (!control) return;
    if (auto* s = control->GetComponent<engine::Selectable>()) {
        s->set_interactable(on);
        return;
    }
    if (auto* c = control->GetComponent<engine::Collider>()) c->set_enabled(on);
}

void HintChain::Begin(std::vector<HintRow> rows, const std::vector<std::string>& extraLocks,
                      const engine::Object* asker) {
    rows_.clear();
    controls_.clear();
    auto control = [&](const std::string& name) {
        engine::Ref<engine::GameObject> go(FindAny(name, asker));
        // A control named by several rows is listed once. A missing one is left out here but still
        // returned as null, which SetControl ignores.
        if (go && std::find(controls_.begin(), controls_.end(), go) == controls_.end()) controls_.push_back(go);
        return go;
    };
    for (HintRow& row : rows) {
        std::vector<Bound> bound;
        for (HintWait& w : row) {
            Bound b{w, {}, {}, false};
            if (!w.hint.empty()) b.hint = engine::Ref<engine::GameObject>(FindAny(w.hint, asker));
            for (const std::string& f : w.frees) b.frees.push_back(control(f));
            bound.push_back(std::move(b));
        }
        rows_.push_back(std::move(bound));
    }
    for (const std::string& name : extraLocks) control(name);
    for (auto& row : rows_)
        for (Bound& b : row) Show(b.hint, false);
    row_ = 0;
    started_ = true;
    Open();
}

void HintChain::Open() {
    for (; row_ < rows_.size(); ++row_) {
        // Locking everything first drops what the previous row freed; the open waits then unlock
        // their own controls below.
        for (auto& c : controls_) SetControl(c.get(), false);
        bool all = true;
        for (Bound& b : rows_[row_]) {
            // Asked only here, as the row opens; a condition that turns true later does not meet
            // the wait.
            b.met = b.wait.already && b.wait.already();
            all = all && b.met;
        }
        // Runs before the row's hints are shown, and also for a row that is passed over at once.
        if (onRow) onRow(rows_[row_].front().wait.hint);
        if (all) continue;
        for (Bound& b : rows_[row_]) {
            if (b.met) continue;
            Show(b.hint, true);
            for (auto& f : b.frees) SetControl(f.get(), true);
        }
        return;
    }
    // Reached past the last row, or straight away with an empty table: every listed control ends
    // locked.
    for (auto& c : controls_) SetControl(c.get(), false);
    if (onRow) onRow("done");
}

bool HintChain::Awaits(std::string_view action) const {
    if (!started_ || row_ >= rows_.size()) return false;
    for (const Bound& b : rows_[row_])
        if (!b.met && Matches(b.wait.action, action)) return true;
    return false;
}

bool HintChain::Saw(std::string_view action) {
    if (!Awaits(action)) return false;
    bool all = true;
    for (Bound& b : rows_[row_]) {
        // One action can meet several waits of the row, so the loop does not stop at the first
        // match.
        if (!b.met && Matches(b.wait.action, action)) {
            b.met = true;
            Show(b.hint, false);
            for (auto& f : b.frees) SetControl(f.get(), false);
        }
        all = all && b.met;
    }
    if (all) {
        ++row_;
        Open();
    }
    return true;
}

void HintChain::Enforce() {
    if (!started_) return;
    std::vector<engine::GameObject*> freed;
    if (row_ < rows_.size())
        for (const Bound& b : rows_[row_])
            if (!b.met)
                for (const auto& f : b.frees) freed.push_back(f.get());
    // Only locks, never unlocks. Past the last row nothing counts as freed, so every listed
    // control is locked again.
    for (auto& c : controls_)
        if (std::find(freed.begin(), freed.end(), c.get()) == freed.end()) SetControl(c.get(), false);
}

engine::GameObject* HintChain::Hint(const std::string& name) const {
    for (const auto& row : rows_)
        for (const Bound& b : row)
            if (b.wait.hint == name) return b.hint.get();
    return nullptr;
}

}  // namespace kit
