#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2;   // end to end, caps included
    int direction = 1;  // 0 x, 1 y, 2 z
    ColliderShape Shape() const override;
};

}  // namespace engine
