#pragma once
// The bench camera: the kit's orbit-and-zoom camera round the burner, its zoom slider giving the
// field of view. `isMouseOrbit` is the tour's orbit step having happened; the tour clears it. In
// the tour the end of a one-finger orbit on a touch screen does the orbit card's Next.
#include "experiments/chemistry/flame_test/LabFrame.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"

namespace FlameTest {

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    bool isMouseOrbit = false;
    // The field of view and the zoom slider together (resets and the tour's zoom step).
    static void SetZoom(float fov);

  protected:
    void OrbitReleased() override;
};

}  // namespace FlameTest
