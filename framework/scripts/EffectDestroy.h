#pragma once
// Removes its own object half a second after it first runs (spent particle effects).
#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace framework {

class EffectDestroy : public engine::Behaviour {
  public:
    void Start() override;

  private:
    engine::Routine DestroyLater();
};

}  // namespace framework
