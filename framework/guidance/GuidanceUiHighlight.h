#pragma once
// The guidance's outline around a screen element: an outline at a distance from the element,
// pulsing in the engine's highlight colour, with an optional solid fill. The engine adds it to the
// element while the step is current and removes it when the step is cleared.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace framework {

class GuidanceUiHighlight : public engine::Behaviour {
  public:
    engine::Vector2 effectDistance{15, 15};
    float fillFactor = 0;  // 1 draws the element as a solid fill
    engine::Color effectColor{1, 1, 0, 0};
};

}  // namespace framework
