#pragma once
// The tea bag: the water takes the tea's colour over one second.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace engine {
class Renderer;
}  // namespace engine

class deeperController : public engine::Behaviour {
  public:
    engine::Ref<engine::Renderer> teacolor;
    void watercolorChange();
    engine::Routine changecolortea();
};
