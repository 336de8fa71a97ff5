#pragma once
// Keeps its grid's cells square, half as wide as its own screen box, so two fit in each row.
#include "engine/core/Behaviour.h"

namespace framework {

class ResizeCell : public engine::Behaviour {
  public:
    void Update() override;
};

}  // namespace framework
