#pragma once
// What a topic or an example of this browser tells the guided tour: the step its button ends, and
// the tour's "next" button that presses it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace MO2 {

struct TourSlot {
    virtual ~TourSlot() = default;
    std::string tourStep;
    engine::Ref<engine::Button> tourNext;
};

}  // namespace MO2
