#pragma once
// A force (and a force in the body's own axes) applied to the object's rigid body on every physics
// step: a body that falls under a gravity of its own (the Moon's, Mars') or drifts.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class ConstantForce : public Behaviour {
  public:
    Vector3 force, relativeForce;
    void FixedUpdate() override;
};

}  // namespace engine
