#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/motor/MotorProfile.h"

namespace engine {
class Animator;
}  // namespace engine

namespace kit {

// The coil's rotation, speed step and needle (MotorRotator).
class MotorRotor : public engine::Behaviour {
  public:
    MotorProfile settings;
    float speedM = 0;
    float coilRotationSpeed1 = 60, coilRotationSpeed2 = 120, coilRotationSpeed3 = 200,
          coilRotationSpeed4 = 300;
    engine::Ref<engine::GameObject> needleObject, coilObject, coilStartingRot;
    engine::Ref<engine::GameObject> motionArrowP, motionArrowClockWise, motionArrowAntiC;
    float needleZeroSpeed = 60, needleSpeed1 = 30, needleSpeed2 = 0, needleSpeed3 = -30, needleSpeed4 = -60;
    int speedStep = 1;
    // The hand of the motor rule: its bool "CurrentChanged" follows the current's sense.
    engine::Ref<engine::Animator> handAnimation;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void CoilRotationSpeedCalculation();
    void NeedleTo(float z);
};

}  // namespace kit
