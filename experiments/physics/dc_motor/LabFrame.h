#pragma once
// The DC motor bench's frame: the kit's motor family under the names its scene uses, with the
// kit's default profile (this bench is the family's first copy), the start panel and the camera.
#include "experiments/kit/motor/MotorFrame.h"

namespace DCMotor {

struct Lab {
    static constexpr const char* kName = "DCMotor";
    static kit::MotorProfile Settings() { return {}; }
};

using Motor = kit::MotorFrame<Lab>;

}  // namespace DCMotor
