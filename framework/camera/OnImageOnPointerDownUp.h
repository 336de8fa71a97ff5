#pragma once
// Fires scene events when a pointer presses and releases its control. A locked control (its own
// button not interactable, or a canvas group above it not letting the pointer in) answers no
// press; a release answers only the press that fired, so a control locked while it is held still
// lets go and one freed while it is held does not let go of a press it never heard.
#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace framework {

class OnImageOnPointerDownUp : public engine::Behaviour,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
  public:
    engine::Event<> onPointerDownEvent;
    engine::Event<> onPointerUpEvent;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // The control takes presses now.
    bool Free() const;

  private:
    bool held_ = false;
};

}  // namespace framework
