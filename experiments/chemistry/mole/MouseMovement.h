#pragma once
// The bench camera: the kit's orbit-and-zoom camera as the older bench copies use it: a drag turns
// yaw and pitch round the bench once the pointer has left the press point, the wheel steps the
// field of view within [20, 70] (the slider untouched), a pinch within [20, 100]. While the balance
// question's first picture shows, a wheel step puts the view back to 60 degrees.
#include "experiments/chemistry/mole/LabFrame.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"

namespace Mole {

class MoleType;

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    engine::Ref<MoleType> moleType;

    MouseMovement();
    void LateUpdate() override;
};

// The pointer-over-overlay flag the camera reads, so a press on a panel never turns the view.
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

}  // namespace Mole
