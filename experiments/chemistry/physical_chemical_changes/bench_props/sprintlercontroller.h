#pragma once
// The stirring rod of the crystallisation bench: powder, solution and crystal colour.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Renderer;
}  // namespace engine

class sprintlercontroller : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> splinter, beaker1powder;
    engine::Ref<engine::Renderer> crystal;
    engine::Ref<engine::GameObject> powder, powder1, beakercolorchange;
    void repeteSplintr();
    void spoonmovebeaker1powderoff();
    void firstcolorchange();
    void firstcolor();
};
