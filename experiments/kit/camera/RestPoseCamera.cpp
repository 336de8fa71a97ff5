/*
 * Orbits a target and can go back to a stored pose. The orbit works from the inherited yaw `x`,
 * pitch `y` and `distance`, not from the transform, so code here that moves the camera or finds it
 * moved has to bring those values back in step. Start runs the base first, then records the
 * starting pose and zoom that the later calls compare with or restore.
 */
#include "experiments/kit/camera/RestPoseCamera.h"

#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"

namespace kit {

RestPoseCamera::RestPoseCamera() {
    UseProfile(CameraProfile::RestPoseOrbit(true));
    yMinLimit = -20;
    yMaxLimit = 80;
    distanceMin = 0;
    distanceMax = 15;
}

// Scales the four stored numbers to unit length, so 0, 0, 0, 2 gives the same turn as 0, 0, 0, 1.
engine::Quaternion RestPoseCamera::RestRotation() const {
    engine::Quaternion q{RotationX, RotationY, RotationZ, RotationWs};
    // A quaternion of zeros (a scene that wrote a pose but no turn) is no turn at all.
    float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (m < 1e-6f) return engine::Quaternion::identity();
    return q.normalized();
}

void RestPoseCamera::Start() {
    OrbitZoomCamera::Start();
    // Physics never turns the camera.
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->constraints = static_cast<engine::RigidbodyConstraints>(
            static_cast<int>(body->constraints) | static_cast<int>(engine::RigidbodyConstraints::FreezeRotation));
    shownPosition_ = transform()->position();
    shownRotation_ = transform()->rotation();
    if (cameraZoomInOutSlider) startZoom_ = cameraZoomInOutSlider->value();
    // The field defaults stand for "no pose written", so a stored pose at the origin without a
    // turn also counts as unset and takes the camera's starting pose.
    const bool unset = PositionX == 0 && PostionY == 0 && PositionZ == 0 && RotationX == 0 && RotationY == 0 &&
                       RotationZ == 0 && RotationWs == 1;
    if (!unset) return;
    const engine::Vector3 p = transform()->position();
    const engine::Quaternion r = transform()->rotation();
    PositionX = p.x, PostionY = p.y, PositionZ = p.z;
    RotationX = r.x, RotationY = r.y, RotationZ = r.z, RotationWs = r.w;
}

void RestPoseCamera::TakePose() {
    engine::Vector3 angles = transform()->eulerAngles();
    x = angles.y;
    // Euler angles may come back as 0 to 360, while the limits are signed: 350 becomes -10, which
    // lies within -20 to 80.
    y = angles.x > 180 ? angles.x - 360 : angles.x;
    if (target) distance = engine::Mathf::Clamp((transform()->position() - target->position()).magnitude(), distanceMin,
                                                distanceMax);
}

void RestPoseCamera::LateUpdate() {
    const bool moved = transform()->position() != shownPosition_ || !(transform()->rotation() == shownRotation_);
    // Comes before the base frame, so that a drag starting with this press works from the angles
    // just taken.
    if (moved && engine::Input::GetMouseButtonDown(0)) TakePose();
    OrbitZoomCamera::LateUpdate();
    shownPosition_ = transform()->position();
    shownRotation_ = transform()->rotation();
}

void RestPoseCamera::zoomin() { MoveSliderBy(-2); }
void RestPoseCamera::zoomOut() { MoveSliderBy(2); }

void RestPoseCamera::CameraRestPos() {
    transform()->SetPosition(RestPosition());
    transform()->SetRotation(RestRotation());
    // A pitch read back as 330 degrees is -30: the drag clamps the pitch from there.
    engine::Vector3 angles = transform()->eulerAngles();
    x = angles.y;
    y = angles.x > 180 ? angles.x - 360 : angles.x;
    // startZoom_ stays 0 when Start found no slider.
    if (restoresZoom) SetZoomSlider(startZoom_);
}

}  // namespace kit
