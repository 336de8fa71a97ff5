/*
 * Turns, pans and zooms a camera from mouse, touch and on-screen requests. Update handles only the
 * pans; LatePaths, called by a derived controller, follows the pointer and then takes either the
 * touch path or the mouse path. The mouse orbit starts from an anchor measured at the press, while
 * the one-finger orbit carries on from the angles x and y that Start reads from the transform;
 * both circle `target` at `distance`. Zooming changes the field of view of the camera ZoomCamera()
 * returns, and the virtual hooks let a derived controller refuse or count a step.
 */
#include "experiments/kit/holders/HolderOrbit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/OrbitMath.h"
#include "experiments/kit/camera/PanSteps.h"
#include "experiments/kit/camera/PointerFlag.h"

namespace kit {

using engine::Input;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// Folds by one turn at most, then clamps: with limits 0 and 90, 370 becomes 10 and stays, while
// -370 becomes -10 and ends at 0.
float HolderOrbit::ClampAngle(float a, float min, float max) {
    if (a < -360.f) a += 360.f;
    if (a > 360.f) a -= 360.f;
    return Mathf::Clamp(a, min, max);
}

float HolderOrbit::FieldOfView(engine::GameObject* go) {
    auto* cam = go ? go->GetComponent<engine::Camera>() : nullptr;
    return cam ? cam->fieldOfView : 60.f;
}

void HolderOrbit::SetFieldOfView(engine::GameObject* go, float fov) {
    if (auto* cam = go ? go->GetComponent<engine::Camera>() : nullptr) cam->fieldOfView = fov;
}

engine::GameObject* HolderOrbit::ZoomCamera() const {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->gameObject() : nullptr;
}

bool HolderOrbit::PointerObstacle() const { return PointerFlag::IsSet(bus); }

void HolderOrbit::SetSlider(float v) {
    if (auto* s = cameraZoomInOutSlider.get()) s->set_value(v);
}

void HolderOrbit::Start() {
    Vector3 e = transform()->eulerAngles();
    // The names cross: x holds the yaw (euler y) because horizontal movement changes it, and y
    // holds the pitch.
    x = e.y;
    y = e.x;
    // Only the world z counts: a camera at z = -5 gives 5, whatever its x and y. A mouse press
    // measures the distance anew.
    if (mainCam) distance = std::fabs(mainCam->transform()->position().z);
    if (mainCam) SetSlider(FieldOfView(mainCam.get()));
    // Replaces whatever was set before the first frame. With the factor 0.005 in Orbit, 60 turns
    // the view 0.3 degrees per unit of finger movement.
    xSpeed = ySpeed = 60;
    if (!engine::Prefs::HasKey("seenMobileInputInfo")) engine::Prefs::SetInt("seenMobileInputInfo", 0);
    if (engine::Prefs::GetInt("seenMobileInputInfo") == 0) {
        if (mobileControlMessage) mobileControlMessage->SetActive(true);
        engine::Prefs::SetInt("seenMobileInputInfo", 1);
    }
}

void HolderOrbit::Update() {
    if (!PanningToggle) return;
    engine::GameObject* zc = ZoomCamera();
    auto* cam = zc ? zc->GetComponent<engine::Camera>() : nullptr;
    bool ortho = cam && cam->orthographic;
    // An orthographic camera pans only while its field of view value is below 44; at 44 or more
    // neither branch runs.
    if (ortho && cam->fieldOfView < 44) {
        // Measured from the last frame, so holding the pointer still holds the camera still.
        OrthoPanStep(transform(), dragOrigin, isPanning, dragSpeed, xbondMin, xbondMax, ybondMin, ybondMax,
                     true);
    } else if (!ortho && Input::GetMouseButton(2)) {
        float ax = Input::GetAxisRaw("Mouse X"), ay = Input::GetAxisRaw("Mouse Y");
        // Kept inside its box rather than stopped at its edge, so the pan can always come back.
        Vector3 lp = transform()->localPosition;
        // Subtracted, so the camera moves against the mouse and the scene seems to follow it.
        Vector3 to = lp - Vector3(ax * dragSpeed, ay * dragSpeed, 0);
        // The limits are sorted first, so a pair given in reverse still makes a valid range.
        to.x = Mathf::Clamp(to.x, std::min(panLeftMax, panRightMax), std::max(panLeftMax, panRightMax));
        to.y = Mathf::Clamp(to.y, std::min(panDownMax, panUpMax), std::max(panDownMax, panUpMax));
        transform()->localPosition = to;
        // The target takes the same sideways step the camera really made, after clamping. From x =
        // -0.9 with a wanted -1.1 and a limit of -1, both move by -0.1.
        if (target) target->localPosition.x -= lp.x - to.x;
    }
}

void HolderOrbit::LatePaths() {
    clickSlip.Follow();
    if (Input::touchSupported) {
        TouchZoom();
        return;
    }
    MouseOrbit();
    float wheel = Input::GetAxis("Mouse ScrollWheel");
    // WheelStep is asked only when the wheel has moved, so an override can count its calls as
    // wheel movements.
    if (wheel != 0 && WheelStep(wheel)) WheelZoom(wheel);
    if (zoomFromUI != 0 && ContinuousOpen()) {
        engine::GameObject* zc = ZoomCamera();
        // One degree a frame: a negative request widens the view, a positive one narrows it. The
        // slider is not moved here.
        SetFieldOfView(zc, Mathf::Clamp(FieldOfView(zc) + (zoomFromUI < 0 ? 1.f : -1.f), minZoomV, maxZoomV));
    }
}

bool HolderOrbit::WheelStep(float) { return true; }

void HolderOrbit::WheelZoom(float wheel) {
    engine::GameObject* zc = ZoomCamera();
    // Only the sign of the wheel matters, not its size: at 60, a wheel of -0.3 gives 61. At the
    // lower limit of 20, a positive wheel gives 19, which the clamp returns to 20.
    float raw = FieldOfView(zc) + (wheel < 0 ? 1.f : -1.f);
    float v = Mathf::Clamp(raw, minZoomV, maxZoomV);
    if (wheel < 0) {
        engine::Log::Info("Value : " + engine::ShortestFloat(raw));
        engine::Log::Info("v is  : " + engine::ShortestFloat(v));
    }
    SetFieldOfView(zc, v);
    SetSlider(v);
}

void HolderOrbit::MouseOrbit() {
    if (!OrbitOpen() || !target) return;
    // The press frame only takes the anchor: its pointer movement is the jump to where it pressed.
    if (Input::GetMouseButtonDown(0))
        PressAnchor();
    else if (clickSlip.Dragging()) {
        DragStep();
        AfterOrbitStep();
    }
}

void HolderOrbit::PressAnchor() {
    // Read from where the camera and target stand now, so a view change or pan since the last drag
    // does not make the next one jump. The adjustment is kept for the whole drag, as DragStep
    // passes it back on each step.
    const GrabPose g = GrabAt(*transform(), target->position());
    distance = g.distance;
    xRot = g.xRot;
    yRot = g.yRot;
    rotation = Quaternion::Euler(xRot, yRot, 0);
    adjustmentRotation = g.adjustment;
}

void HolderOrbit::DragStep() {
    const float perPixel = kit::OrbitCamera::kDragFrame;  // the same turn for a pixel at any frame rate
    xRot -= Input::GetAxis("Mouse Y") * perPixel * sensitivity;
    yRot += Input::GetAxis("Mouse X") * perPixel * sensitivity;
    // Only the pitch is limited; the yaw may run past a full turn.
    xRot = ClampAngle(xRot, yMinLimit, yMaxLimit);
    rotation = PlaceOnGrabOrbit(*transform(), target->position(), xRot, yRot, distance, adjustmentRotation);
}

void HolderOrbit::TouchZoom() {
    if (Input::touchCount >= 2) {
        if (!PinchStep()) return;
        engine::Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
        // Taking each finger's last movement away gives the gap one step earlier. Fingers going
        // from 100 to 150 apart give -50, which at speed 0.1 narrows the view by 5 degrees.
        float before = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).magnitude();
        float now = (t0.position - t1.position).magnitude();
        Zoom(before - now, TouchZoomSpeed);
    } else if (Input::touchCount == 1) {
        engine::Touch t = Input::GetTouch(0);
        // Called in every phase of the touch, not just Moved, so the slip is followed from the
        // press on.
        const bool dragging = clickSlip.FollowFinger(t);
        if (t.phase == engine::TouchPhase::Moved && dragging && target && OrbitOpen()) {
            Orbit(t);
            AfterOrbitStep();
        }
    }
}

void HolderOrbit::Orbit(const engine::Touch& touch) {
    if (!target || PointerObstacle()) return;
    x += touch.deltaPosition.x * xSpeed * 0.005f;
    y -= touch.deltaPosition.y * ySpeed * 0.005f;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    Quaternion r = Quaternion::Euler(y, x, 0);
    transform()->SetRotation(r);
    // Stands the camera `distance` behind the target along its own line of sight: with both angles
    // 0 and a distance of 5, that is the target's position minus 5 in z.
    transform()->SetPosition(r * Vector3(0, 0, -distance) + target->position());
}

void HolderOrbit::Zoom(float diff, float speed) {
    engine::GameObject* zc = ZoomCamera();
    // Pinching has its own bounds, separate from the minZoomV and maxZoomV of the wheel.
    float v = Mathf::Clamp(FieldOfView(zc) + diff * speed, ZoomMinBound, ZoomMaxBound);
    SetFieldOfView(zc, v);
    SetSlider(v);
}

}  // namespace kit
