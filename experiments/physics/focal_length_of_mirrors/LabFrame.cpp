/*
 * Moves the main camera and its zoom: it keeps the side the camera looks from, turns it by the eye
 * slider, slides it along the bench and glides it to set poses. CameraController holds the camera
 * and the view, and the other classes reach it through its instance. A view or a timed move first
 * puts the bench sliders back to 0 and drops their origin, so the next slide counts from the new
 * pose.
 */
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Slider.h"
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

CameraController::CameraController() {
    // The wheel moves the zoom slider with the field of view.
    profile.wheelSetsSlider = true;
}

void CameraController::ValueSliderCheck(float v) { SetFieldOfView(v); }

void CameraController::Start() {
    kit::PanViewCamera::Start();
    camRotationView = CameraRotationView::Front;
    if (cameraViewText) kit::SetText(cameraViewText.get(), Caption(camRotationView));
}

void CameraController::SetCameraRotationView(int view) {
    // Values outside 0 to Right leave the view, labels and caption unchanged.
    if (view < 0 || view > static_cast<int>(CameraRotationView::Right)) return;
    camRotationView = static_cast<CameraRotationView>(view);
    // The noted yaw belongs to the view being left; dropping it makes the next eye move note the
    // new one.
    hasBaseYaw_ = false;
    if (auto* labels = ToggleLabels::instance.get())
        labels->LookAlongTheBench(camRotationView == CameraRotationView::Right);
    if (cameraViewText) kit::SetText(cameraViewText.get(), Caption(camRotationView));
}

void CameraController::RotateCameraViewByEyeSlider(float value, bool isInvertedDeviation) {
    engine::GameObject* cam = mainCam.get();
    if (!cam) return;
    engine::Vector3 e = cam->transform()->eulerAngles();
    // The first move in a view notes the yaw, and each value is an offset from it, so turns do not
    // add up. From 270 with a multiplier of 1, values 5 and then 8 give 275 and 278, and 0 returns
    // to 270.
    if (!hasBaseYaw_) {
        baseYaw_ = e.y;
        hasBaseYaw_ = true;
    }
    e.y = baseYaw_ + (isInvertedDeviation ? -value : value) * devValueMultiplier;
    cam->transform()->SetRotation(engine::Quaternion::Euler(e));
}

void CameraController::BeforeView() {
    if (auto* motion = CameraMotion::instance.get()) motion->ResetSlidersToTheMiddle();
}

void CameraMotion::ResetSlidersToTheMiddle() {
    isMovingBySlider = false;
    slideOrigin_.reset();
    // Set without notifying, or the change would call the slide handler, which would note an
    // origin at the old pose and start a slide.
    for (auto* s : {concave_CameraPosSlider.get(), convex_CameraPosSlider.get()})
        if (s) s->SetValueWithoutNotify(0);
}

// The argument is ignored; the value comes from the slider that is active in the scene.
void CameraMotion::OnSliderValueChange_SetCameraPosition(float) {
    auto* cam = CameraController::instance.get();
    engine::GameObject* camera = cam ? cam->mainCam.get() : nullptr;
    // The slider of the experiment shown (the convex one when both are).
    engine::Slider* slider = nullptr;
    for (auto* s : {convex_CameraPosSlider.get(), concave_CameraPosSlider.get()})
        if (!slider && s && s->gameObject()->activeInHierarchy()) slider = s;
    if (!camera || !slider) return;
    engine::Transform* t = camera->transform();
    // Noted once and kept until the sliders are reset, so the target depends on the slider's value
    // and not on how it got there.
    if (!slideOrigin_) slideOrigin_ = t->position().x;
    sliderTargetXValue = *slideOrigin_ + slider->value() * kUnitsPerCm;
    // The slide starts from where the camera is, and takes over from a timed move still running.
    if (!isMovingBySlider) tempXvalue = t->position().x;
    engine::DOKill(t);
    isMovingBySlider = true;
}

