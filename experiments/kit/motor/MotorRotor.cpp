/*
 * Turns the coil on each physics step while the battery is connected, and keeps speed, needle and
 * label delay in line with the chosen battery, coil and magnets. FixedUpdate turns the coil by the
 * speed left from the step before and then refreshes that speed, so a change of field acts one
 * step later. The screen's coil, battery and magnet picks also call CoilRotationSpeedCalculation,
 * after setting the flags it reads.
 */
#include "experiments/kit/motor/MotorRotor.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/motor/CoilSides.h"
#include "experiments/kit/motor/MotorMagnets.h"
#include "experiments/kit/motor/MotorParts.h"
#include "experiments/kit/motor/MotorRules.h"
#include "experiments/kit/motor/MotorScreen.h"

namespace kit {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using namespace motor;

void MotorRotor::Awake() { Claim(Motor().rotor, this); }
void MotorRotor::OnDestroy() { Release(Motor().rotor, this); }
void MotorRotor::Start() {
    speedM = coilRotationSpeed1;
    if (Motor().sides) Motor().sides->invokeDelay = 1;
}

void MotorRotor::NeedleTo(float z) {
    if (needleObject) engine::DOLocalRotate(needleObject->transform(), {0, 0, z}, 1);
}

void MotorRotor::FixedUpdate() {
    if (!Connected()) {
        NeedleTo(needleZeroSpeed);
        return;
    }
    const bool turned = Magnets() && Magnets()->magnetrotationChanged;
    // Reversing the current and turning the magnets each flip the sense, so both together cancel:
    // true != true gives false, the same -1 about z as with neither.
    const bool clockwise = Reversed() != turned;
    if (handAnimation) handAnimation->SetBool("CurrentChanged", Reversed());
    transform()->Rotate(Vector3{0, 0, clockwise ? 1.f : -1.f}, speedM * engine::Time::fixedDeltaTime);
    if (settings.motionArrows) {
        Show(motionArrowClockWise, clockwise);
        Show(motionArrowAntiC, !clockwise);
    }
    if (InRange())
        CoilRotationSpeedCalculation();
    else
        speedM = 0;
}

void MotorRotor::CoilRotationSpeedCalculation() {
    if (!Connected() || !Screen()) return;
    const MotorScreen& s = *Screen();
    speedStep = MotorSpeedStep(s.twelveVoltB, s.isLargeCoilS, Magnets() && Magnets()->isLargeMagnetS);
    const float speeds[] = {coilRotationSpeed1, coilRotationSpeed2, coilRotationSpeed3, coilRotationSpeed4};
    const float needles[] = {needleSpeed1, needleSpeed2, needleSpeed3, needleSpeed4};
    // The step runs from 1 to 4, hence the minus one: 12 V and the large coil with small magnets
    // make step 3, index 2, which by default is speed 200 and needle -30.
    speedM = speeds[speedStep - 1];
    if (settings.halfTurnLabels && Motor().sides) Motor().sides->invokeDelay = LabelDelayOf(speedStep);
    NeedleTo(needles[speedStep - 1]);
}

}  // namespace kit
