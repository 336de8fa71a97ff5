#pragma once
// A micro-organism model that wanders on the bench (a module's Random_Move): it moves along its
// own axes in one of the eight directions of the plane and picks a new one every repeatAfterSec
// seconds and whenever it touches an object tagged "wall" (turning back if the draw points on into
// the wall); a draw of no direction reverses it.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
}

namespace kit {

class Wanderer : public engine::Behaviour {
  public:
    engine::Vector3 dir;
    float speed = 1;
    float repeatAfterSec = 2;
    bool isMoving = false;
    engine::Vector3 prevPos;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnCollisionStay(const engine::Collision& c) override;
    void ChangeDir();
    void Move();
    // The two draws of a direction change, each from {-1, 0, 1} (a test replaces them).
    std::function<int()> draw;

  private:
    engine::Ref<engine::Rigidbody> rb_;
    void TurnFromWall(const engine::Collision& c);
};

}  // namespace kit
