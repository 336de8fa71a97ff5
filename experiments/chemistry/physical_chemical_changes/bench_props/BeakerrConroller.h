#pragma once
// The egg pot's water.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class BeakerrConroller : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> potwater;
    void potwaterenable();
};
