#pragma once
// Called on the element under the pointer when a drag is released over it.
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class IDropHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace engine
