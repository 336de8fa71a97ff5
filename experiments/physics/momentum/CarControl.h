#pragma once
// One car: driven at its `velocity` along the track while `driveable`, its wheels spinning at its
// spin rate and its rear wheels' motors on; the first touch after a start is the collision (a wall
// named "END" stops the car); reset puts it back where it stood, held still.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/momentum/LabFrame.h"

namespace engine {
class AudioSource;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace Momentum {

class Physics_Handler;
class UIHandler;

class CarControl : public Lab::Thin<CarControl, engine::Behaviour, "CarControl"> {
  public:
    engine::Vector3 centerOfMass{0, 0, 0};
    float maxTorque = 20, torquePower = 0;
    engine::Ref<UIHandler> m_UIHandler;
    engine::Ref<Physics_Handler> m_Physics_Handler;
    bool driveable = false;
    engine::Ref<engine::Transform> frontLeftWheelMesh, frontRightWheelMesh, rearLeftWheelMesh, rearRightWheelMesh;
    engine::Ref<engine::WheelCollider> wheelFL, wheelFR, wheelRL, wheelRR;
    engine::Ref<engine::Rigidbody> m_rigidbody;
    engine::Ref<engine::AudioSource> m_AudioSource;
    float m_fMass = 0, m_fBeforeVelocity = 0, m_BeforeMomentum = 0, m_fBeforeKinetic = 0, m_fAfterVelocity = 0,
          m_fAfterMomentum = 0, m_fAfterKinetic = 0;
    engine::Vector3 InitPos;
    int TruckRPM = 0;
    float velocity = 0;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& c) override;

    void StartVehicle();
    void Reset();
    void SetRigidboy_Velocity();
    void SetMotors(float torque);
    // Stopped by its end wall in this run (before the cars met).
    bool AtWall() const { return atWall_; }

  private:
    bool atWall_ = false;
    void Stop();
};

}  // namespace Momentum
