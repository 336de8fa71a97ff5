#pragma once
// Scatters a model at its first frame: a small random step in x and z from where the scene put it,
// with its local height set to 0.
#include "engine/core/Behaviour.h"

namespace kit {

class MoveOffset : public engine::Behaviour {
  public:
    void Start() override;
};

}  // namespace kit
