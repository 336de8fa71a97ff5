#pragma once
// Called when a press and its release are over the same element.
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerClickHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
