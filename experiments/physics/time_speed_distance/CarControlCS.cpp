/*
 * Turns the driver's input into motor torque, brake torque and steering angle on the wheel
 * colliders, once per physics step. FixedUpdate reads the held buttons or the keyboard, hands the
 * values to Drive and measures the velocity afterwards, so the speed limit and the reversing test
 * work with the previous step's speed. While the body is kinematic nothing is driven, but the
 * meshes still follow and the speed is still measured.
 */
#include "experiments/physics/time_speed_distance/CarControlCS.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace TimeSpeedDistance {

namespace {
// Makes maxSpeed and maxReverseSpeed miles per hour: 10 m/s reads as about 22.4.
constexpr float kMilesPerHourPerMetrePerSecond = 2.2369363f;
}

// The order of the tests settles conflicts: reverse beats accelerate, and the brake beats both.
// Accelerate and reverse together give -0.5; with the brake added, throttle is 0.
DriveInput InputFromButtons(bool accelerate, bool brake, bool reverse, bool left, bool right) {
    DriveInput in;
    if (accelerate) in.throttle = 0.5f;
    if (reverse) in.throttle = -0.5f;
    in.brake = brake;
    if (brake) in.throttle = 0;
    if (left) in.steer = -1;
    if (right) in.steer = 1;  // evaluated last: right wins
    return in;
}

// The cut is sudden, with no fading near the limit: input 0.5 with maxTorque 1000 gives 500 just
// below it and 0 at it.
float MotorTorque(float input, float maxTorque, float currentSpeed, float limit) {
    return currentSpeed < limit ? input * maxTorque : 0.f;
}

engine::Rigidbody* CarControlCS::Body() { return GetComponent<engine::Rigidbody>(); }

void CarControlCS::Start() {
    if (engine::Rigidbody* rb = Body()) rb->SetCenterOfMass(centerOfGravity);
}

void CarControlCS::Drive(float input, float brakeTorque, float steerAngle) {
    const float torque = MotorTorque(input, maxTorque, currentSpeed, reversing ? maxReverseSpeed : maxSpeed);
    engine::WheelCollider* fl = wheels.wheelFL.get();
    engine::WheelCollider* fr = wheels.wheelFR.get();
    engine::WheelCollider* rl = wheels.wheelRL.get();
    engine::WheelCollider* rr = wheels.wheelRR.get();
    for (engine::WheelCollider* w : {fl, fr})
        if (w) w->steerAngle = steerAngle;
    // Each driven wheel gets the whole torque, so AWD applies it four times and the other types
    // twice. Undriven wheels are written as 0 because a collider keeps its last torque, which
    // matters if DriveTrain changes during the run.
    const bool front = DriveTrain != DriveType::RWD, rear = DriveTrain != DriveType::FWD;
    for (engine::WheelCollider* w : {fl, fr})
        if (w) w->motorTorque = front ? torque : 0;
    for (engine::WheelCollider* w : {rl, rr})
        if (w) w->motorTorque = rear ? torque : 0;
    for (engine::WheelCollider* w : {fl, fr, rl, rr})
        if (w) w->brakeTorque = brakeTorque;
    // An AWD car is judged by its rear left wheel, as an RWD one is.
    engine::WheelCollider* reference = DriveTrain == DriveType::FWD ? fl : rl;
    reversing = localCurrentSpeed.z < -0.1f && reference && std::fabs(reference->rpm()) < 10;
}

void CarControlCS::FixedUpdate() {
    engine::Rigidbody* rb = Body();
    if (!rb) return;
    // Picks up a centerOfGravity changed after Start.
    if (rb->centerOfMass() != centerOfGravity) rb->SetCenterOfMass(centerOfGravity);
    // The wheel meshes follow their colliders.
    auto follow = [](engine::WheelCollider* w, engine::Transform* mesh) {
        if (!w || !mesh) return;
        engine::Vector3 p;
        engine::Quaternion q;
        w->GetWorldPose(p, q);
        mesh->SetPosition(p);
        mesh->SetRotation(q);
    };
    follow(wheels.wheelFL.get(), tires.wheelFL.get());
    follow(wheels.wheelFR.get(), tires.wheelFR.get());
    // Wheels beyond the front pair have their meshes here, paired by index; entries without a
    // partner in the other list are left out.
    for (size_t i = 0; i < std::min(extraWheels.size(), extraWheelObjects.size()); ++i)
        follow(extraWheels[i].get(), extraWheelObjects[i] ? extraWheelObjects[i]->transform() : nullptr);
    if (!rb->isKinematic) {
        if (mobileInput) {
            // The held buttons drive on every step: letting go lets the car coast.
            const DriveInput in = InputFromButtons(AccelerateController::Held(), BrakeController::Held(),
                                                   ReverseController::Held(), LeftController::Held(),
                                                   RightController::Held());
            throttleInput = in.throttle;
            steerInput = in.steer;
            Drive(throttleInput, in.brake ? handBrakeTorque : 0, maxSteer * static_cast<float>(steerInput));
        } else {
            // The axis reaches 1 where the buttons stop at 0.5, so the keyboard can ask for twice
            // the torque.
            Drive(engine::Input::GetAxis("Vertical"), engine::Input::GetButton("Jump") ? handBrakeTorque : 0,
                  maxSteer * engine::Input::GetAxis("Horizontal"));
        }
    }
    const engine::Vector3 v = rb->velocity();
    // A magnitude has no sign, so backing at 5 m/s reads about 11.2; the direction is kept in
    // localCurrentSpeed, which stays in metres per second.
    currentSpeed = v.magnitude() * kMilesPerHourPerMetrePerSecond;
    localCurrentSpeed = transform()->InverseTransformDirection(v);
}

}  // namespace TimeSpeedDistance
