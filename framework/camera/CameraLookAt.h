#pragma once
// Turns its object towards the main camera every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace framework {

class CameraLookAt : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> camera;

    void Start() override;
    void Update() override;
};

}  // namespace framework
