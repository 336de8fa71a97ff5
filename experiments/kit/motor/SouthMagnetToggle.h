#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit {

// SouthMagnetMove: a press moves the south magnet out (1 s), the next back.
class SouthMagnetToggle : public engine::Behaviour {
  public:
    static inline engine::Ref<SouthMagnetToggle> instance;
    engine::Ref<engine::GameObject> southMagnet, southMagnetStartPos, southMagnetChangePos;
    bool isSouthMMove = false;
    void Awake() override;
    void OnDestroy() override;
    void OnMouseDown() override;
};

}  // namespace kit
