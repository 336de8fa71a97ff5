#pragma once
// The viewer's orbit-and-zoom camera: the kit's rest-pose camera (a drag turns the camera round the
// cell, further per pixel the further it stands; the wheel and a pinch move the zoom slider by 2,
// and the slider zooms). The scene stores the rest pose its reset returns to, the zoom with it.
#include "experiments/biology/fundamental_unit_cell/LabFrame.h"
#include "experiments/kit/camera/RestPoseCamera.h"

namespace FundamentalUnitCell {

// The viewer's pinch steps the slider as its wheel does.
class CameraMouseControll : public Lab::Thin<CameraMouseControll, kit::RestPoseCamera, "CameraMouseControll"> {
  public:
    CameraMouseControll() { UseProfile(kit::CameraProfile::CellViewer()); }
};

}  // namespace FundamentalUnitCell
