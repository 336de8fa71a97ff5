#pragma once
// Called when the scroll wheel turns over the element.
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class IScrollHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
