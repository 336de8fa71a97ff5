#pragma once
// Called once when a press over the element has moved past the drag threshold.
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class IBeginDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
