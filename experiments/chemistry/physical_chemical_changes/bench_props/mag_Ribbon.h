#pragma once
// The magnesium ribbon and its burnt pieces.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class mag_Ribbon : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> ribbon;
    engine::Ref<engine::GameObject> magneshiumribbun;
    void ribbonon();
    void magneshiummribbinoff();
};
