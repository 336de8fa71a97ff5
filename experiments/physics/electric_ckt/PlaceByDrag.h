#pragma once
// A part the student puts in its place on the bench: a press and release on it (a click) takes it
// there, and so does dragging it and letting go over its place. Let go anywhere else, it slides back
// to where it lay. While it is held the camera does not turn with the drag.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "experiments/physics/electric_ckt/LabFrame.h"

namespace engine {
class Transform;
}

namespace electricCkt {

class PlaceByDrag : public Lab::Thin<PlaceByDrag, engine::Behaviour, "PlaceByDrag"> {
  public:
    // A drop this many pixels (of a 1080-high screen) or nearer to the place's screen point seats it.
    float dropPixels = 80;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnDisable() override;

  protected:
    // The model that follows the pointer and the object where it goes.
    virtual engine::Transform* Carried() = 0;
    virtual engine::Transform* PlaceOf() = 0;
    // Whether the part may be taken up now.
    virtual bool CanCarry() const = 0;
    // A click on the part, or a drop on its place: true when the part went on its way there.
    virtual bool Picked() = 0;

  private:
    bool pressed_ = false, moved_ = false;
    engine::Vector3 pressMouse_, grabOffset_, startPos_;
    engine::Quaternion startRot_;
    float depth_ = 0;
};

}  // namespace electricCkt
