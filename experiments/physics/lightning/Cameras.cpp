/*
 * Controls the view in two ways: LightningCamera changes the field of view, and CameraMotion moves
 * the camera itself. For zooming, the slider holds the value: the wheel and the buttons touch only
 * the slider, and the listener added in Start copies its value to the camera. For moving, a
 * coroutine blends from the current pose to a chosen one and then runs a stored callback, while
 * CameraPanning shifts the camera within bounds during a right-button drag.
 */
#include "experiments/physics/lightning/Cameras.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace Lightning {

// ---- the zoom ----

void LightningCamera::Start() {
    mainCam = gameObject()->GetComponent<engine::Camera>();
    if (auto* s = zoomInOut_Slider.get())
        s->onValueChanged.AddListener([this](float v) { OnZoomSliderValueChange(v); });
    if (auto* b = zoomInButton.get()) b->onClick.AddListener([this] { Button_ZoomIn(); });
    if (auto* b = zoomOutButton.get()) b->onClick.AddListener([this] { Button_ZoomOut(); });
}

void LightningCamera::Update() { ZoomInOutCameraByMouseWheel(); }

void LightningCamera::ZoomInOutCameraByMouseWheel() {
    const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    if (wheel == 0) return;
    // The minus makes a positive wheel step narrow the view: a step of 0.1 with a scrollSpeed of
    // 20 takes the slider from 60 to 58.
    if (auto* s = zoomInOut_Slider.get()) s->set_value(s->value() - wheel * scrollSpeed);
}

void LightningCamera::OnZoomSliderValueChange(float sliderValue) {
    if (auto* cam = mainCam.get()) cam->fieldOfView = sliderValue;
}

void LightningCamera::Button_ZoomIn() {
    if (auto* s = zoomInOut_Slider.get()) s->set_value(s->value() + 1);
}

void LightningCamera::Button_ZoomOut() {
    if (auto* s = zoomInOut_Slider.get()) s->set_value(s->value() - 1);
}

void LightningCamera::SetCameraMinMaxDefaultZoomValues(float min, float max, float defaultZoomValue) {
    if (auto* s = zoomInOut_Slider.get()) {
        // The limits go in before the value, so that the value is set against the new range and
        // not the old one.
        s->minValue = min;
        s->maxValue = max;
        s->set_value(defaultZoomValue);
    }
    // Written directly as well, so the camera gets the default even when no slider is assigned.
    if (auto* cam = mainCam.get()) cam->fieldOfView = defaultZoomValue;
    engine::Time::timeScale = 1;
}

void LightningCamera::ResetCameraAndSlider() {
    if (auto* s = zoomInOut_Slider.get()) s->set_value(60);
    if (auto* cam = mainCam.get()) cam->fieldOfView = 60;
    engine::Time::timeScale = 1;
}

// ---- the flights ----

void CameraMotion::SetCameraToDesiredPosRot(CloudSetUpTypeEnum type, std::function<void()> callBack) {
    // Stored before the pose is chosen. A type outside the three cases, or a pose left empty,
    // starts no flight, and so the callback is not run from here.
    callbackOnCameraReachedToPosRot = std::move(callBack);
    if (LTFR_Parent_UI) LTFR_Parent_UI->gameObject()->SetActive(false);
    engine::Transform* pose = nullptr;
    switch (type) {
        case CloudSetUpTypeEnum::CloudToGround:
            pose = cloudToGroundTransform.get();
            break;
        case CloudSetUpTypeEnum::CloudToCloud:
            pose = cloudToCloudTransform.get();
            break;
        case CloudSetUpTypeEnum::WithinCloud:
            pose = withinCloudTransform.get();
            break;
        default:
            return;
    }
    if (pose) StartCoroutine(CameraTransition_Enum(pose, moveInDuration));
}

void CameraMotion::Button_LTFR_CameraView(engine::Transform* pose) {
    if (pose) StartCoroutine(CameraTransition_Enum(pose, moveInDuration * 0.5f));
}

engine::Routine CameraMotion::CameraTransition_Enum(engine::Ref<engine::Transform> nextPoint, float time) {
    // Progress per second: a time of 2 gives 0.5, so a frame of 0.02 s adds 0.01. A zero or
    // negative time gets a huge rate and arrives in practice on the first step, without dividing
    // by zero.
    const float rate = time > 0 ? 1 / time : 1e6f;
    float i = 0;
    engine::Transform* me = transform();
    const engine::Vector3 fromPos = me->position();
    const engine::Quaternion fromRot = me->rotation();
    while (i < 1) {
        // The target may disappear between frames, so it is checked each time round; the flight
        // then stops where it is, without the callback.
        if (!nextPoint) co_return;
        i += engine::Time::deltaTime * rate;
        // The last step usually overshoots 1, and the clamp makes it land exactly on the target.
        // The target's pose is read again each frame, so a moving target is still met.
        const float t = std::clamp(i, 0.f, 1.f);
        me->SetPosition(fromPos + (nextPoint->position() - fromPos) * t);
        engine::Quaternion to = nextPoint->rotation();
        // The shorter way round, then the normalised straight blend.
        if (engine::Quaternion::Dot(fromRot, to) < 0) to = {-to.x, -to.y, -to.z, -to.w};
        const engine::Quaternion blend{fromRot.x + (to.x - fromRot.x) * t, fromRot.y + (to.y - fromRot.y) * t,
                                       fromRot.z + (to.z - fromRot.z) * t,
                                       fromRot.w + (to.w - fromRot.w) * t};
        // A straight blend falls short of unit length between its ends, about 0.92 halfway through
        // a 90 degree turn, and has to be scaled back to be a rotation.
        me->SetRotation(blend.normalized());
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds(2);
    // The callback is not cleared, so each flight that reaches this point runs the one stored
    // last, flights from Button_LTFR_CameraView included.
    if (callbackOnCameraReachedToPosRot) callbackOnCameraReachedToPosRot();
}

void CameraMotion::CameraPanning() {
    if (engine::Input::GetMouseButtonDown(1)) {
        dragOrigin = engine::Input::mousePosition;
        isPanning = true;
    }
    if (!engine::Input::GetMouseButton(1)) {
        isPanning = false;
        return;
    }
    // A button already held when its press was not seen here has no valid dragOrigin, so it moves
    // nothing.
    if (!isPanning) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    // dragOrigin stays at the press point, so the offset is added again on each call and the
    // camera keeps moving while the pointer is held away from it. Held 0.1 of the width to the
    // right with a dragSpeed of 2, it moves x by -0.2 per call.
    const engine::Vector3 d = cam->ScreenToViewportPoint(engine::Input::mousePosition - dragOrigin);
    engine::Vector3 p = transform()->position() + engine::Vector3{-d.x * dragSpeed, -d.y * dragSpeed, 0};
    // Panning keeps the camera in the plane z = 0, whatever depth it had before.
    transform()->SetPosition({std::clamp(p.x, xbondMin, xbondMax), std::clamp(p.y, ybondMin, ybondMax), 0});
}

}  // namespace Lightning
