/*
 * Keeps the orbit as two angles, x for the turn about the vertical axis and y for the tilt, and
 * rebuilds the whole pose from them on every drag. Start and CameraRestPos read them back from the
 * transform. Zooming only moves the slider; distance is not changed by it here.
 */
#include "framework/camera/CameraMouseControll.h"

#include <algorithm>

#include "engine/core/ComponentQueries.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "framework/camera/PointerOverUI.h"

namespace framework {

// Wraps by one turn at most, then clamps. With limits -20 and 80, -370 becomes -10 and stays,
// while 400 becomes 40.
float CameraMouseControll::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void CameraMouseControll::Start() {
    instance = this;
    engine::Vector3 angles = transform()->eulerAngles();
    x = angles.y;
    y = angles.x;
    rigidbod = GetComponent<engine::Rigidbody>();
    // Adds the rotation freeze to the constraints already set, so physics does not turn the camera
    // against the orbit.
    if (auto* body = rigidbod.get())
        body->constraints = static_cast<engine::RigidbodyConstraints>(
            static_cast<int>(body->constraints) |
            static_cast<int>(engine::RigidbodyConstraints::FreezeRotation));
}

void CameraMouseControll::OnDestroy() {
    // A newer camera may have taken over instance, and destroying this one must not clear that.
    if (instance.get() == this) instance.reset();
}

void CameraMouseControll::MoveZoom(float by) {
    if (auto* s = zoomslid.get()) s->set_value(s->value() + by);
}

void CameraMouseControll::zoomin() { MoveZoom(-2); }
void CameraMouseControll::zoomOut() { MoveZoom(2); }

void CameraMouseControll::ZoomScroll() {
    float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    if (wheel > 0) MoveZoom(-2);
    if (wheel < 0) MoveZoom(2);
}

// With xSpeed 120, a touch delta of 10 turns the camera 10 * 120 * 0.005 = 6 degrees, whatever the
// distance.
void CameraMouseControll::Orbit(const engine::Touch& touch) {
    auto* t = target.get();
    if (!t) return;
    x += touch.deltaPosition.x * xSpeed * 0.005f;
    y -= touch.deltaPosition.y * ySpeed * 0.005f;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    engine::Quaternion r = engine::Quaternion::Euler(y, x, 0);
    transform()->SetRotation(r);
    transform()->SetPosition(r * engine::Vector3{0, 0, -distance} + t->transform()->position());
}

void CameraMouseControll::LateUpdate() {
    using engine::Input;
    if (Input::touchCount >= 2) {
        engine::Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
        // The finger gap one step earlier. A gap growing from 100 to 120 gives diff -20 and moves
        // the slider by -2; only the sign counts, not the size of the pinch.
        float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
        float now = (a.position - b.position).magnitude();
        float diff = before - now;
        if (diff < 0) MoveZoom(-2);
        if (diff > 0) MoveZoom(2);
    } else if (target && Input::touchCount == 1 && Input::GetTouch(0).phase == engine::TouchPhase::Moved) {
        Orbit(Input::GetTouch(0));
    }
    ZoomScroll();
    auto* t = target.get();
    // Requiring no touches keeps a finger from orbiting through both the touch and the mouse path.
    if (!t || IsPointerOverUIObject() || !Input::GetMouseButton(0) || Input::touchCount != 0) return;
    // The sideways turn grows with distance: an axis value of 1 at distance 5 gives 1 * 120 * 5 *
    // 0.02 = 12 degrees, against 2.4 for the tilt.
    x += Input::GetAxis("Mouse X") * xSpeed * distance * 0.02f;
    y -= Input::GetAxis("Mouse Y") * ySpeed * 0.02f;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    rotation = engine::Quaternion::Euler(y, x, 0);
    distance = std::clamp(distance, distanceMin, distanceMax);
    position = rotation * engine::Vector3{0, 0, -distance} + t->transform()->position();
    transform()->SetRotation(rotation);
    transform()->SetPosition(position);
}

void CameraMouseControll::CameraRestPos() {
    transform()->SetPosition({PositionX, PostionY, PositionZ});
    transform()->SetRotation(engine::Quaternion{RotationX, RotationY, RotationZ, RotationWs});
    // Without this the next drag would jump back to the angles held before the reset.
    engine::Vector3 angles = transform()->eulerAngles();
    x = angles.y;
    y = angles.x;
}

}  // namespace framework
