#pragma once
// Turns the body about `axis` through `anchor`, with an optional motor, limits and spring.
#include "engine/physics/Joint.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

struct JointMotor {
    float targetVelocity = 0;  // degrees per second
    float force = 0;           // largest torque, N·m
    bool freeSpin = false;
};

struct JointLimits {
    float min = 0;  // degrees
    float max = 0;
    float bounciness = 0;
};

class HingeJoint : public Joint {
  public:
    bool useMotor = false;
    JointMotor motor;
    bool useLimits = false;
    JointLimits limits;
    bool useSpring = false;
    JointSpring spring;  // targetPosition in degrees

    float angle() const { return angle_; }        // degrees from the pose at creation
    float velocity() const { return velocity_; }  // degrees per second

  protected:
    btTypedConstraint* MakeConstraint(PhysicsWorld& world) override;
    void BeforeStep(PhysicsWorld& world, float dt) override;
    void AfterStep(PhysicsWorld& world, float dt) override;

  private:
    float angle_ = 0, velocity_ = 0;
    float zeroAngle_ = 0;  // Bullet's angle at creation, in radians
};

}  // namespace engine
