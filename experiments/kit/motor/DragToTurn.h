#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit {

// MouseDragRotate: turns its object about the downward axis by the pointer's horizontal drag.
class DragToTurn : public engine::Behaviour {
  public:
    float rotationSpeed = 0.2f;
    engine::Ref<engine::GameObject> table, northMagnet, southMagnet, hand;
    void OnMouseDown() override;
    void OnMouseDrag() override;

  private:
    float lastX_ = 0;
};

}  // namespace kit
