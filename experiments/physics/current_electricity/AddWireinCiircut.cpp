/*
 * Keeps the toggles, the visible wires and the two counts in step, with at most one kind of joint
 * chosen. Switching a toggle off from code runs its own handler inside the current one, which
 * hides that kind's wires and may set its count to 1. The outer handler therefore clears the other
 * toggles first and sets counts and wires afterwards. Joined turns the counts into the number of
 * wires.
 */
#include "experiments/physics/current_electricity/AddWireinCiircut.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/common/Children.h"

namespace CurrentElectricity {

namespace {
// A toggle's first child is its tick.
void Tick(engine::Toggle* t, bool on) {
    if (t) kit::Show(kit::ChildIfAny(t->gameObject(), 0), on);
}
}  // namespace

void AddWireinCiircut::Start() {
    for (auto& t : AllToggleS)
        if (engine::Toggle* toggle = t.get()) toggle->onValueChanged.AddListener([this, toggle](bool) { EnableWiresS(toggle); });
    for (auto& t : AllToggleP)
        if (engine::Toggle* toggle = t.get()) toggle->onValueChanged.AddListener([this, toggle](bool) { EnableWiresP(toggle); });
    if (Series) Series->onClick.AddListener([this] { SeriesConnection(); });
    if (Parallel) Parallel->onClick.AddListener([this] { ParallelConnection(); });
    NumberS = NumberP = 0;
    for (auto& t : AllToggleS) Tick(t.get(), t && t->isOn());
    for (auto& t : AllToggleP) Tick(t.get(), t && t->isOn());
}

// Switches off all toggles but `except`; pass null to clear the whole list.
void AddWireinCiircut::TurnOff(std::vector<engine::Ref<engine::Toggle>>& toggles, const engine::Toggle* except) {
    for (auto& t : toggles) {
        if (!t || t.get() == except) continue;
        // Turning one off runs its handler only when it was on.
        t->set_isOn(false);
        Tick(t.get(), false);
    }
}

// Handles both directions of a series toggle. Switched off, it brings the single wire back only if
// no other series toggle is on, so a change from one choice to another does not flash it.
void AddWireinCiircut::EnableWiresS(engine::Toggle* t) {
    if (!t) return;
    kit::ShowAll(WiresComb, false);
    if (!t->isOn()) {
        Tick(t, false);
        if (!AnyOn(AllToggleS)) {
            kit::Show(ResistanceWire, true);
            NumberS = 1;
        }
        return;
    }
    Tick(t, true);
    // One kind of joint at a time: series takes the wires out of parallel.
    TurnOff(AllToggleP, nullptr);
    // Must follow TurnOff, whose nested handler can leave NumberP at 1.
    NumberP = 0;
    TurnOff(AllToggleS, t);
    for (size_t i = 0; i < AllToggleS.size(); ++i)
        if (AllToggleS[i].get() == t) {
            // Hidden only now, because switching off a parallel toggle has just shown this wire
            // again. The set at index 0 stands for 2 wires, index 1 for 3.
            kit::Show(ResistanceWire, false);
            if (i < WiresComb.size()) kit::Show(WiresComb[i], true);
            NumberS = static_cast<int>(i) + 2;
        }
}

void AddWireinCiircut::EnableWiresP(engine::Toggle* t) {
    if (!t) return;
    // In parallel the single wire stays visible as the first branch.
    kit::Show(ResistanceWire, true);
    kit::ShowAll(WireCombP, false);
    if (!t->isOn()) {
        Tick(t, false);
        if (!AnyOn(AllToggleP)) NumberP = 1;
        return;
    }
    Tick(t, true);
    TurnOff(AllToggleS, nullptr);
    NumberS = 0;
    TurnOff(AllToggleP, t);
    for (size_t i = 0; i < AllToggleP.size(); ++i)
        if (AllToggleP[i].get() == t) {
            // Choice 1 shows pieces 0 and 1 beside the single wire, which makes 3 wires and
            // NumberP = 3.
            for (size_t k = 0; k <= i && k < WireCombP.size(); ++k) kit::Show(WireCombP[k], true);
            NumberP = static_cast<int>(i) + 2;
        }
}

void AddWireinCiircut::SeriesConnection() {
    TurnOff(AllToggleP, nullptr);
    NumberP = 0;
}

void AddWireinCiircut::ParallelConnection() {
    TurnOff(AllToggleS, nullptr);
    NumberS = 0;
}

bool AddWireinCiircut::AnyOn(const std::vector<engine::Ref<engine::Toggle>>& toggles) const {
    for (auto& t : toggles)
        if (t && t->isOn()) return true;
    return false;
}

// Counts of 0 and 1 both mean that nothing is joined, so either gives 1.
int AddWireinCiircut::Joined() const {
    if (NumberS >= 2) return NumberS;
    if (NumberP >= 2) return NumberP;
    return 1;
}

}  // namespace CurrentElectricity
