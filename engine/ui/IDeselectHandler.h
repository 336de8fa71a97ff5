#pragma once
// Called when the element stops being the selected one.
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class IDeselectHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnDeselect(PointerEventData& eventData) = 0;
};

}  // namespace engine
