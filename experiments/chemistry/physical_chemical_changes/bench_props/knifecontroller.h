#pragma once
// Cuts the boiled egg.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
}  // namespace engine

class knifecontroller : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> whiteegg;
    void cutegg();
};
