#pragma once
// Called when a drag of the element ends (the press is released).
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class IEndDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
