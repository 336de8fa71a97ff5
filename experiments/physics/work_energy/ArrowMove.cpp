/*
 * Keeps a marker level with the car in depth until braking, then leaves it in place and lengthens
 * it by the distance covered since. LateUpdate picks the target that Update reads in the next
 * frame.
 */
#include "experiments/physics/work_energy/ArrowMove.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "experiments/physics/work_energy/CarController.h"
#include "experiments/physics/work_energy/HighwayController.h"

namespace Work_Power_And_Energy {

void ArrowMove::rr() { transform()->localScale = engine::Vector3(5, 5, 5); }

void ArrowMove::Update() {
    if (!target) return;
    float z = target->transform()->position().z;
    if (CarController::instance && CarController::instance->braked) {
        // The first braked frame stores the starting depth once. With 40 stored and the car now at
        // 28, offset is 12 and the y scale 18.
        if (!donce) {
            donce = true;
            x = z;
        }
        offset = std::fabs(z - x);
        transform()->localScale.y = offset + 6;
    } else {
        transform()->localPosition.z = z + b;
    }
}

void ArrowMove::LateUpdate() {
    if (HighwayController::instance) target = HighwayController::instance->targettt;
}

}  // namespace Work_Power_And_Energy
