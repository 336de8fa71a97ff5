/*
 * Turns a viewing rig by yaw and pitch and zooms its camera, from mouse, touch, slider or preset
 * views. Input changes the angles x and y, which are clamped and then written to the transform; a
 * preset view instead runs a coroutine that turns the transform and copies the angles back. Both
 * routes share a run counter and a busy flag, so a press or a newer view ends the turn in
 * progress. Zoom is a field of view kept in step with a slider owned by the UI manager. Small
 * helpers at the end show the angles, enlarge an object on Android and tint objects in the scene.
 */
#include "experiments/physics/sound/CamController.h"

#include <cmath>
#include <string>

#include "engine/core/ComponentQueries.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/camera/TouchHint.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/sound/UIManager.h"

namespace Sound {

namespace {

bool AndroidTouch() {
    return engine::Application::platform() == engine::RuntimePlatform::Android && engine::Input::touchSupported;
}

// An angle as -180..180, the way a student reads a turn left or right of the front.
float Signed(float a) {
    // fmod keeps the sign, so both corrections are needed: 270 becomes -90, and -270 becomes 90.
    // The result lies above -180 and up to 180, with -180 itself turned into 180.
    a = std::fmod(a, 360.f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

// Eases in and out: 0.25 gives about 0.16 and 0.5 gives 0.5. The clamp lets a caller overshoot 1
// and still land exactly on the end.
float SmoothStep01(float p) {
    p = engine::Mathf::Clamp01(p);
    return p * p * (3 - 2 * p);
}

bool OverInterface(engine::Vector3 at) {
    auto* guard = kit::PointerFlag::Of(kModule);
    return guard ? guard->IsPointerOverUIObjectAt(at) : kit::PointerFlag::IsPointerOverUIObject();
}

}  // namespace

// Removes or adds a single turn before clamping, so 370 is judged as 10 rather than cut to the
// upper limit.
float CamController::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return engine::Mathf::Clamp(angle, min, max);
}

float CamController::FieldOfView() const { return cam ? cam->fieldOfView : 60; }
void CamController::SetFieldOfView(float v) {
    if (cam) cam->fieldOfView = v;
}
void CamController::SetSlider(float v) {
    if (auto* ui = UIManager::instance.get())
        if (auto* s = ui->GetCameraZoomInOutSlider()) s->set_value(v);
}

void CamController::Start() {
    const engine::Vector3 e = transform()->eulerAngles();
    // x holds the turn about the vertical axis and y the tilt, so they cross over here and in each
    // Euler(y, x, 0). An angle read as 350 must be stored as -10, or the first drag would clamp it
    // to the wrong limit.
    x = Signed(e.y);
    y = Signed(e.x);
    if (!cam) cam = gameObject()->GetComponentInChildren<engine::Camera>(true);
    if (cam) camRotation = cam->transform()->eulerAngles();
    if (auto* ui = UIManager::instance.get())
        if (auto* s = ui->GetCameraZoomInOutSlider()) {
            // The range goes in before the value, and the camera then takes what the slider
            // reports. With a DefaultZoom of zero or less, the slider's existing value decides the
            // starting zoom.
            s->minValue = minZoomV;
            s->maxValue = maxZoomV;
            if (DefaultZoom > 0) s->set_value(DefaultZoom);
            SetFieldOfView(s->value());
        }
    touchDevice_ = engine::Input::touchSupported;
    if (AndroidTouch()) {
        transform()->SetRotation(engine::Quaternion::Euler(y, x, 0));
        xSpeed = ySpeed = 60;
        kit::OfferTouchHint(mobileControlMessage.get());
    }
}

void CamController::Update() {
    using engine::Input;
    if (AndroidTouch()) {
        if (Input::touchCount >= 2) {
            const engine::Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
            // Subtracting each finger's movement gives the gap one step earlier. Fingers spreading
            // from 100 to 150 give -50, which narrows the field of view and so zooms in.
            const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
            const float now = (a.position - b.position).magnitude();
            const float v = engine::Mathf::Clamp(FieldOfView() + (before - now) * TouchZoomSpeed, ZoomMinBound,
                                                 ZoomMaxBound);
            SetFieldOfView(v);
            SetSlider(v);
        } else if (Input::touchCount == 1) {
            const engine::Touch t = Input::GetTouch(0);
            auto* guard = kit::PointerFlag::Of(kModule);
            if (t.phase == engine::TouchPhase::Moved && !(guard && guard->obstacle)) {
                // At the speed of 60 set in Start, a drag of 10 pixels turns the view 6 degrees.
                x = ClampAngle(x + t.deltaPosition.x * xSpeed * 0.01f, xMinLimit, xMaxLimit);
                y = ClampAngle(y - t.deltaPosition.y * ySpeed * 0.01f, yMinLimit, yMaxLimit);
                transform()->SetRotation(engine::Quaternion::Euler(y, x, 0));
                OrbitStepDone();
            }
        }
        return;
    }
    if (!active) return;
    if (Input::GetMouseButtonDown(0) && !OverInterface(Input::mousePosition)) {
        // Rotate compares its own number with run_ and quits on a mismatch. It quits without
        // clearing changeView, so the flag is cleared here; otherwise the preset views would stay
        // refused.
        ++run_;  // a running view rotation stops
        changeView = false;
        currentAngle = kFreeView;
        mouseControl = true;
    }
    if (Input::GetMouseButtonUp(0)) mouseControl = false;
    // The top view, at a tilt of 90, therefore has the ceiling off.
    if (Ceiling) Ceiling->SetActive(y < 30);
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (wheel != 0) {
        auto* ui = UIManager::instance.get();
        if (auto* s = ui ? ui->GetCameraZoomInOutSlider() : nullptr) {
            // Only the sign of the wheel counts; the size of the step comes from the speed and the
            // frame time. A positive wheel value lowers the field of view.
            const float step = scrollZoomSpeed * engine::Time::deltaTime * (wheel > 0 ? -1.f : 1.f);
            s->set_value(engine::Mathf::Clamp(s->value() + step, minZoomV, maxZoomV));
        }
    }
}

void CamController::LateUpdate() {
    if (touchDevice_ || !mouseControl) return;
    x = ClampAngle(x + engine::Input::GetAxis("Mouse X") * xSpeed * 0.02f, xMinLimit, xMaxLimit);
    y = ClampAngle(y - engine::Input::GetAxis("Mouse Y") * ySpeed * 0.02f, yMinLimit, yMaxLimit);
    transform()->SetRotation(engine::Quaternion::Euler(y, x, 0));
    OrbitStepDone();
}

void CamController::OrbitStepDone() {
    auto* overlay = engine::GameObject::Find("CameraAnglesDebugger");
    if (!overlay) return;
    if (auto* d = overlay->GetComponent<Debugger>()) {
        d->Lable1Txt(std::to_string(engine::Mathf::RoundToInt(x)));
        d->Lable2Txt(std::to_string(engine::Mathf::RoundToInt(y)));
    }
}

// Taking a new run number makes an earlier Rotate stop at its next check, so two turns never fight
// over the transform.
void CamController::StartRotation(engine::Quaternion target, float time) {
    changeView = true;
    StartCoroutine(Rotate(transform()->rotation(), target, time, ++run_));
}

engine::Routine CamController::Rotate(engine::Quaternion from, engine::Quaternion to, float time, int run) {
    float p = 0;
    for (;;) {
        if (run != run_) co_return;  // a press or a newer view took over
        // Tested before the step, not after it, so the pass that reaches 1 still sets the final
        // rotation.
        if (p >= 1) break;
        // A time of zero or less jumps to the target in one step and avoids dividing by zero.
        p = time > 0 ? p + engine::Time::deltaTime / time : 1;
        transform()->SetRotation(engine::Quaternion::Slerp(from, to, SmoothStep01(p)).normalized());
        const engine::Vector3 e = transform()->eulerAngles();
        // Keeps the angles level with the turn, so a drag that interrupts it carries on from the
        // view on screen.
        x = Signed(e.y);
        y = Signed(e.x);
        co_await engine::WaitForSeconds(0.01f);
    }
    // Reached only by a turn that ran to its end; one that was replaced leaves the flag to its
    // successor.
    changeView = false;
}

// Refused during another turn or when this view is already the current one. The view is recorded
// as the turn begins, and a mouse press resets it to kFreeView so the same view can be asked for
// again.
void CamController::SetViewFrontIn(float rotateTime) {
    if (changeView || currentAngle == kFrontView) return;
    currentAngle = kFrontView;
    StartRotation(engine::Quaternion::Euler(0, 0, 0), rotateTime);
}

void CamController::SetViewTop() {
    if (changeView || currentAngle == kTopView) return;
    currentAngle = kTopView;
    StartRotation(engine::Quaternion::Euler(90, 0, 0), 2);
}

void CamController::SetViewLeftIn(float rotateTime) {
    if (changeView || currentAngle == kLeftView) return;
    currentAngle = kLeftView;
    kit::Show(Ceiling, true);
    StartRotation(engine::Quaternion::Euler(0, leftAngle, 0), rotateTime);
}

void CamController::SetViewRight() {
    if (changeView || currentAngle == kRightView) return;
    currentAngle = kRightView;
    kit::Show(Ceiling, true);
    StartRotation(engine::Quaternion::Euler(0, rightAngle, 0), 2);
}

void CamController::SetDefaultCameraForParkScene(float rotateTime) {
    // The park's view is none of the fixed views: the front view asked for next must not be
    // refused as the one already shown.
    currentAngle = kFreeView;
    StartRotation(engine::Quaternion::Euler(0, -50, 0), rotateTime);
}

// Returns to the camera's angles saved in Start. It doesn't test changeView, so it replaces a turn
// in progress.
void CamController::SetViewDefault(float rotationTime) { StartRotation(engine::Quaternion::Euler(camRotation), rotationTime); }

void CamController::ResetElephentSceneCamera() {
    if (cam && cameraDefaultPosition) cam->transform()->SetPosition(cameraDefaultPosition->transform()->position());
}

void CamController::Reset() {
    if (cam) SetViewFrontIn(0.5f);
}

// Carries the slider's value to the camera; SetSlider works the other way.
void CamController::SliderValueCameraChanged() {
    auto* ui = UIManager::instance.get();
    auto* s = ui ? ui->GetCameraZoomInOutSlider() : nullptr;
    if (!s) return;
    cameraZoomInOutSliderValue = s->value();
    SetFieldOfView(cameraZoomInOutSliderValue);
}

// Narrows the main camera's view by one degree, say 45 to 44, and does nothing at 20 or below.
void CamController::CameraZoomIn() {
    auto* main = engine::Camera::main();
    if (!main || main->fieldOfView <= 20) return;
    const float v = main->fieldOfView - 1;
    main->fieldOfView = engine::Mathf::Clamp(v, minZoomV, maxZoomV);
    SetSlider(v);
}

void CamController::CameraZoomOut() {
    auto* main = engine::Camera::main();
    if (!main || main->fieldOfView >= 80) return;
    const float v = main->fieldOfView + 1;
    main->fieldOfView = engine::Mathf::Clamp(v, minZoomV, maxZoomV);
    SetSlider(v);
}

void CamController::SetZoomToDefault() { SetSlider(DefaultZoom); }

// ---- the pointer helpers ----

void Debugger::Start() {
    if (transform()->childCount() > 0) child = transform()->GetChild(0)->gameObject();
    kit::Show(child, false);
}

void Debugger::Update() {
    // Toggles on the release of F1 while left Shift is held, so holding the keys down doesn't make
    // it flicker.
    if (engine::Input::GetKey(engine::KeyCode::LeftShift) && engine::Input::GetKeyUp(engine::KeyCode::F1) && child)
        child->SetActive(!child->activeSelf());
}

void Debugger::Lable1Txt(const std::string& text) { kit::SetText(txt1.get(), text); }
void Debugger::Lable2Txt(const std::string& text) { kit::SetText(txt2.get(), text); }

void PointerDrag::OnPointerEnter() {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) kit::Show(EnlargedObj, true);
}
void PointerDrag::OnPointerExit() {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) kit::Show(EnlargedObj, false);
}

