#pragma once
// Jiggles its body with a random push of size `speed` every frame (in its own axes) until it
// enters a trigger tagged "Triggered", which stops it.
#include <random>

#include "engine/core/Behaviour.h"

namespace engine {
class Rigidbody;
}

namespace framework {

class MovementController : public engine::Behaviour {
  public:
    float speed = 0;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

  private:
    engine::Ref<engine::Rigidbody> body_;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace framework
