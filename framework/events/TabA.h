#pragma once
// A sample activity: on a press of "Fire1" it notes the name of the object at the centre of the
// main camera's view in the process-wide Model.
#include "engine/core/Behaviour.h"
#include "framework/events/ActivityInterface.h"

namespace framework {

class TabA : public engine::Behaviour, public ActivityInterface {
  public:
    void Update() override;
    void Enable() override;
    void Disable() override;
};

}  // namespace framework
