#pragma once
// Per-element layout settings; with ignoreLayout on, a layout group above leaves this element
// where it is and keeps no room for it.
#include "engine/core/Behaviour.h"

namespace engine {

class LayoutElement : public Behaviour {
  public:
    bool ignoreLayout = false;
};

}  // namespace engine
