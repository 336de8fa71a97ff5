/*
 * Sets the needle's z angle from a speed held between two limits, which are sorted first because
 * std::clamp needs the lower bound first.
 */
#include "experiments/kit/motor/CoilSpeedometer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "experiments/kit/motor/MotorParts.h"

namespace kit {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using namespace motor;

void CoilSpeedometer::RotateNeedle(float speed, float minA, float maxA) {
    const float lo = std::min(minA, maxA), hi = std::max(minA, maxA);
    transform()->SetLocalEulerAngles({0, 0, std::clamp(speed, lo, hi)});
}

}  // namespace kit
