#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/motor/MotorProfile.h"

namespace kit {

// The spare needle of the speed meter (CoilSpeedometer).
class CoilSpeedometer : public engine::Behaviour {
  public:
    float minAngle = 60, maxAngle = -60, sped = 50;
    void RotateNeedle(float speed, float minA, float maxA);
};

}  // namespace kit
