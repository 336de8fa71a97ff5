#pragma once
// Breaks the boiled egg.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
}  // namespace engine

class spooncontroller : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Animator>> brokeneggparts;
    void brokenboilegg();
};
