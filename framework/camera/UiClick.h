#pragma once
// Hides its own object on any press of the left mouse button.
#include "engine/core/Behaviour.h"

namespace framework {

class UiClick : public engine::Behaviour {
  public:
    void Update() override;
};

}  // namespace framework