void HandCursor::Start() {
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->SetBool(defalutAnimation, true);
}

void InteractiveSceneObject::Paint(engine::Color c) {
    if (auto* r = gameObject()->GetComponent<engine::Renderer>())
        if (auto m = r->material()) m->SetColor("_Color", c);
}

void InteractiveSceneObject::FixedUpdate() {
    // A selected object keeps downColor, because hover painting is skipped until
    // SetSelected(false).
    if (isSelected) return;
    auto* guard = kit::PointerFlag::Of(kModule);
    if (!guard || !guard->IsPointerOverUIObjectAt(engine::Input::mousePosition)) {
        Paint(defaultColor);
        return;
    }
    auto* main = engine::Camera::main();
    if (!main) return;
    engine::Vector3 screen = engine::Input::mousePosition;
    // Depth at which the pointer is placed in the world. Only the direction to that point is used;
    // the ray's reach is the 120 below.
    screen.z = 15;
    const engine::Vector3 from = main->transform()->position();
    const engine::Vector3 to = main->ScreenToWorldPoint(screen);
    engine::RaycastHit hit;
    // The shift builds a mask of one layer: index 8 would give 256. Comparing the hit object with
    // this one keeps an object from lighting up when another on that layer is in front.
    if (engine::Physics::Raycast(from, (to - from).normalized(), hit, 120, 1 << colliderLayerIndex) && hit.collider &&
        hit.collider->gameObject() == gameObject())
        Paint(hoverColor);
}

void InteractiveSceneObject::SetSelected(bool flag) {
    isSelected = flag;
    Paint(flag ? downColor : defaultColor);
}

}  // namespace Sound
