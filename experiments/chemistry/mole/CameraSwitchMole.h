#pragma once
// The four view buttons of the mole bench: each glides the main camera to its pose object and names
// the view. In the tour the left and then the front view are its first two cards.
#include "experiments/chemistry/mole/LabFrame.h"
#include "experiments/kit/camera/CameraViews.h"

namespace Mole {

class MoleType;

class CameraSwitchMole : public Lab::Thin<CameraSwitchMole, kit::CameraViews, "CameraSwitchMole"> {
  public:
    engine::Ref<MoleType> moleType;

    CameraSwitchMole() { camMoveSpeed = 5; }
    void FrontCameraView();
    void LeftCameraView();
    void RightCameraView() { RightView(); }
    void TopCameraView() { TopView(); }
};

}  // namespace Mole
