#pragma once
// Marks a canvas as hit by the pointer. Headless, every enabled canvas is hit-tested; a disabled
// raycaster on a canvas takes that canvas out of pointer hits.
#include "engine/core/Behaviour.h"

namespace engine {

class GraphicRaycaster : public Behaviour {
  public:
    bool ignoreReversedGraphics = true;
};

}  // namespace engine
