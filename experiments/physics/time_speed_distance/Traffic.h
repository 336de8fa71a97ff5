#pragma once
// What moves on the tracks besides the student's own driving: the path follower that carries a car
// or bus from the first to the last point of a path in a given time, the traffic pushed along its
// lane (`BusMove`, `CarMovered`) or against it, round and round its stretch (`OtherVehicleMove`),
// and the follow camera's rig, which turns with the car's heading only.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/time_speed_distance/LabFrame.h"

namespace engine {
class Rigidbody;
}

namespace TimeSpeedDistance {

// Where a point moving along a polyline stands after `fraction` (0..1) of its length, and the
// direction it faces there. A polyline of one point stands still there.
struct PathPose {
    engine::Vector3 position;
    engine::Vector3 forward{0, 0, 1};
};
PathPose AlongPath(const std::vector<engine::Vector3>& points, float fraction);
// The share of the path covered after `t` of `duration` seconds by a mover that speeds up evenly from
// rest for `rampSeconds`, then keeps its speed to arrive at the end on time.
float CoveredShare(float t, float duration, float rampSeconds);
float PathLength(const std::vector<engine::Vector3>& points);

// The spline follower of a car or the bus: its paths are objects whose children are the points in
// order; `pathNumber` picks one, `duration` is the time from its first point to its last. It moves
// (on the physics steps, a kinematic body by its rigid body) while enabled and `autoStart` is set.
class PathFollower : public Lab::Thin<PathFollower, engine::Behaviour, "PathFollower"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> paths;
    int pathNumber = 0;
    float duration = 10;
    bool autoStart = false;
    float rampSeconds = 0;  // the start from rest: it speeds up evenly for this long
    float elapsed = 0;

    // Prepares the chosen path: the next move starts from its first point.
    void StartCar();
    // Kept for the scene's calls; the traffic starts by its auto-start flag.
    void StartVehicle() {}
    void FixedUpdate() override;
    std::vector<engine::Vector3> Points() const;
    bool Arrived() const { return elapsed >= duration; }
};

class BusMove : public Lab::Thin<BusMove, engine::Behaviour, "BusMove"> {
  public:
    float busSpeed = 20;
    engine::Ref<engine::Rigidbody> rb;
    void Start() override;
    void Update() override;
};

class CarMovered : public Lab::Thin<CarMovered, engine::Behaviour, "CarMovered"> {
  public:
    float busSpeed = 20;
    engine::Ref<engine::Rigidbody> rb;
    void Start() override;
    void Update() override;
};

class OtherVehicleMove : public Lab::Thin<OtherVehicleMove, engine::Behaviour, "OtherVehicleMove"> {
  public:
    float busSpeed = 20;
    engine::Ref<engine::Rigidbody> rb1;
    engine::Ref<engine::GameObject> setPosition;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

class DriveCarCameraFollow : public Lab::Thin<DriveCarCameraFollow, engine::Behaviour, "DriveCarCameraFollow"> {
  public:
    float carX = 0, carY = 0, carZ = 0;
    void Update() override;
    void LateUpdate() override { Update(); }
};

}  // namespace TimeSpeedDistance
