#pragma once
// Shows a hover canvas while the mouse is over its 3D object, unless a solution has been dropped.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace framework {

class HoverCanvasController : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> hoverCanvas;
    bool isSolutionDrop = false;

    void OnMouseOver() override;
    void OnMouseExit() override;
};

}  // namespace framework
