/*
 * Start caches the car's rigidbody, Update sets the field of view from its speed, and FixedUpdate
 * places and aims the camera. Both updates do nothing until a body is cached.
 */
#include "framework/camera/VehicleCameraControl.h"

#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace framework {

namespace {
float LerpAngle(float a, float b, float t) {
    // Folds the difference into -180..180 so the turn takes the short way: from 350 to 10 gives
    // -340, then +20, and t = 0.5 returns 360, not 180.
    float delta = std::fmod(b - a, 360.f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return a + delta * engine::Mathf::Clamp01(t);
}
}  // namespace

void VehicleCameraControl::Start() {
    if (auto* car = playerCar.get()) playerRigid = car->GetComponent<engine::Rigidbody>();
}

void VehicleCameraControl::Update() {
    if (!playerRigid) return;
    if (auto* car = playerCar.get()) {
        auto* body = car->GetComponent<engine::Rigidbody>();
        // Follows the car if its rigidbody component is replaced; if none is found, the cached one
        // stays.
        if (body && body != playerRigid.get()) playerRigid = body;
    }
    // With the defaults, a speed of 20 gives 60 + 20 * 0.3 = 66.
    if (auto* cam = GetComponent<engine::Camera>())
        cam->fieldOfView = defaultFOV + playerRigid->velocity().magnitude() * zoomMultiplier;
}

void VehicleCameraControl::FixedUpdate() {
    auto* car = playerCar.get();
    auto* body = playerRigid.get();
    if (!car || !body) return;
    engine::Transform* ct = car->transform();
    engine::Vector3 local = ct->InverseTransformDirection(body->velocity());
    float wantedYaw = ct->eulerAngles().y;
    // Swings to the car's front only when it reverses faster than about 1.67 units per second, so
    // slow backing up does not flip the view.
    if (local.z * 3 < -5) wantedYaw += 180;
    float wantedHeight = ct->position().y + height;
    engine::Vector3 here = transform()->position();
    float yaw =
        LerpAngle(transform()->eulerAngles().y, wantedYaw, rotationDamping * engine::Time::fixedDeltaTime);
    float h = engine::Mathf::Lerp(here.y, wantedHeight, heightDamping * engine::Time::fixedDeltaTime);
    // Only yaw enters the rotation, so the car's pitch and roll do not tilt the offset.
    engine::Vector3 pos =
        ct->position() - engine::Quaternion::Euler(0, yaw, 0) * engine::Vector3::forward() * distance;
    pos.y = h + defaultHeight;
    transform()->SetPosition(pos);
    // Must follow SetPosition, as the aim depends on where the camera now stands.
    transform()->LookAt(ct->position());
}

}  // namespace framework
