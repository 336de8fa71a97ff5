#pragma once
// Called when the pointer leaves the element and its children.
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerExitHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
