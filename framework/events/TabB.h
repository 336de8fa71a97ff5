#pragma once
// A sample activity that reports the last picked object when enabled.
#include "engine/core/Behaviour.h"
#include "framework/events/ActivityInterface.h"

namespace framework {

class TabB : public engine::Behaviour, public ActivityInterface {
  public:
    void Enable() override;
    void Disable() override;
};

}  // namespace framework
