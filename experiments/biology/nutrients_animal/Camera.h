#pragma once
// The lab's camera: the kit's camera family under this module's names. The iodine bench's camera
// turns round the bench on a drag, the wheel steps the zoom slider by 2 (the slider zooms), the
// pinch zooms on its own; four view buttons glide it to the bench's poses, and the guided tour
// teaches them (left view, front view, zoom, turn) and leaves the camera at the front view.
#include "experiments/biology/nutrients_animal/LabFrame.h"
#include "experiments/kit/camera/CameraProfile.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace NutrientsAnimal {

// This bench's copy of the orbit camera.
kit::CameraProfile CameraProfile();

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(CameraProfile()); }
};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {};
// The camera lesson only: the tour calls nothing else of the lab.
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {};

}  // namespace NutrientsAnimal
