/*
 * Switches between two cameras, zooms them, moves them to a target's pose and turns a dragged
 * model. The starting poses and fields of view are read in Start, and the reset methods put them
 * back, so a reset means something only after Start has run. The zoom slider is the source of the
 * field of view: buttons and wheel change the slider, and Update copies its value to the live
 * cameras.
 */
#include "experiments/biology/transportation/Cameras.h"

#include <algorithm>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"

namespace TransportationInAnimalsAndPlants {

namespace {
constexpr float kUseCaseFieldOfView = 60;

void ShowCamera(engine::Camera* cam, bool on) {
    if (cam) kit::Show(cam->gameObject(), on);
}
// A camera whose parent is switched off does not count as live either, so the slider leaves its
// field of view alone.
bool Live(engine::Camera* cam) { return cam && cam->gameObject()->activeInHierarchy(); }
}  // namespace

// --- GameController ------------------------------------------------------------------------------

void GameController::Start() {
    // The pose is saved before anything moves the camera, for SetCamerasToStarting. A missing
    // camera is reported and the rest of Start still runs, as the later steps check for null.
    if (useCaseCamera) {
        useCaseAt_ = useCaseCamera->transform()->position();
        useCaseTurn_ = useCaseCamera->transform()->rotation();
    } else {
        kit::ReportMissing("the use-case camera", this);
    }
    if (animationCamera) {
        animationAt_ = animationCamera->transform()->position();
        animationTurn_ = animationCamera->transform()->rotation();
    } else {
        kit::ReportMissing("the animation camera", this);
    }
    ToggleLabObject(true);
    SwitchToCamera(true);
}

void GameController::SwitchToCamera(bool trueUseCaseCamFalseAnimationCam) {
    ShowCamera(useCaseCamera.get(), trueUseCaseCamFalseAnimationCam);
    ShowCamera(animationCamera.get(), !trueUseCaseCamFalseAnimationCam);
    // Only the use-case camera has its field of view set on a switch; the animation camera keeps
    // the one it had.
    if (trueUseCaseCamFalseAnimationCam && useCaseCamera) useCaseCamera->fieldOfView = kUseCaseFieldOfView;
}

void GameController::ToggleLabObject(bool on) { kit::Show(labObject, on); }
void GameController::ToggleLTFRparent(bool on) { kit::Show(cam_LTFR_parent, on); }

// Restores position and rotation only: which camera is live and how far it is zoomed stay as they
// are.
void GameController::SetCamerasToStarting() {
    if (useCaseCamera) {
        useCaseCamera->transform()->SetPosition(useCaseAt_);
        useCaseCamera->transform()->SetRotation(useCaseTurn_);
    }
    if (animationCamera) {
        animationCamera->transform()->SetPosition(animationAt_);
        animationCamera->transform()->SetRotation(animationTurn_);
    }
}

// --- CameraZoomInOutSliderContainer --------------------------------------------------------------

void CameraZoomInOutSliderContainer::Start() {
    if (zoomInButton) zoomInButton->onClick.AddListener([this] { Button_ZoomIn(); });
    if (zoomOutButton) zoomOutButton->onClick.AddListener([this] { Button_ZoomOut(); });
    if (!slider) kit::ReportMissing("the zoom slider", this);
    if (mainCam) mainStart_ = mainCam->fieldOfView;
    if (animationCam) animationStart_ = animationCam->fieldOfView;
}

void CameraZoomInOutSliderContainer::Update() {
    SetAsPerZoomSlider();
    // One step a frame whatever the size of the scroll; the cameras take it on the next frame.
    float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    if (wheel < 0) Button_ZoomOut();
    if (wheel > 0) Button_ZoomIn();
}

// A smaller field of view is a closer look.
void CameraZoomInOutSliderContainer::Button_ZoomIn() {
    if (slider) slider->set_value(slider->value() - step);
}
// With the default step of 0.25, a slider at 60 asks for 60.25 here and for 59.75 on zooming in.
void CameraZoomInOutSliderContainer::Button_ZoomOut() {
    if (slider) slider->set_value(slider->value() + step);
}

void CameraZoomInOutSliderContainer::SetAsPerZoomSlider() {
    if (!slider) return;
    for (engine::Camera* cam : {mainCam.get(), animationCam.get()})
        if (Live(cam)) cam->fieldOfView = slider->value();
}

void CameraZoomInOutSliderContainer::SetDefaultZoomValues() {
    if (mainCam) mainCam->fieldOfView = mainStart_;
    if (animationCam) animationCam->fieldOfView = animationStart_;
    // The slider has to go back too, or the next Update would copy its old value over a live
    // camera.
    if (slider) slider->SetValueWithoutNotify(mainStart_);
}

// --- CameraMotion -------------------------------------------------------------------------------

void CameraMotion::Button_LTFR_CameraView(engine::GameObject* target) {
    if (!target) return;
    // A new move does not stop one under way.
    StartCoroutine(MoveTo(engine::Ref<engine::GameObject>(target), moveInDuration * 0.5f));
}

// Blends from the pose held at the start, so progress is even in time. With the default
// moveInDuration of 5 the button passes 2.5 seconds: the rate is 0.4, and frames of 0.02 seconds
// add 0.008 each, about 125 frames in all.
engine::Routine CameraMotion::MoveTo(engine::Ref<engine::GameObject> target, float duration) {
    const engine::Vector3 from = transform()->position();
    const engine::Quaternion turnFrom = transform()->rotation();
    // A duration of zero or less gets a huge rate in place of a division by zero, so the first
    // frame with time on it completes the move.
    const float rate = duration > 0 ? 1 / duration : 1e9f;
    float t = 0;
    while (t < 1) {
        t += engine::Time::deltaTime * rate;
        auto* goal = target.get();
        // If the target is gone the camera stays where it has got to, and the callback is not
        // called.
        if (!goal) co_return;
        // The last step usually carries t past 1; clamping makes the final pose the target's own,
        // with no overshoot.
        const float k = std::clamp(t, 0.f, 1.f);
        transform()->SetPosition(from + (goal->transform()->position() - from) * k);
        transform()->SetRotation(engine::Quaternion::Slerp(turnFrom, goal->transform()->rotation(), k));
        co_await engine::WaitForEndOfFrame{};
    }
    // The callback comes two seconds after arrival. It is looked up only then, so one set during
    // the move or the wait is still called.
    co_await engine::WaitForSeconds(2);
    if (callbackOnCameraReachedToPosRot) callbackOnCameraReachedToPosRot();
}

// Meant to be called once a frame, since it looks for the frame in which the right button goes
// down.
void CameraMotion::CameraPanning() {
    if (engine::Input::GetMouseButtonDown(1)) {
        dragOrigin_ = engine::Input::mousePosition;
        isPanning = true;
        return;
    }
    if (!engine::Input::GetMouseButton(1)) {
        isPanning = false;
        return;
    }
    auto* cam = engine::Camera::main();
    // A button already held when this is first called has no drag origin yet, so nothing moves
    // until a fresh press.
    if (!isPanning || !cam) return;
    // The origin stays at the press point, so the offset is applied again on each call, even with
    // the mouse held still. At the default speed of 2, a drag of 0.1 across the viewport takes 0.2
    // off x per call: from 0 to -0.2, then to the bound at -0.29.
    const engine::Vector3 d = cam->ScreenToViewportPoint(engine::Input::mousePosition - dragOrigin_);
    engine::Vector3 at = transform()->position() - engine::Vector3{d.x * dragSpeed, d.y * dragSpeed, 0};
    at.x = std::clamp(at.x, xbondMin, xbondMax);
    at.y = std::clamp(at.y, ybondMin, ybondMax);
    at.z = 0;
    transform()->SetPosition(at);
}

// --- ObjectRotator -------------------------------------------------------------------------------

void ObjectRotator::OnMouseDown() {
    _isRotating = true;
    mouseReference_ = engine::Input::mousePosition;
}

void ObjectRotator::OnMouseUp() { _isRotating = false; }

void ObjectRotator::Update() {
    if (!_isRotating) return;
    engine::Vector3 offset = engine::Input::mousePosition - mouseReference_;
    // A drag right or up turns the model the same way; up and left by equal amounts cancel.
    float degrees = -(offset.x + offset.y) * _sensitivity;
    // Multiplying on the right turns the model about its own vertical axis, however it is tilted.
    // At the default sensitivity, 10 pixels right and 5 up give -(10 + 5) * 0.4 = -6 degrees.
    transform()->localRotation = transform()->localRotation * engine::Quaternion::Euler({0, degrees, 0});
    // Moving the reference on makes the next frame count only the new movement; otherwise the
    // whole drag would be added again each frame.
    mouseReference_ = engine::Input::mousePosition;
}

}  // namespace TransportationInAnimalsAndPlants
