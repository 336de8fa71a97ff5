#pragma once
// An on/off control, alone or one of a group where at most one is on. Clicking flips it;
// set_isOn notifies onValueChanged when the value changes, SetIsOnWithoutNotify does not.
#include "engine/events/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    enum class ToggleTransition { None, Fade };

    Ref<ToggleGroup> group;
    // The check mark, shown while the toggle is on.
    Ref<Graphic> graphic;
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void set_isOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& eventData) override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    bool isOn_ = false;
};

}  // namespace engine
