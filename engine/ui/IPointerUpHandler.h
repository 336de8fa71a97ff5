#pragma once
// Called on the element that took the press when it is released, wherever the pointer is.
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerUpHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
