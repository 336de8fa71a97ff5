#pragma once
// The viewer's orbit-and-zoom camera: the kit's orbit camera on the cell viewer's profile (a drag
// turns the camera round the cell, further per pixel the further it stands; the wheel and a pinch
// move the zoom slider by 2, and the slider zooms), with the rest pose its reset returns to.
#include "engine/core/Math.h"
#include "experiments/biology/fundamental_unit_cell/LabFrame.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"

namespace FundamentalUnitCell {

// Where the camera rests: the scene places the cell on its line of sight.
inline const engine::Vector3 kRestPosition{1140.893f, 588.0887f, 133.6229f};
inline const engine::Quaternion kRestRotation{-0.2828f, 0.1046f, -0.031f, -0.953f};

class CameraMouseControll : public Lab::Thin<CameraMouseControll, kit::OrbitZoomCamera, "CameraMouseControll"> {
  public:
    CameraMouseControll();
    void Start() override;
    // The camera back at its rest pose, the next drag turning on from there, and the zoom slider
    // back where the scene started it.
    void CameraRestPos();

  private:
    float startZoom_ = 0;
};

}  // namespace FundamentalUnitCell