void CameraMotion::Update() {
    if (!isMovingBySlider) return;
    auto* cam = CameraController::instance.get();
    engine::GameObject* camera = cam ? cam->mainCam.get() : nullptr;
    if (!camera) return;
    engine::Transform* t = camera->transform();
    engine::Vector3 p = t->position();
    // The slide ends within 0.1 of the target without snapping to it.
    if (std::abs(p.x - sliderTargetXValue) < 0.1f) {
        isMovingBySlider = false;
        return;
    }
    // Each frame covers a share of the remaining distance equal to the frame time: with 5 units
    // left, 0.02 s moves 0.1. The clamp keeps a frame longer than 1 s from overshooting.
    tempXvalue += (sliderTargetXValue - tempXvalue) * std::clamp(engine::Time::deltaTime, 0.f, 1.f);
    p.x = tempXvalue;
    t->SetPosition(p);
}

void CameraMotion::SetCameraMotionToTransform(engine::GameObject* target, float seconds) {
    auto* cam = CameraController::instance.get();
    if (!cam) return;
    // This also clears isMovingBySlider, so Update does not pull x against the glide.
    ResetSlidersToTheMiddle();
    // A timed move starts from the default zoom (the slider with it, where there is one).
    if (auto* zoom = ToggleZoomInOutButtons::instance.get())
        zoom->SetZoomInOutSliderValueToDefault();
    else
        cam->SetFieldOfView(60);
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

void EyeSlider::Button_ResetRotation() {
    // A slider already at 0 has no change to report, so the handler is then called directly and
    // still restores the view's yaw.
    if (++resetClickCount > 1) {
        // The eye back to the middle: the camera to the view's own yaw, the slider to 0.
        if (sliderComp && sliderComp->value() != 0)
            sliderComp->set_value(0);
        else
            OnSliderValueChanged(0);
    }
    Invoke("ResetClicked", 1);
}

// The camera flips the sign from the flag, while the panning gets a value already flipped. With
// inversion on, 4 turns the camera by -4 times devValueMultiplier and pans by -4.
void EyeSlider::OnSliderValueChanged(float value) {
    deviation = value;
    if (auto* cam = CameraController::instance.get())
        cam->RotateCameraViewByEyeSlider(value, isInvertDeviationValue);
    if (auto* view = NewWay_ParallexSystem::instance.get())
        view->ApplyPanning(isInvertDeviationValue ? -value : value);
}

}  // namespace FocalLengthOfMirrors

namespace FocalLengthOfMirrors {

void ToggleZoomInOutButtons::Start() {
    if (!mainZoomInOutSlider) return;
    // The threshold is cut to a whole number: a minimum of 12 gives 21.6, kept as 21.
    sliderValue = static_cast<int>(mainZoomInOutSlider->minValue * 1.8f);
    listener_ = mainZoomInOutSlider->onValueChanged.AddListener([this](float v) { OnSliderValueChanged(v); });
}

// The listener captures this object, so it has to go first, or a later slider change would call
// into a destroyed one. listener_ stays -1 if Start found no slider.
void ToggleZoomInOutButtons::OnDestroy() {
    if (mainZoomInOutSlider && listener_ >= 0) mainZoomInOutSlider->onValueChanged.RemoveListener(listener_);
}

void ToggleZoomInOutButtons::ShowHideZoomInOROut(bool zoomOut) {
    for (auto& b : zoomInButtons)
        if (b) b->SetActive(!zoomOut);
    for (auto& b : zoomOutButtons)
        if (b) b->SetActive(zoomOut);
}

void ToggleZoomInOutButtons::SetZoomInOutSliderValueToDefault() {
    if (mainZoomInOutSlider) mainZoomInOutSlider->set_value(defaultFieldOfView);
    // Set directly as well, so the zoom returns without a slider or when the slider already stands
    // at the default.
    if (auto* cam = CameraController::instance.get()) cam->SetFieldOfView(defaultFieldOfView);
}

// A smaller field of view is a closer zoom: with a threshold of 21, a value of 20 shows the
// zoom-out set and 21 the zoom-in set.
void ToggleZoomInOutButtons::OnSliderValueChanged(float value) { ShowHideZoomInOROut(value < sliderValue); }

}  // namespace FocalLengthOfMirrors
