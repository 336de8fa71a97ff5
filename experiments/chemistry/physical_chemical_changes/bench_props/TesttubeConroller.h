#pragma once
// The gas bubbles of the baking-soda test tube and its cork.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Renderer;
}  // namespace engine

class TesttubeConroller : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> bubblesandpowder;
    engine::Ref<engine::Renderer> tubecork1;
    void testTubeBuublesOn();
    void reactionOff();
    void bubblesOff();
};
