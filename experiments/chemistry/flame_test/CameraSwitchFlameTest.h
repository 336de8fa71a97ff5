#pragma once
// The four view buttons: each glides the main camera to its pose object and names the view. In the
// tour the left view and then the front view are the camera lesson's first two cards.
#include "experiments/chemistry/flame_test/LabFrame.h"
#include "experiments/kit/camera/CameraViews.h"

namespace FlameTest {

class CameraSwitchFlameTest
    : public Lab::Thin<CameraSwitchFlameTest, kit::CameraViews, "CameraSwitchFlameTest"> {
  public:
    void FrontCameraView();
    void LeftCameraView();
    void RightCameraView() { RightView(); }
    void TopCameraView() { TopView(); }
    // The front view from anywhere (modes, resets, the tour); nothing without a switch in the scene.
    static void Front();
};

}  // namespace FlameTest
