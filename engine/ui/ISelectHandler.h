#pragma once
// Called when the element becomes the selected one (keyboard focus).
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class ISelectHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnSelect(PointerEventData& eventData) = 0;
};

}  // namespace engine
