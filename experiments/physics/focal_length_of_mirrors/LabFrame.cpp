#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"

#include "engine/core/Transform.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/focal_length_of_mirrors/RealFocalLength.h"

namespace FocalLengthOfMirrors {

namespace {
const char* Caption(CameraRotationView v) {
    switch (v) {
        case CameraRotationView::Front:
            return "Front View";
        case CameraRotationView::Top:
            return "Top View";
        case CameraRotationView::Left:
            return "Left View";
        case CameraRotationView::Right:
            return "Right View";
        case CameraRotationView::None:
            break;
    }
    return "";
}
}  // namespace

void CameraController::Start() {
    kit::PanViewCamera::Start();
    camRotationView = CameraRotationView::Front;
    if (cameraViewText) kit::SetText(cameraViewText.get(), Caption(camRotationView));
}

void CameraController::SetCameraRotationView(int view) {
    if (view < 0 || view > static_cast<int>(CameraRotationView::Right)) return;
    camRotationView = static_cast<CameraRotationView>(view);
    hasBaseYaw_ = false;
    if (cameraViewText) kit::SetText(cameraViewText.get(), Caption(camRotationView));
}

void CameraController::RotateCameraViewByEyeSlider(float value, bool isInvertedDeviation) {
    engine::GameObject* cam = mainCam.get();
    if (!cam) return;
    engine::Vector3 e = cam->transform()->eulerAngles();
    if (!hasBaseYaw_) {
        baseYaw_ = e.y;
        hasBaseYaw_ = true;
    }
    e.y = baseYaw_ + (isInvertedDeviation ? -value : value) * devValueMultiplier;
    cam->transform()->SetRotation(engine::Quaternion::Euler(e));
}

void CameraMotion::SetCameraMotionToTransform(engine::GameObject* target, float seconds) {
    if (auto* cam = CameraController::instance.get())
        kit::GlideToPose(cam->mainCam.get(), target, seconds, seconds);
}
void CameraMotion::Button_SetCameraToNormalPosRot() {
    SetCameraMotionToTransform(normalPosRot.get(), moveInDuration);
}
void CameraMotion::Button_SetRoughFocal_Concave_ZoomIn() {
    SetCameraMotionToTransform(roughFocal_ZoomInTransform.get(), moveInDuration);
}
void CameraMotion::Button_SetRoughFocal_Concave_ZoomOut() {
    SetCameraMotionToTransform(roughFocal_ZoomOutTransform.get(), moveInDuration);
}

void EyeSlider::OnSliderValueChanged(float value) {
    deviation = value;
    if (auto* cam = CameraController::instance.get())
        cam->RotateCameraViewByEyeSlider(value, isInvertDeviationValue);
    if (auto* view = NewWay_ParallexSystem::instance.get())
        view->ApplyPanning(isInvertDeviationValue ? -value : value);
}

}  // namespace FocalLengthOfMirrors
