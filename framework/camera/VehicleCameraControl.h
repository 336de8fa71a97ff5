#pragma once
// A chase camera behind a car: follows its yaw (swinging round when it reverses fast) and height
// with damping, and widens its view with the car's speed.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Rigidbody;
}

namespace framework {

class VehicleCameraControl : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> playerCar;
    engine::Ref<engine::Rigidbody> playerRigid;
    float distance = 10;
    float height = 5;
    float defaultHeight = 0;
    float heightDamping = 2;
    float rotationDamping = 3;
    float defaultFOV = 60;
    float zoomMultiplier = 0.3f;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace framework
