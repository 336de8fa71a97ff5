/*
 * Turns the camera rig and sets the camera's field of view from mouse, touch, buttons and slider.
 * On the desktop Update decides whether a drag is on and LateUpdate applies it; on Android Update
 * hands the frame to TouchZoom, which turns or zooms at once. The fixed views and the default pose
 * run through Turn and the RotateObject coroutine, with changeView holding off further fixed views
 * until the turn ends. The zoom slider and the field of view are kept in step from both sides, and
 * x and y carry the yaw and pitch that the ceiling test and the angle overlay read.
 */
#include "experiments/physics/mirrors/CamController.h"

#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/camera/TouchHint.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/mirrors/Frame.h"
#include "experiments/physics/mirrors/LabFrame.h"

namespace Mirrors {

using engine::Input;
using engine::Quaternion;

namespace {

bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

// Null until the UIManager exists, so callers check the result each time.
engine::Slider* ZoomSlider() {
    return UIManager::instance ? UIManager::instance->CameraZoomInOutSlider.get() : nullptr;
}

// The normalised linear blend of two rotations (the shorter way round).
Quaternion Nlerp(Quaternion a, Quaternion b, float t) {
    // A quaternion and its negation are the same rotation; a negative dot product means the blend
    // would take the long way round, so one end is negated.
    if (Quaternion::Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    // A straight blend between two unit quaternions falls short of unit length, and a rotation
    // needs unit length.
    return q.normalized();
}

// Eases in and out: a quarter of the time gives 0.0625 * 2.5, about 0.16 of the turn, and half the
// time gives exactly half.
float SmoothStep01(float p) {
    p = engine::Mathf::Clamp01(p);
    return p * p * (3 - 2 * p);
}

// Rounds to the nearest whole degree, a tie going to the even number in the default rounding mode:
// 89.6 gives "90", 2.5 gives "2". Going through int keeps a small negative angle from showing as
// "-0".
std::string Whole(float degrees) { return std::to_string(static_cast<int>(std::nearbyint(degrees))); }

}  // namespace

// Takes off or adds one full turn at most, then clamps: with limits 0 to 90, 370 becomes 10, and
// -365 becomes -5 and then 0.
float CamController::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return engine::Mathf::Clamp(angle, min, max);
}

float CamController::FieldOfView() const { return cam ? cam->fieldOfView : 0.f; }

void CamController::SetFieldOfView(float fov) {
    if (cam) cam->fieldOfView = fov;
}

void CamController::Start() {
    // The names follow the rotation axes: DefaultAngleY is the yaw, kept in x, and DefaultAngleX
    // the pitch, kept in y.
    x = xRot = DefaultAngleY;
    y = yRot = DefaultAngleX;
    // The root's own camera under the rig (a scene has one per root), else the main camera.
    engine::Camera* c = gameObject()->GetComponentInChildren<engine::Camera>();
    cam = c ? c : engine::Camera::main();
    FrontFOV = FieldOfView();
    StartCoroutine(StartWait());
    if (OnAndroid()) {
        xSpeed = ySpeed = 60;
        kit::OfferTouchHint(mobileControlMessage.get());
    }
}

// Polls every 0.1 s for the pointer guard and then for the UIManager, each for up to
// kCompanionWait. If either wait runs out, the turn to the default pose is not made.
engine::Routine CamController::StartWait() {
    float waited = 0;
    while (!MouseCursor::instance) {
        if (waited >= kCompanionWait) {
            engine::Log::Warning("Mirrors: the camera found no MouseCursor in the scene");
            co_return;
        }
        co_await engine::WaitForSeconds(0.1f);
        waited += 0.1f;
    }
    // The slider is reached through the UIManager, which may not be there yet; this step is then
    // skipped, and SetCameraToDefault sets the slider after the second wait.
    if (engine::Slider* s = ZoomSlider()) {
        if (DefaultZoom > 0) {
            s->minValue = minZoomV;
            s->maxValue = maxZoomV;
            s->set_value(DefaultZoom);
        }
        SetFieldOfView(s->value());
    }
    waited = 0;
    while (!UIManager::instance) {
        if (waited >= kCompanionWait) {
            engine::Log::Warning("Mirrors: the camera found no UIManager in the scene");
            co_return;
        }
        co_await engine::WaitForSeconds(0.1f);
        waited += 0.1f;
    }
    SetCameraToDefault(0.1f);
}

void CamController::Update() {
    // The lock stops new presses, the wheel and touch. A turn already running in its coroutine
    // goes on.
    if (!active) return;
    if (OnAndroid()) {
        TouchZoom();
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        const bool overSomething = MouseCursor::instance
                                       ? MouseCursor::instance->IsPointerOverUIObjectAt(Input::mousePosition)
                                       : kit::PointerFlag::IsPointerOverUIObject();
        if (!overSomething) {
            // A free drag takes over from a running turn. The stopped coroutine cannot reach its
            // last line, so changeView is cleared here; otherwise the fixed views would stay
            // refused. The angle -1 matches no fixed view, so each can be chosen again.
            StopAllCoroutines();
            changeView = false;
            currentAngle = -1;
            mouseControl = true;
        }
    }
    if (Input::GetMouseButtonUp(0)) mouseControl = false;
    // The ceiling goes once the pitch reaches 30 degrees, during a view turn as well as a drag,
    // since both update y.
    if (Ceiling) Ceiling->gameObject()->SetActive(y < 30);
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (wheel != 0) {
        if (engine::Slider* s = ZoomSlider()) {
            // Only the wheel's direction counts. The step is scaled by frame time: 250 a second is
            // about 4.2 at 60 frames a second. Wheel forward lowers the value, which narrows the
            // field of view.
            float v = s->value() + (wheel > 0 ? -1.f : 1.f) * scrollZoomSpeed * engine::Time::deltaTime;
            s->set_value(engine::Mathf::Clamp(v, minZoomV, maxZoomV));
        }
    }
}

void CamController::LateUpdate() {
    if (!mouseControl) return;
    // The axis is already the movement of this frame, so no frame time is applied. At speed 120 an
    // axis value of 1 turns the rig by 2.4 degrees.
    xRot += Input::GetAxis("Mouse X") * xSpeed * 0.02f;
    yRot -= Input::GetAxis("Mouse Y") * ySpeed * 0.02f;
    yRot = ClampAngle(yRot, yMinLimit, yMaxLimit);
    xRot = ClampAngle(xRot, xMinLimit, xMaxLimit);
    transform()->SetRotation(Quaternion::Euler(yRot, xRot, 0));
    x = xRot;
    y = yRot;
    ShowAngles();
}

void CamController::Zoom(float deltaMagnitudeDiff, float speed) {
    const float fov =
        engine::Mathf::Clamp(FieldOfView() + deltaMagnitudeDiff * speed, ZoomMinBound, ZoomMaxBound);
    SetFieldOfView(fov);
    // Set without notifying, so that the slider's change handler does not write the field of view
    // back.
    if (engine::Slider* s = ZoomSlider()) s->SetValueWithoutNotify(fov);
}

void CamController::TouchZoom() {
    if (Input::touchCount >= 2) {
        isScrollingTouch = true;
        engine::Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
        // Where each finger was a frame ago. Fingers closing from 200 to 170 pixels give +30,
        // which at speed 0.1 widens the field of view by 3 degrees.
        engine::Vector2 pa = a.position - a.deltaPosition, pb = b.position - b.deltaPosition;
        const float before = (pa - pb).magnitude(), now = (a.position - b.position).magnitude();
        Zoom(before - now, TouchZoomSpeed);
        // Two fingers only zoom; without this return the first one would go on to the orbit's
        // test.
        return;
    }
    if (Input::touchCount == 1) {
        engine::Touch t = Input::GetTouch(0);
        if (t.phase != engine::TouchPhase::Moved) return;
        isOrbit = true;
        x += t.deltaPosition.x * xSpeed * 0.01f;
        y -= t.deltaPosition.y * ySpeed * 0.01f;
        y = ClampAngle(y, yMinLimit, yMaxLimit);
        x = ClampAngle(x, xMinLimit, xMaxLimit);
        transform()->SetRotation(Quaternion::Euler(y, x, 0));
        ShowAngles();
    }
}

// Does nothing when the scene has no overlay object, so the orbit works without it.
void CamController::ShowAngles() {
    engine::GameObject* go = engine::GameObject::Find("CameraAnglesDebugger");
    Debugger* d = go ? go->GetComponent<Debugger>() : nullptr;
    if (!d) return;
    d->Lable1Txt(Whole(x));
    d->Lable2Txt(Whole(y));
}

void CamController::CameraZoomIn() {
    if (!cam || FieldOfView() <= 20) return;
    isScrolling = true;
    const float v = FieldOfView() - 1;
    SetFieldOfView(engine::Mathf::Clamp(v, minZoomV, maxZoomV));
    if (engine::Slider* s = ZoomSlider()) s->SetValueWithoutNotify(v);
}

void CamController::CameraZoomOut() {
    // The button stops at 80 although the slider's range runs to maxZoomV; a wider view set by the
    // slider is left as it is.
    if (!cam || FieldOfView() >= 80) return;
    isScrolling = true;
    const float v = FieldOfView() + 1;
    SetFieldOfView(engine::Mathf::Clamp(v, minZoomV, maxZoomV));
    if (engine::Slider* s = ZoomSlider()) s->SetValueWithoutNotify(v);
}

void CamController::SliderValueCameraChanged() {
    engine::Slider* s = ZoomSlider();
    if (!cam || !s) return;
    cameraZoomInOutSliderValue = s->value();
    SetFieldOfView(cameraZoomInOutSliderValue);
}

void CamController::SetZoomToDefault() {
    engine::Slider* s = ZoomSlider();
    if (!s) return;
    s->minValue = minZoomV;
    s->maxValue = maxZoomV;
    s->set_value(DefaultZoom);
    // The field of view follows even when the slider already held the default.
    if (cam && DefaultZoom > 0) SetFieldOfView(s->value());
}

void CamController::SetCameraToDefault(float duration) {
    SetZoomToDefault();
    SetViewToDefault(duration);
}

void CamController::Reset() {
    if (cam) SetViewFront(0.5f);
}

void CamController::Turn(float pitch, float yaw, float time) {
    // One turn at a time: a new one takes over from where the rig is.
    if (turn_) StopCoroutine(turn_);
    // When a turn is replaced, changeView stays as it was until the new turn ends and clears it.
    turn_ = StartCoroutine(RotateObject(Quaternion::Euler(pitch, yaw, 0), time));
}

void CamController::SetViewFront(float rotateTime) {
    // Refused during a fixed view's turn and when this view is already the current one; the other
    // fixed views keep the same rule.
    if (changeView || currentAngle == 0) return;
    currentAngle = 0;
    changeView = true;
    Turn(0, 0, rotateTime);
}

void CamController::SetViewTop() {
    if (changeView || currentAngle == 1) return;
    currentAngle = 1;
    changeView = true;
    startFOV = FieldOfView();
    endFOV = TopFOV;
    Turn(90, 0, 2);
}

void CamController::SetViewLeftIn(float rotateTime) {
    if (changeView || currentAngle == 2) return;
    currentAngle = 2;
    changeView = true;
    // Update does not reach its ceiling test on Android or while the lab's camera is locked, so
    // the side views show the ceiling themselves.
    if (Ceiling) Ceiling->gameObject()->SetActive(true);
    Turn(0, leftAngle, rotateTime);
}

void CamController::SetViewRight() {
    if (changeView || currentAngle == 3) return;
    currentAngle = 3;
    changeView = true;
    if (Ceiling) Ceiling->gameObject()->SetActive(true);
    Turn(0, rightAngle, 2);
}

void CamController::SetViewToDefault(float rotateTime) { Turn(DefaultAngleX, DefaultAngleY, rotateTime); }

engine::Routine CamController::RotateObject(Quaternion to, float time) {
    const Quaternion from = transform()->rotation();
    // A time of zero or less gives rate 0, which the loop takes as a jump to the end in its first
    // pass.
    const float rate = time > 0 ? 1.f / time : 0.f;
    float p = 0;
    while (true) {
        p = rate > 0 ? std::min(1.f, p + engine::Time::deltaTime * rate) : 1.f;
        // p grows evenly and the easing is applied to a copy, so the duration holds. The last pass
        // sets the exact target, leaving no rounding from the blend.
        transform()->SetRotation(p >= 1 ? to : Nlerp(from, to, SmoothStep01(p)));
        const engine::Vector3 e = transform()->eulerAngles();
        x = e.y;
        y = e.x;
        if (p >= 1) break;
        co_await engine::WaitForSeconds(0.01f);
    }
    changeView = false;
}

void CamController::RotateCameraToTarget(engine::Transform* target) {
    if (!target) return;
    engine::Vector3 own = transform()->position(), at = target->position();
    engine::Vector3 dir{at.x - own.x, 0, at.z - own.z};
    // Only the horizontal direction is used, which keeps the rig level. A target straight above or
    // below leaves none to look along, so the rig stays as it is.
    if (dir.magnitude() < 1e-6f) return;
    transform()->SetRotation(Quaternion::LookRotation(dir, engine::Vector3::up()));
}

// ---- Debugger ----

void Debugger::Start() {
    if (!child && transform()->childCount() > 0) child = transform()->GetChild(0)->gameObject();
    // Only the child is hidden; this object stays active, so that Update still hears the keys and
    // ShowAngles can find it.
    if (child) child->SetActive(false);
}

void Debugger::Update() {
    // Acts on the release of F1 with Left Shift still down, so holding the key does not make the
    // overlay flicker.
    if (child && Input::GetKey(engine::KeyCode::LeftShift) && Input::GetKeyUp(engine::KeyCode::F1))
        child->SetActive(!child->activeSelf());
}

void Debugger::Lable1Txt(const std::string& str) { kit::SetText(txt1.get(), str); }
void Debugger::Lable2Txt(const std::string& str) { kit::SetText(txt2.get(), str); }

}  // namespace Mirrors
