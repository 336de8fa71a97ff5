#pragma once
// Sets a held object free: when an object tagged "Player" is hit by this moving body, that
// object's own ToggleKinematic body stops being kinematic and carries on with this body's velocity.
#include "engine/core/Behaviour.h"

namespace engine {
class Rigidbody;
}

namespace framework {

class ToggleKinematic : public engine::Behaviour {
  public:
    engine::Ref<engine::Rigidbody> rb;

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace framework
