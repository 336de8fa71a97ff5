#pragma once
// Keeps its object level with the target along x; y and z stay.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace framework {

class CamFollow : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> target;
    float smoothSpeed = 0.25f;  // not used
    engine::Vector3 offset;     // not used

    void LateUpdate() override;
};

}  // namespace framework
