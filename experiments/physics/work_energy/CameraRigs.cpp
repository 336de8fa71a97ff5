/*
 * Holds three independent rigs that run every frame: one turns with a pointer drag, one copies the
 * local depth of an active camera, and one trails a target in x and y.
 */
#include "experiments/physics/work_energy/CameraRigs.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace Work_Power_And_Energy {

void CameraRotate::Update() {
    // Decided once per press, so a drag that began on a screen control does not turn the rig even
    // after the pointer leaves it.
    if (engine::Input::GetMouseButtonDown(0)) fromControl_ = kit::PointerGuard::IsPointerOverUIObject();
    if (!engine::Input::GetMouseButton(0) || fromControl_) return;
    x -= engine::Input::GetAxis("Mouse Y") * kit::OrbitCamera::kDragFrame * xSpeed;
    x = kit::OrbitCamera::ClampAngle(x, 0, 90);
    y += engine::Input::GetAxis("Mouse X") * kit::OrbitCamera::kDragFrame * xSpeed;
    float yaw = click ? engine::Mathf::Clamp(y, -20.f, 90.f) : y;
    float pitch = CameraSwitch::instance ? CameraSwitch::instance->x : 0.f;
    rotation = engine::Quaternion::Euler(pitch, yaw, 0);
    transform()->SetRotation(rotation);
}

void cameraMoov::Update() {
    camera1.reset();
    for (auto& t : target)
        if (t && t->activeInHierarchy()) camera1 = t;
    if (!camera1) return;
    engine::Vector3 p = transform()->localPosition;
    p.z = camera1->transform()->localPosition.z;
    transform()->localPosition = p;
}

void CameraFollow::LateUpdate() {
    if (!targetTransform) return;
    engine::Vector3 t = targetTransform->position();
    // The depth is read back from the camera's own transform, so the target's movement in z has no
    // effect.
    tempVec3 = {t.x, t.y + 5, transform()->position().z};
    transform()->SetPosition(tempVec3);
}

}  // namespace Work_Power_And_Energy
