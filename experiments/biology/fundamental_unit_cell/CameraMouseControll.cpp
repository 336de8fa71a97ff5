/*
 * Sets the orbit's limits and restores a fixed rest pose, with the zoom slider value that Start
 * recorded.
 */
#include "experiments/biology/fundamental_unit_cell/CameraMouseControll.h"

#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"

namespace FundamentalUnitCell {

CameraMouseControll::CameraMouseControll() {
    UseProfile(kit::CameraProfile::CellViewer());
    yMinLimit = -20;
    yMaxLimit = 80;
    distanceMin = 0;
    distanceMax = 15;
}

void CameraMouseControll::Start() {
    Thin::Start();
    if (cameraZoomInOutSlider) startZoom_ = cameraZoomInOutSlider->value();
}

void CameraMouseControll::CameraRestPos() {
    transform()->SetPosition(kRestPosition);
    transform()->SetRotation(kRestRotation.normalized());
    engine::Vector3 angles = transform()->eulerAngles();
    // The orbit's own angles are reloaded from the pose, yaw into x and pitch into y, so that they
    // agree with the transform.
    x = angles.y;
    y = angles.x;
    // A pitch read back as 330 degrees is -30: the orbit clamps the pitch from there.
    if (y > 180) y -= 360;
    SetZoomSlider(startZoom_);
}

}  // namespace FundamentalUnitCell
