#include "experiments/kit/motor/AssembledMotor.h"

#include <algorithm>

namespace kit {

namespace {
// Colliders that can touch the assembled motor: its two magnets, the battery and the base.
constexpr int kMotorColliders = 4;
}  // namespace

void AssembledMotor::OnDestroy() { motorIsFixed = false; }

void AssembledMotor::OnCollisionEnter(const engine::Collision&) {
    noOfColliders = std::min(noOfColliders + 1, kMotorColliders);
}

void AssembledMotor::OnCollisionStay(const engine::Collision&) {
    motorIsFixed = noOfColliders == kMotorColliders;
}

void AssembledMotor::OnCollisionExit(const engine::Collision&) {
    noOfColliders = std::max(noOfColliders - 1, 0);
    motorIsFixed = noOfColliders == kMotorColliders;
}

}  // namespace kit
