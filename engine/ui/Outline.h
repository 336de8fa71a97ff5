#pragma once
// A shadow in the outline style: copies of the graphic on all four sides.
#include "engine/ui/Shadow.h"

namespace engine {

class Outline : public Shadow {
  public:
    Outline() { style = Style::Outline; }
};

}  // namespace engine
