#pragma once
// Slides its object along x to 1700 over 2 s at constant speed, in whole units, again and again.
#include "engine/core/Behaviour.h"

namespace framework {

class AnimateArrow : public engine::Behaviour {
  public:
    static constexpr float kEndX = 1700;
    static constexpr float kDuration = 2;

    void Start() override;
};

}  // namespace framework
