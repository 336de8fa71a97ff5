/*
 * Ball collider whose radius is stored unscaled; Shape() applies the scale.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;
    ColliderShape Shape() const override;
};

}  // namespace engine
