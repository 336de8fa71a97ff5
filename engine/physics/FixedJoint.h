#pragma once
// Holds the body at its pose relative to the connected body (or the world).
#include "engine/physics/Joint.h"

namespace engine {

class FixedJoint : public Joint {
  protected:
    btTypedConstraint* MakeConstraint(PhysicsWorld& world) override;
};

}  // namespace engine
