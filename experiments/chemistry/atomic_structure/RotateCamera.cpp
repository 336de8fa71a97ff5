/*
 * Two things move separately here: a drag writes this object's transform, and a zoom writes the
 * main camera's field of view. LateUpdate picks touch or mouse each frame and passes the input on.
 * A drag has to start with Grab, which stores the distance, angles and adjustment that Drag then
 * turns and places from. Zooms made by wheel or pinch are copied to the menu's slider, while the
 * slider's own path writes only the camera.
 */
#include "experiments/chemistry/atomic_structure/RotateCamera.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/atomic_structure/Menu.h"
#include "experiments/chemistry/atomic_structure/Models.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/OrbitMath.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/camera/TouchHint.h"

namespace AtomicStructure {

using engine::Input;

namespace {

// Sets the slider without raising its change event, so a wheel or pinch zoom does not come back in
// as slider input. Without a menu or slider it does nothing.
void MirrorOnSlider(float fov) {
    if (MenuManager* m = MenuManager::instance.get())
        if (m->camSlider) m->camSlider->SetValueWithoutNotify(fov);
}

}  // namespace

float RotateCamera::ClampAngle(float angle, float min, float max) { return kit::OrbitCamera::ClampAngle(angle, min, max); }

// Starts disabled, so LateUpdate reads no input until something enables the component. The slider
// takes its first position from the camera's current field of view.
void RotateCamera::Awake() {
    Thin::Awake();
    set_enabled(false);
    if (engine::Camera* cam = engine::Camera::main()) MirrorOnSlider(cam->fieldOfView);
}

// The flag is set before the touch test, so the hint is considered on the first enable only.
void RotateCamera::OnEnable() {
    if (hinted_) return;
    hinted_ = true;
    if (Input::touchSupported) kit::OfferTouchHint(mobileControlMessage.get());
}

// A positive difference widens the view. With the default speed of 0.1, fingers closing from 200
// to 150 apart give 50 * 0.1, so 40 degrees becomes 45; the result stays within minZoomV and
// maxZoomV.
void RotateCamera::Zoom(float deltaMagnitudeDiff, float speed) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    cam->fieldOfView = engine::Mathf::Clamp(cam->fieldOfView + deltaMagnitudeDiff * speed, minZoomV, maxZoomV);
    MirrorOnSlider(cam->fieldOfView);
}

void RotateCamera::SliderValueChanged(float v) {
    if (engine::Camera* cam = engine::Camera::main()) cam->fieldOfView = v;
}

// Reads the angles and distance from where the camera stands now, so the drag that follows goes on
// from that pose instead of jumping to an older one.
void RotateCamera::Grab() {
    if (!pivot) return;
    const kit::GrabPose g = kit::GrabAt(*transform(), pivot->position());
    distance = g.distance;
    xRot = g.xRot;
    yRot = g.yRot;
    rotation = engine::Quaternion::Euler(xRot, yRot, 0);
    adjustmentRotation = g.adjustment;
}

void RotateCamera::Drag(float dx, float dy) {
    if (!pivot) return;
    xRot -= dy * kit::OrbitCamera::kDragFrame * sensitivity;
    yRot += dx * kit::OrbitCamera::kDragFrame * sensitivity;
    xRot = ClampAngle(xRot, yMinLimit, yMaxLimit);
    // The remainder brings the yaw into -180 to 180 before the clamp. With a limit of 60, a yaw of
    // 350 becomes -10 and is kept; clamped directly it would jump to 60.
    if (yawLimit > 0) yRot = engine::Mathf::Clamp(std::remainder(yRot, 360.f), -yawLimit, yawLimit);
    rotation = kit::PlaceOnGrabOrbit(*transform(), pivot->position(), xRot, yRot, distance, adjustmentRotation);
}

void RotateCamera::TouchZoom() {
    if (Input::touchCount >= 2) {
        const auto t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
        // Subtracting each finger's delta gives last frame's separation. Fingers moving apart make
        // prev - now negative, which narrows the field of view and zooms in.
        const float prev = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).magnitude();
        const float now = (t0.position - t1.position).magnitude();
        Zoom(prev - now, TouchZoomSpeed);
        return;
    }
    if (Input::touchCount != 1) return;
    const auto t = Input::GetTouch(0);
    if (t.phase == engine::TouchPhase::Began) {
        Grab();
    } else if (t.phase == engine::TouchPhase::Moved && pivot) {
        // A finger that began on a control moves the control, not the view.
        if (!kit::PointerFlag::IsSet(kModule)) Drag(t.deltaPosition.x, t.deltaPosition.y);
    }
}

void RotateCamera::LateUpdate() {
    // On a touch device the mouse branch is never reached, so one gesture is not handled twice.
    if (Input::touchSupported) {
        TouchZoom();
        return;
    }
    // A press on a screen control (Play, the slider) works the control and leaves the view alone.
    const bool onControl = kit::PointerFlag::IsSet(kModule);
    if (Input::GetMouseButtonDown(0) && !onControl) Grab();
    if (Input::GetMouseButton(0) && !onControl) Drag(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"));
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    // Only the sign of the wheel counts: one degree for each frame it turns, wider when negative,
    // narrower when positive.
    if (wheel != 0) {
        if (engine::Camera* cam = engine::Camera::main()) {
            cam->fieldOfView = engine::Mathf::Clamp(cam->fieldOfView + (wheel < 0 ? 1.0f : -1.0f), minZoomV, maxZoomV);
            MirrorOnSlider(cam->fieldOfView);
        }
    }
}

}  // namespace AtomicStructure
