#pragma once
// Clips the elements below it to its box: the pointer hits them only inside it.
#include "engine/core/Behaviour.h"

namespace engine {

class Mask : public Behaviour {
  public:
    bool showMaskGraphic = true;
};

}  // namespace engine
