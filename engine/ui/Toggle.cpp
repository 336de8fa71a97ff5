/*
 * Changes a toggle's state and keeps its group in step; clicks and both setters go through Set.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* g) {
    group = Ref<ToggleGroup>(g);
    // A toggle that joins while on turns the group's others off.
    if (g && isOn_ && isActiveAndEnabled()) g->NotifyToggleOn(this, true);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group.get();
    bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    // The last toggle on in a group that must keep one on stays on.
    if (!on && grouped && !g->allowSwitchOff && !g->AnyOtherTogglesOn(this)) return;
    // Stored before the group is told, so callbacks of the toggles being turned off already see
    // this one on.
    isOn_ = on;
    if (on && grouped) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    set_isOn(!isOn_);
}

}  // namespace engine
