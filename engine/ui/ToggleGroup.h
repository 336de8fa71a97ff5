#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff). Its toggles are the
// active, enabled toggles whose `group` is this one.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
  public:
    bool allowSwitchOff = false;

    std::vector<Toggle*> Toggles() const;
    std::vector<Toggle*> ActiveToggles() const;  // those that are on
    Toggle* GetFirstActiveToggle() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns the group's other toggles off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyOtherTogglesOn(const Toggle* except) const;
    // On the first frame: one toggle on when the group needs one, and never more than one.
    void EnsureValidState();
    void Start() override { EnsureValidState(); }
};

}  // namespace engine
