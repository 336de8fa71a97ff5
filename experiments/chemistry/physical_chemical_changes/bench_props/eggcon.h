#pragma once
// Shows the egg.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class eggcon : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> egg;
    void eggon();
};
