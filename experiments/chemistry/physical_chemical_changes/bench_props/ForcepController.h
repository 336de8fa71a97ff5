#pragma once
// Hides the egg held above the burner.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class ForcepController : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> egguperburnerr;
    void egguperburner();
};
