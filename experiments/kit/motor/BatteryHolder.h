/*
 * Declares the holder that keeps the battery's connected state and the arrow groups shown while it
 * is seated.
 */
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/motor/MotorProfile.h"

namespace engine {
class Collider;
}  // namespace engine

namespace kit {

// The battery's holder: the circuit closed (BatteryMoveMotor).
class BatteryHolder : public engine::Behaviour {
  public:
    MotorProfile settings;
    // Set and cleared by the trigger entry and exit; the coil turns only while it is true.
    bool isBatteryConnected = false;
    engine::Ref<engine::GameObject> batteryModel, setBatteryPos_2, currentArrowP, smallCoilArrowP,
        largeCoilArrowP;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    engine::GameObject* SelectedCoilArrows() const;
};

}  // namespace kit
