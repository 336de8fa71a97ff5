#pragma once
// Called when the pointer comes over the element or one of its children.
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerEnterHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace engine
