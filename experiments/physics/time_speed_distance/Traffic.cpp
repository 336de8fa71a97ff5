/*
 * Moves vehicles in two ways and levels a camera rig. On each physics step `PathFollower` turns
 * its elapsed time into a share of the path with `CoveredShare`, turns that share into a pose with
 * `AlongPath`, and places its object there. The other movers push a rigid body every frame:
 * `BusMove` and `CarMovered` wait until `UIManager` raises `startCarDrive`, while
 * `OtherVehicleMove` pushes from the start and is put back by a trigger.
 */
#include "experiments/physics/time_speed_distance/Traffic.h"

#include <algorithm>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "experiments/physics/time_speed_distance/UIManager.h"

namespace TimeSpeedDistance {

float PathLength(const std::vector<engine::Vector3>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += engine::Vector3::Distance(points[i - 1], points[i]);
    return length;
}

PathPose AlongPath(const std::vector<engine::Vector3>& points, float fraction) {
    PathPose pose;
    if (points.empty()) return pose;
    pose.position = points.front();
    if (points.size() == 1) return pose;
    float left = std::clamp(fraction, 0.f, 1.f) * PathLength(points);
    // `left` is the distance still to walk. Halfway along points at 0, 3 and 10 on a line it
    // starts at 5; the first piece uses up 3, and the other 2 end at 5 on the second piece.
    for (size_t i = 1; i < points.size(); ++i) {
        const engine::Vector3 a = points[i - 1], b = points[i];
        const float piece = engine::Vector3::Distance(a, b);
        // Two equal points in a row give no direction; skipping them avoids a division by zero and
        // keeps the last facing.
        if (piece <= 0) continue;
        pose.forward = (b - a) * (1.f / piece);
        if (left <= piece || i + 1 == points.size()) {
            pose.position = a + pose.forward * std::min(left, piece);
            return pose;
        }
        left -= piece;
    }
    return pose;
}

float CoveredShare(float t, float duration, float rampSeconds) {
    if (duration <= 0) return 1;
    t = std::clamp(t, 0.f, duration);
    // The ramp covers half of what full speed would, hence `duration - ramp / 2`. With 10 s and a
    // 4 s ramp, `cruise` is 1/8, both formulas give 0.25 at t = 4, and the share reaches 1 at t =
    // 10. Without a ramp the first formula is not reached, so it cannot divide by zero.
    const float ramp = std::clamp(rampSeconds, 0.f, duration);
    const float cruise = 1.f / (duration - ramp / 2);  // the share a second once up to speed
    if (t < ramp) return cruise * t * t / (2 * ramp);
    return std::min(1.f, cruise * (t - ramp / 2));
}

std::vector<engine::Vector3> PathFollower::Points() const {
    std::vector<engine::Vector3> out;
    if (pathNumber < 0 || pathNumber >= static_cast<int>(paths.size()) || !paths[static_cast<size_t>(pathNumber)])
        return out;
    for (engine::Transform* p : paths[static_cast<size_t>(pathNumber)]->transform()->children())
        out.push_back(p->position());
    return out;
}

void PathFollower::StartCar() { elapsed = 0; }

void PathFollower::FixedUpdate() {
    if (!autoStart || duration <= 0) return;
    const std::vector<engine::Vector3> points = Points();
    if (points.empty()) return;
    // The cap makes `Arrived` true at the end and holds the object on the last point.
    elapsed = std::min(elapsed + engine::Time::fixedDeltaTime, duration);
    const PathPose pose = AlongPath(points, CoveredShare(elapsed, duration, rampSeconds));
    const engine::Quaternion facing = engine::Quaternion::LookRotation(pose.forward);
    // A kinematic body moves by its rigid body, so triggers on the way see it pass.
    if (auto* rb = GetComponent<engine::Rigidbody>(); rb && rb->isKinematic) {
        rb->MovePosition(pose.position);
        rb->MoveRotation(facing);
    } else {
        transform()->SetPosition(pose.position);
        transform()->SetRotation(facing);
    }
}

namespace {
bool Driving() { return UIManager::instance && UIManager::instance->startCarDrive; }
void Push(engine::Rigidbody* rb, engine::Vector3 along, float strength) {
    // Frame time scales the push, so the amounts handed over in one second add up to `strength` at
    // any frame rate.
    if (rb && !rb->isKinematic) rb->AddForce(along * (strength * engine::Time::deltaTime));
}
}  // namespace

void BusMove::Start() { rb = GetComponent<engine::Rigidbody>(); }
void BusMove::Update() {
    if (Driving()) Push(rb.get(), transform()->forward(), busSpeed);
}

void CarMovered::Start() { rb = GetComponent<engine::Rigidbody>(); }
void CarMovered::Update() {
    if (Driving()) Push(rb.get(), transform()->forward(), busSpeed);
}

void OtherVehicleMove::Start() {
    rb1 = GetComponent<engine::Rigidbody>();
    // The oncoming lane's vehicles pass through what lies on the default layer.
    engine::Physics::IgnoreLayerCollision(0, 7, true);
}
void OtherVehicleMove::Update() { Push(rb1.get(), transform()->forward() * -1.f, busSpeed); }
void OtherVehicleMove::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("OtherCarTrigger1") || !setPosition) return;
    engine::Transform* at = setPosition->transform();
    if (rb1) {
        rb1->SetPosition(at->position());
        rb1->SetRotation(at->rotation());
    }
    transform()->SetPosition(at->position());
    transform()->SetRotation(at->rotation());
}

void DriveCarCameraFollow::Update() {
    // Only the turn about the vertical axis is kept: angles (10, 90, 5) become (0, 90, 0).
    const engine::Vector3 e = transform()->rotation().eulerAngles();
    carX = e.x;
    carY = e.y;
    carZ = e.z;
    transform()->SetRotation(engine::Quaternion::Euler(0, carY, 0));
}

}  // namespace TimeSpeedDistance
