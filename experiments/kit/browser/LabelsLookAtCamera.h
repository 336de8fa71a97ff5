#pragma once
// Keeps 3D labels turned towards a target (the camera) about the vertical axis only, easing
// towards the facing direction on every physics step at `rotSpeed`.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace kit {

class LabelsLookAtCamera : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> target;
    std::vector<engine::Ref<engine::Transform>> allLbls;
    float rotSpeed = 2;
    engine::Vector3 lookPos;

    void FixedUpdate() override;
};

}  // namespace kit
