#pragma once
// Pointer presses and hovering on 3D objects: each frame, after input is read, a ray from the main
// camera through the mouse finds the object under the pointer (its body's object when the collider
// belongs to one; triggers count), and its behaviours get OnMouseEnter/Over/Exit and
// OnMouseDown/Drag/Up/UpAsButton. A pointer over the UI reaches no 3D object.
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

class MouseEvents : public EngineSystem {
  public:
    const char* Name() const override { return "3D pointer events"; }
    void FrameStart() override;

    GameObject* hovered() const { return hover_.get(); }

  private:
    GameObject* ObjectUnderPointer() const;
    Ref<GameObject> hover_;
    Ref<GameObject> pressed_;
};

}  // namespace engine
