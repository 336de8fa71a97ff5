#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit {

// MouseDragRotate: turns its object about the downward axis by the pointer's horizontal drag.
class DragToTurn : public engine::Behaviour {
  public:
    static inline engine::Ref<DragToTurn> instance;
    float rotationSpeed = 0.2f;
    engine::Ref<engine::GameObject> table, northMagnet, southMagnet, hand;
    void Awake() override;
    void OnDestroy() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;

  private:
    float lastX_ = 0;
};

}  // namespace kit
