#pragma once
// A heated beaker: its vapour rises for 3 s after the flame goes out.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class beaker2 : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> flameoff, Bubbleoff, vapouroff;
    void flameofff();
    void vapourOff();
};
