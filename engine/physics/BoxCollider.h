/*
 * A box-shaped Collider whose size starts as a unit cube.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vector3 size = Vector3::one();
    ColliderShape Shape() const override;
};

}  // namespace engine
