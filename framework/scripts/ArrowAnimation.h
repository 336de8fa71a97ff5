#pragma once
// A pulsing arrow: its uniform scale grows from 0 and then swings between about 1 and 1.51.
#include "engine/core/Behaviour.h"

namespace framework {

class ArrowAnimation : public engine::Behaviour {
  public:
    bool isIncrease = false;
    float scaleValue = 0;

    void Start() override;
    void Update() override;
};

}  // namespace framework
