#pragma once
// An event of the tyre's ride clips (a lab's animationTriggerMethods): turns the ride's own camera
// to its right view.
#include <string>

#include "engine/core/Behaviour.h"

namespace kit::gaslaw {

class RideCameraHook : public engine::Behaviour {
  public:
    std::string bus;
    void freezerotationofcamera_Gaslaw();
};

}  // namespace kit::gaslaw
