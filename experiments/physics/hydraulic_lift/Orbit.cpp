/*
 * Holds three behaviours that work independently: a camera that orbits and zooms around a target,
 * a body pushed at random intervals, and an image shown while the pointer is over an element. The
 * camera does the most: each frame it turns mouse or touch input into a rotation and a zoom, lets
 * the last motion coast, then derives its position from both. Finger ids, coasting speed and the
 * asked distance carry over between frames.
 */
#include "experiments/physics/hydraulic_lift/Orbit.h"

#include <cmath>
#include <random>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/molecules/MolecularMotion.h"

namespace HydraulicLift {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {
// Compares the squared length, so motions shorter than 0.00001 count as none.
bool NotZero(Vector2 v) { return v.x * v.x + v.y * v.y >= 1e-10f; }
float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
float Uniform() { return std::uniform_real_distribution<float>(0, 1)(kit::MoleculeRandom()); }
}  // namespace

// --- the inertial orbit ----------------------------------------------------------------------

void OrbitZoomCam::Awake() {
    Thin::Awake();
    // The part of the coasting speed kept each frame: a damping of 0.1 keeps 0.9.
    orbitFactor = 1 - dampenOrbit;
    T = transform();
}

void OrbitZoomCam::Start() {
    // Asked and current distance start equal, so the view doesn't zoom by itself.
    newDist = distance;
    const Vector3 e = transform()->eulerAngles();
    // The starting pose's two angles change places.
    transform()->SetRotation(Quaternion::Euler(e.y, e.x, 0));
    transform()->SetPosition(target + Vector3(0, 0, -distance));
    // Update sets the rotation itself, so physics must not turn the body as well.
    if (auto* rb = GetComponent<engine::Rigidbody>())
        rb->constraints = rb->constraints | engine::RigidbodyConstraints::FreezeRotation;
}

// Follows up to two fingers by id, with -1 for none; further fingers are ignored. One finger
// returns an orbit step, while two set zoomDelta and return zero.
Vector2 OrbitZoomCam::Touches() {
    Vector2 delta;
    for (int i = 0; i < engine::Input::touchCount; ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        switch (t.phase) {
            case engine::TouchPhase::Began:
                if (firstFingerID == -1) {
                    firstFingerID = t.fingerId;
                    firstFingerXY = t.position;
                    delta = Vector2();
                } else if (pinchFingerID == -1) {
                    pinchFingerID = t.fingerId;
                    pinchFingerXY = t.position;
                    // Gives the pinch its starting gap, so the zoom doesn't jump when the second
                    // finger lands.
                    prevPinchDist = Distance(firstFingerXY, pinchFingerXY);
                }
                break;
            case engine::TouchPhase::Moved:
                if (t.fingerId == firstFingerID) {
                    delta = Vector2(t.position.x - firstFingerXY.x, t.position.y - firstFingerXY.y);
                    firstFingerXY = t.position;
                } else if (t.fingerId == pinchFingerID) {
                    pinchFingerXY = t.position;
                }
                break;
            case engine::TouchPhase::Stationary:
                if (t.fingerId == firstFingerID) delta = Vector2();
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                if (t.fingerId == firstFingerID) {
                    // The pinch finger, if any, takes over from where it stands: no jump.
                    firstFingerID = pinchFingerID;
                    firstFingerXY = pinchFingerXY;
                    pinchFingerID = -1;
                    delta = Vector2();
                } else if (t.fingerId == pinchFingerID) {
                    pinchFingerID = -1;
                }
                break;
        }
    }
    if (pinchFingerID == -1) {
        if (!NotZero(delta)) return Vector2();
        // A drag of 10 turns the view by 2.
        const Vector2 ab(delta.x * 0.2f, delta.y * 0.2f);
        orbitVelocity = Vector2(ab.x * inertialOrbit, ab.y * inertialOrbit);
        return ab;
    }
    // A pinch zooms and never orbits.
    const float d = Distance(firstFingerXY, pinchFingerXY);
    // Spreading the fingers by 50 gives 0.5, and Update then brings an asked distance of 100 down
    // to 100 - 0.5 x 50 = 75.
    zoomDelta = (d - prevPinchDist) * 0.01f;
    prevPinchDist = d;
    return Vector2();
}

void OrbitZoomCam::Turn(Vector2 ab) {
    // Multiplying on the right turns the camera about its own axes, not the world's.
    transform()->SetRotation(transform()->rotation() * Quaternion::AngleAxis(ab.x, Vector3::up()) *
                            Quaternion::AngleAxis(ab.y, Vector3::left()));
}

void OrbitZoomCam::Update() {
    // Set afresh each frame, which also clears the last pinch; Touches may overwrite it. A scroll
    // of 0.1 asks for 105 in place of 100.
    zoomDelta = -engine::Input::GetAxis("Mouse ScrollWheel");
    Vector2 ab;
    if (engine::Input::touchCount > 0) {
        ab = Touches();
    } else if (engine::Input::GetMouseButton(0)) {
        ab = Vector2(xSpeed * 0.02f * engine::Input::GetAxis("Mouse X"), ySpeed * 0.02f * engine::Input::GetAxis("Mouse Y"));
        // Holding the button with the mouse still sets this to zero, so the view doesn't coast on
        // release.
        orbitVelocity = Vector2(ab.x * inertialOrbit, ab.y * inertialOrbit);
    }
    if (NotZero(ab)) {
        Turn(ab);
    } else if (inertialOrbit > 0 && NotZero(orbitVelocity)) {
        // Coasts only in frames without input, slowing by a fixed factor per frame until NotZero
        // fails.
        Turn(orbitVelocity);
        orbitVelocity = Vector2(orbitVelocity.x * orbitFactor, orbitVelocity.y * orbitFactor);
    }
    if (zoomDelta != 0) {
        // The step grows with the distance, so zooming is fine close up and coarse far away.
        newDist -= zoomDelta * std::fabs(newDist * 0.5f);
        newDist = std::clamp(newDist, distanceMin, distanceMax);
    }
    // The view eases toward the asked distance while the gap is wide; a gap of 5 or less stays.
    if (std::fabs(newDist - distance) > 5) distance += (newDist - distance) / 5;
    // Comes last because it needs this frame's rotation and distance; it keeps the target straight
    // ahead.
    transform()->SetPosition(target + transform()->rotation() * Vector3(0, 0, -distance));
}

// --- the random pulses -----------------------------------------------------------------------

void RandomPulse::Awake() {
    Thin::Awake();
    // The rigidbody is optional: without one the pulses still run but push nothing.
    R = GetComponent<engine::Rigidbody>();
}

void RandomPulse::Start() {
    StartCoroutine(Pulses());
    if (R) R->SetAngularVelocity(Vector3(spin, 0, 0));
}

Vector3 RandomPulse::Push() {
    // Each component falls between -50 and 50.
    const float x = (Uniform() - 0.5f) * 2 * 50, y = (Uniform() - 0.5f) * 2 * 50, z = (Uniform() - 0.5f) * 2 * 50;
    return {x, y, z};
}

engine::Routine RandomPulse::Pulses() {
    // The first push comes after 5 to 8 seconds, later ones 2 to 6 whole seconds apart.
    co_await engine::WaitForSeconds(5 + 3 * Uniform());
    // Endless by design of the loop; the wait at its end is what hands control back between
    // pushes.
    for (;;) {
        const Vector3 f = Push();
        if (R) R->AddForce(f);
        co_await engine::WaitForSeconds(static_cast<float>(std::uniform_int_distribution<int>(2, 6)(kit::MoleculeRandom())));
    }
}

// --- the mini view ---------------------------------------------------------------------------

void MiniCameraMouseHover::OnPointerEnter(engine::PointerEventData&) { kit::Show(minicamImage, true); }
void MiniCameraMouseHover::OnPointerExit(engine::PointerEventData&) { kit::Show(minicamImage, false); }

}  // namespace HydraulicLift
