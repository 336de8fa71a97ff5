#pragma once
// The splint on the magnesium ash.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class splintlermagneshium : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> asesh, ash1;
    void aseshoff();
};
