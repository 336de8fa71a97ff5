#include "experiments/physics/momentum/CarControl.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "experiments/physics/momentum/Physics_Handler.h"
#include "experiments/physics/momentum/UIHandler.h"

namespace Momentum {

void CarControl::Start() {
    m_UIHandler = UIHandler::instance;
    m_Physics_Handler = Physics_Handler::instance;
    m_rigidbody = GetComponent<engine::Rigidbody>();
    m_AudioSource = GetComponent<engine::AudioSource>();
    if (m_rigidbody) m_rigidbody->SetCenterOfMass(centerOfMass);
    InitPos = transform()->position();
}

void CarControl::Update() {
    if (!driveable) return;
    // A whole number of turns a second, in steps of 60 (a crawl turns once a second).
    const float turns = static_cast<float>(TruckRPM / 60);
    for (engine::Transform* w : {frontLeftWheelMesh.get(), frontRightWheelMesh.get(), rearLeftWheelMesh.get(),
                                 rearRightWheelMesh.get()})
        if (w) w->Rotate(engine::Vector3{0, 1, 0}, engine::Time::deltaTime * turns * 360);  // about the axle
    driveable = velocity != 0;
    SetRigidboy_Velocity();
}

void CarControl::FixedUpdate() {
    if (!driveable) return;
    torquePower = maxTorque;
    SetMotors(torquePower);
}

void CarControl::SetMotors(float torque) {
    if (wheelRL) wheelRL->motorTorque = torque;
    if (wheelRR) wheelRR->motorTorque = torque;
}

void CarControl::Stop() {
    if (m_rigidbody) m_rigidbody->SetVelocity({0, 0, 0});
    velocity = 0;
    driveable = false;
}

void CarControl::OnCollisionEnter(const engine::Collision& c) {
    Physics_Handler* physics = m_Physics_Handler.get();
    const bool started = physics && physics->m_bStarted;
    if (c.gameObject && c.gameObject->name == "END") {
        Stop();
        if (started && !physics->m_bCarsCollided) atWall_ = true;
    }
    // The collision is the cars' first touch of each other: a car sent back into its end wall
    // stops there, and the other car, untouched, keeps its own velocity.
    if (!started || physics->m_bCarsCollided) return;
    CarControl* other = c.gameObject ? c.gameObject->GetComponent<CarControl>() : nullptr;
    if (!other) return;
    // A car caught up with at its wall is no longer the car the run was worked out for: the two
    // stop together there, with no readings after (they read as if the two met under way).
    if (atWall_ || other->AtWall()) {
        Stop();
        return;
    }
    physics->m_bCarsCollided = true;
    engine::Log::Info("Momentum: " + gameObject()->name + " collided with " +
                      (c.gameObject ? c.gameObject->name : std::string("?")));
    TruckRPM = SpinRate(m_fAfterVelocity);
    physics->CarsCollided();
    driveable = velocity != 0;
}

void CarControl::StartVehicle() {
    TruckRPM = SpinRate(m_fBeforeVelocity);
    velocity = m_fBeforeVelocity;
    if (m_rigidbody) m_rigidbody->mass = m_fMass;
    driveable = m_fBeforeVelocity != 0;
}

void CarControl::Reset() {
    atWall_ = false;
    SetMotors(0);
    torquePower = 0;
    velocity = 0;
    driveable = false;
    if (m_rigidbody) {
        m_rigidbody->SetVelocity({0, 0, 0});
        m_rigidbody->isKinematic = true;
        m_rigidbody->SetPosition(InitPos);
        m_rigidbody->SetCenterOfMass(centerOfMass);
    }
    transform()->SetPosition(InitPos);
    if (m_Physics_Handler) m_Physics_Handler->m_bCarsCollided = false;
}

void CarControl::SetRigidboy_Velocity() {
    if (m_rigidbody && !m_rigidbody->isKinematic) m_rigidbody->SetVelocity({velocity, 0, 0});
}

}  // namespace Momentum
