#pragma once
// A small bench object the student drags (the pH meter): it follows the pointer in its upright
// plane at `zConstraint`, kept within [Xmin, Xmax] and [Ymin, Ymax], and springs back to where it
// stood when let go (after the physics has felt where it was let go). While it is held the bench camera does not orbit.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/acid_bases/LabFrame.h"

namespace AcidBases {

class MouseMovement;

class DragObject : public Lab::Thin<DragObject, engine::Behaviour, "DragObject"> {
  public:
    engine::Vector3 screenPoint, offset, currentPos;
    engine::Ref<engine::GameObject> MainCam;
    engine::Ref<MouseMovement> mouseMovement;
    float zConstraint = 0, Xmax = 0, Xmin = 0, Ymax = 0, Ymin = 0;

    ~DragObject() override;
    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    bool dragging() const { return dragging_; }
    engine::Routine ReturnHome();

  private:
    bool dragging_ = false;
    engine::Vector3 PointerAtDepth() const;
    engine::Vector3 Clamped(engine::Vector3 p) const;
};

}  // namespace AcidBases
