#pragma once
// The bench camera on "Main Camera": the kit's orbit-and-zoom camera with the press-point orbit
// (yaw and pitch from the drag once the pointer has left the press point, looking straight at the
// target from |z| of the camera's first place), the wheel, pinch and zoom buttons on the field of
// view with the zoom slider following. `move` is cleared while a bench object is dragged, so the
// drag never turns the view; the zoom still works. `InitialTransform` puts the camera back at its
// rest pose looking at the target.
#include "engine/core/GameObject.h"
#include "experiments/chemistry/acid_bases/LabFrame.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"

namespace AcidBases {

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    bool move = true;
    engine::Ref<engine::GameObject> initTransform;

    MouseMovement();
    void InitialTransform();
    // The camera's profile (the module's copy of the family), for its tests.
    static kit::CameraProfile Profile();

  protected:
    bool OrbitAllowed() const override { return move; }
};

}  // namespace AcidBases
