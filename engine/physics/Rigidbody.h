#pragma once
// A body moved by the physics world: mass, velocities, forces, gravity, and freezing per axis.
// Its colliders are those on its object and on children without a body of their own.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btRigidBody;

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Bit flags; world axes.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool Has(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// Kept for scene data; the headless world does not interpolate and detects collisions discretely.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

class Rigidbody : public Component {
  public:
    float mass = 1;
    float drag = 0;  // linear damping per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;  // moved by its transform (or MovePosition), pushes others, feels nothing
    bool detectCollisions = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    float maxAngularVelocity = 7;  // radians per second

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(Vector3 w);
    float speed() const { return velocity().magnitude(); }

    // The pose of the body (its transform's world pose).
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);

    // In the object's local space. By default the volume-weighted centre of the solid colliders.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(Vector3 local);
    void ResetCenterOfMass() { centerOfMass_.reset(); }
    Vector3 worldCenterOfMass() const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddForce({x, y, z}, mode); }
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    // The velocity of a world point moving with the body.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    // A kinematic body travels to the pose during the next physics step (pushing what is in the way);
    // a dynamic one is placed there.
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    btRigidBody* body_ = nullptr;
    int registrySlot_ = -1;
    std::optional<Vector3> centerOfMass_;
    Vector3 autoCenterOfMass_;
    // State kept while the body has no physics object yet (before its first step).
    Vector3 velocity_, angularVelocity_;
    // Pending for the next step.
    Vector3 force_, torque_, impulse_, angularImpulse_, velocityChange_, angularVelocityChange_;
    Vector3 acceleration_, angularAcceleration_;
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
    bool sleepRequested_ = false;
    // Set by the pushes above, so a step reads the eight pending values only of a pushed body.
    bool pushPending_ = false;
};

}  // namespace engine
