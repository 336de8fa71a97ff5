#pragma once
// Turns its object towards another after every frame's updates.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace framework {

class LookAtObject : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> LookAt;

    void LateUpdate() override;
};

}  // namespace framework
