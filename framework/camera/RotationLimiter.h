#pragma once
// Keeps its object's roll within [minAngle, maxAngle] once it leaves the 0..90 quadrant.
#include "engine/core/Behaviour.h"

namespace framework {

class RotationLimiter : public engine::Behaviour {
  public:
    float curangle = 0;
    float maxAngle = 90;
    float minAngle = 0;
    float ClampAround = 0;  // not used
    float newangle = 0;

    void Update() override;
};

}  // namespace framework
