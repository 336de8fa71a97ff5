#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/forces/InstructionsController.h"
#include "experiments/physics/forces/LabFrame.h"

namespace forces {

kit::CameraProfile CameraProfile() {
    kit::CameraProfile p = kit::CameraProfile::FreeOrbit(70);
    p.zoomButtonGuards = std::make_pair(20.f, 70.f);
    p.wheelMarks = kit::CameraProfile::MarksScrolling::Never;
    p.tourHooks = false;  // the bench's tour is its own
    return p;
}

bool MouseMovement::FrameSuspended() const { return AppConfig::isInstruction || AppConfig::isMouseDrag; }

bool MouseMovement::OrbitAllowed() const { return !AppConfig::isMouseDragForGravitation; }

namespace {
void TourCameraStep(int step) {
    if (!InstructionsController::AtStep(step)) return;
    InstructionsController* tour = InstructionsController::instance.get();
    tour->StartCoroutine(tour->ReSetCameraForInstruction());
}
}  // namespace

void MouseMovement::LateUpdate() {
    const float before = fieldOfView();
    kit::OrbitZoomCamera::LateUpdate();
    if (fieldOfView() != before) TourCameraStep(6);
}

void MouseMovement::OnFreeOrbitHeld() {
    // The orbit card waits on a drag: the pointer moving while held, not its jump to the press.
    if (!engine::Input::GetMouseButtonDown(0) &&
        (engine::Input::GetAxis("Mouse X") != 0 || engine::Input::GetAxis("Mouse Y") != 0))
        TourCameraStep(7);
    // A view button or a tab's flight moved the camera since the last drag: the drag goes on from
    // where the camera looks now, round the open activity's pivot, instead of jumping back.
    if (engine::Input::GetMouseButtonDown(0)) TakeUpFromHere();
}

void MouseMovement::OnCameraForward() { SetFovAndSlider(engine::Mathf::Clamp(fieldOfView() - 1, minZoomV, maxZoomV), true); }

void MouseMovement::OnCameraBack() { SetFovAndSlider(engine::Mathf::Clamp(fieldOfView() + 1, minZoomV, maxZoomV), true); }

void MouseMovement::OnSliderChangeValues() {
    if (!cameraZoomInOutSlider) return;
    SetFovAndSlider(engine::Mathf::Clamp(cameraZoomInOutSlider->value(), minZoomV, maxZoomV), true);
}

}  // namespace forces
