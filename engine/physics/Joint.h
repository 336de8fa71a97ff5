#pragma once
// A link between the body on this object and `connectedBody` (or the world when none is set).
// Anchors and axes are in this object's local space.
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class btTypedConstraint;

namespace engine {

class Rigidbody;

class Joint : public Component {
  public:
    Ref<Rigidbody> connectedBody;
    Vector3 anchor;
    Vector3 axis{1, 0, 0};
    bool autoConfigureConnectedAnchor = true;
    Vector3 connectedAnchor;  // in the connected body's space (world space without one)
    bool enableCollision = false;
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    friend class PhysicsWorld;
    // Made by the world once both bodies exist; null when the joint is applied as forces.
    virtual btTypedConstraint* MakeConstraint(class PhysicsWorld& world) { return nullptr; }
    // Forces applied before each step (springs); after the step, readings.
    virtual void BeforeStep(PhysicsWorld&, float) {}
    virtual void AfterStep(PhysicsWorld&, float) {}
    btTypedConstraint* constraint_ = nullptr;
    int registrySlot_ = -1;
    const void* builtFor_[2] = {nullptr, nullptr};  // the bodies the constraint was made for
};

}  // namespace engine
