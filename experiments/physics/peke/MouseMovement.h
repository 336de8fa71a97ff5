#pragma once
// The diver scene's orbit-and-zoom camera: the kit's (OrbitZoomCamera) with this lab's profile
// (CameraProfile()): a mouse drag orbits freely round the target, the wheel and the zoom buttons
// change the field of view by one within [minZoomV, 100] and move the slider with it; frames with the
// pointer over the overlay are ignored. On an Android touch screen a pinch zooms within
// [ZoomMinBound, 100] and one finger orbits, and the touch controls' hint shows once per
// installation. In guided mode it carries the zoom and orbit steps of this lab's own tour.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/physics/peke/LabFrame.h"

namespace PEKE {

kit::CameraProfile CameraProfile();

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(CameraProfile()); }

  protected:
    bool FrameSuspended() const override;
    // The guided mode's zoom step done: its hint gives way to the orbit's.
    void ZoomMarked() override;
    // The guided mode's orbit step ends at the release that follows a zoom.
    void OrbitReleased() override;
};

// Follows its target 5 units above, keeping its own depth.
class CameraFollow : public Lab::Thin<CameraFollow, engine::Behaviour, "CameraFollow"> {
  public:
    engine::Ref<engine::Transform> targetTransform;
    engine::Vector3 tempVec3;
    void LateUpdate() override;
};

}  // namespace PEKE
