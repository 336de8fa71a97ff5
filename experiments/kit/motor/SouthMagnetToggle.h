#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit {

// SouthMagnetMove: a press moves the south magnet out (1 s), the next back.
class SouthMagnetToggle : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> southMagnet, southMagnetStartPos, southMagnetChangePos;
    bool isSouthMMove = false;
    void OnMouseDown() override;
};

}  // namespace kit
