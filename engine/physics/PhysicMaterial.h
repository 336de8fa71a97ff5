#pragma once
// Surface properties of a collider: friction and bounce, and how two surfaces' values combine.
#include "engine/core/Asset.h"

namespace engine {

enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

class PhysicMaterial : public Asset {
  public:
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    // The combined value of a pair: the stronger mode of the two wins (Maximum > Multiply > Minimum >
    // Average), as a surface marked "maximum" should not be averaged away by its partner.
    static float Combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb);
};

}  // namespace engine
