#pragma once
// The liquid-nitrogen flask's animation events: the vapour, the freezing water and the cap.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
}  // namespace engine

class Nitrogen_LiquidController : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> niitrogas, beakerparticle;
    engine::Ref<engine::Animator> liquidanimator;
    engine::Ref<engine::Animator> cap;
    void Start() override;
    void gasOn();
    void capdown();
    void capup();
};
