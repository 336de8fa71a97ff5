#include "experiments/biology/transportation/Cameras.h"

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
bool Live(engine::Camera* cam) { return cam && cam->gameObject()->activeInHierarchy(); }
}  // namespace

// --- GameController ------------------------------------------------------------------------------

void GameController::Start() {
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
    if (trueUseCaseCamFalseAnimationCam && useCaseCamera) useCaseCamera->fieldOfView = kUseCaseFieldOfView;
}

void GameController::ToggleLabObject(bool on) { kit::Show(labObject, on); }
void GameController::ToggleLTFRparent(bool on) { kit::Show(cam_LTFR_parent, on); }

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
    if (slider) slider->SetValueWithoutNotify(mainStart_);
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
    transform()->localRotation = transform()->localRotation * engine::Quaternion::Euler({0, degrees, 0});
    mouseReference_ = engine::Input::mousePosition;
}

}  // namespace TransportationInAnimalsAndPlants
