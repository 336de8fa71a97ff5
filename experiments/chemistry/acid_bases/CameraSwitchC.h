#pragma once
// The four view buttons (`FrontCamera`, `RightView`, `LeftView`, `TopView`): each glides the main
// camera to its pose object over 2.5 s and names the view ("Front View" ...).
#include "experiments/chemistry/acid_bases/LabFrame.h"
#include "experiments/kit/camera/CameraViews.h"

namespace AcidBases {

class CameraSwitchC : public Lab::Thin<CameraSwitchC, kit::CameraViews, "CameraSwitchC"> {
  public:
    bool isFrontView = true;
    CameraSwitchC() { camMoveSpeed = 2.5f; }
    void FrontCamera() { FrontView(); }

  protected:
    void AfterViewMove(kit::CameraView view) override { isFrontView = view == kit::CameraView::Front; }
};

}  // namespace AcidBases
