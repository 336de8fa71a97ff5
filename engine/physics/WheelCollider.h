#pragma once
// A wheel on a suspension, attached to the car's rigid body: a ray cast down the suspension each
// physics step gives the ground contact; the spring holds the body up, the tyre grips the ground up to
// the road's friction (its physics material) and the motor and brake torques turn the wheel.
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace engine {

struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;  // scales the grip
};

struct JointSpring {
    float spring = 0;
    float damper = 0;
    float targetPosition = 0;
};

struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    float force = 0;  // suspension force, N
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    Ref<Collider> collider;
};

class WheelCollider : public Collider {
  public:
    float radius = 0.5f;
    float suspensionDistance = 0.3f;
    float mass = 20;
    float wheelDampingRate = 0.25f;
    float forceAppPointDistance = 0;
    JointSpring suspensionSpring{35000, 4500, 0.5f};
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f, 1};
    float motorTorque = 0;  // N·m, positive drives forward
    float brakeTorque = 0;  // N·m, always resists the spin
    float steerAngle = 0;   // degrees about the body's up axis

    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    float sprungMass() const { return sprungMass_; }
    // The wheel centre on its suspension and its rotation (steer and spin).
    void GetWorldPose(Vector3& pos, Quaternion& rot) const;
    bool GetGroundHit(WheelHit& hit) const;

    // No solid shape of its own: the body rests on the wheel's suspension.
    ColliderShape Shape() const override { return {}; }

  private:
    friend class PhysicsWorld;
    float omega_ = 0;  // spin, radians per second
    float rpm_ = 0;
    float spinAngle_ = 0;  // degrees
    float compression_ = 0;
    bool grounded_ = false;
    float sprungMass_ = 0;
    WheelHit hit_;
};

}  // namespace engine
