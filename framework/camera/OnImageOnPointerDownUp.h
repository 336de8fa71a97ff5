#pragma once
// Fires scene events when a pointer presses and releases its control.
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
};

}  // namespace framework
