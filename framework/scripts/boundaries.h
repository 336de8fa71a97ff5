#pragma once
// The x and y ranges an object may move within (minimum, maximum), for the scripts that read them.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace framework {

class boundaries : public engine::Behaviour {
  public:
    engine::Vector2 x_minMax;
    engine::Vector2 y_minMax;
};

}  // namespace framework
