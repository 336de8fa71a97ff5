/*
 * Enforces the group's rule by turning toggles off through Toggle::Set. No member list is kept:
 * each query searches the current world, so a toggle joins or leaves through its `group` field or
 * by being enabled or disabled, and without a world the group is empty.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/World.h"
#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    World* w = World::CurrentOrNull();
    if (!w) return out;
    w->ForEachObject(
        [&](GameObject* go) {
            for (Toggle* t : go->GetComponents<Toggle>())
                if (t->group.get() == this && t->isActiveAndEnabled()) out.push_back(t);
        },
        false);
    return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

bool ToggleGroup::AnyOtherTogglesOn(const Toggle* except) const {
    for (Toggle* t : ActiveToggles())
        if (t != except) return true;
    return false;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool saved = allowSwitchOff;
    // Toggle::Set refuses to turn off the last toggle while this is false, so it is lifted for the
    // loop and then put back.
    allowSwitchOff = true;
    for (Toggle* t : Toggles()) t->Set(false, sendCallback);
    allowSwitchOff = saved;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    bool saved = allowSwitchOff;
    allowSwitchOff = true;  // turning the others off must not be refused
    for (Toggle* t : Toggles())
        if (t != toggle) t->Set(false, sendCallback);
    allowSwitchOff = saved;
}

// With three toggles on, the first one found stays on and the other two go off with callbacks.
// With none on, the first toggle is turned on unless the group may be empty.
void ToggleGroup::EnsureValidState() {
    auto all = Toggles();
    if (all.empty()) return;
    Toggle* first = GetFirstActiveToggle();
    if (!first && !allowSwitchOff) {
        all.front()->set_isOn(true);
        return;
    }
    if (first) NotifyToggleOn(first, true);
}

}  // namespace engine
