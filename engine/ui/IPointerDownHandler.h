#pragma once
// Called when a press begins over the element.
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerDownHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
