#pragma once
// Moves its object in a straight line to `targetPos` over `timeDuration` seconds once `move` is
// set. The time counts from the object's first frame, so a late `move` starts part of the way.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace framework {

class LerpTest : public engine::Behaviour {
  public:
    engine::Vector3 targetPos;
    bool move = false;
    float timeDuration = 2;
    float currentTime = 0;
    engine::Vector3 startPos;

    void Start() override;
    void Update() override;
};

}  // namespace framework
