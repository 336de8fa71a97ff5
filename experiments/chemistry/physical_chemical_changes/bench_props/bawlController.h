#pragma once
// The crystallisation beaker filled in two stages; its flame goes out.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class bawlController : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> beaker3water, flame;
    void Addwaterlevelupbeaker3();
    void Addwaterlevelupbeaker3more();
    void flameOff();
};
