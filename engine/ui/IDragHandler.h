#pragma once
// Called every frame the pointer moves while the element is dragged.
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class IDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
