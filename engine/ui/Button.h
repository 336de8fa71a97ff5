#pragma once
// A push button: a press and release over it (or Press) calls onClick while it is interactable.
#include "engine/events/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<> onClick;

    // Clicks the button from code: onClick runs when it is active and interactable.
    void Press();
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
