/*
 * Counts collision entries and exits, within 0 to 4, and sets a shared flag when the count is 4.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
struct Collision;
}  // namespace engine

namespace kit {

// MotorOperator: the colliders touching the motor.
class AssembledMotor : public engine::Behaviour {
  public:
    // Static, so it outlives one motor; OnDestroy clears it.
    static inline bool motorIsFixed = false;
    int noOfColliders = 0;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision&) override;
    void OnCollisionStay(const engine::Collision&) override;
    void OnCollisionExit(const engine::Collision&) override;
};

}  // namespace kit
