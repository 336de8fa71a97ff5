#pragma once
// What the readouts and graphs show of the student's car. `CarSpeed` measures the drives the car
// makes itself (self drive, the track's path): the signed total distance on every physics step, the
// speed over each second, the speed and distance lists of the graphs, the arrival at the finish; it
// holds still another vehicle the car touches. `CarWithConstantSpeed` drives the car at a constant
// speed, straight ahead, and counts the distance itself.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/time_speed_distance/LabFrame.h"

namespace engine {
class Rigidbody;
}

namespace TimeSpeedDistance {

// A list value of speed: m/s truncated, at most 100 (the top of the speed graph).
int ListSpeed(float metresPerSecond);
// A list value of distance: whole world units, then fifths of them (units of 50 m), towards zero.
int ListDistance(float worldUnits);

class CarSpeed : public Lab::Thin<CarSpeed, engine::Behaviour, "CarSpeed"> {
  public:
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::GameObject> carPrfabs;
    float carSpeed = 0;
    float timeFactor = 1;
    float timeInterval = 2;
    engine::Vector3 prevpos, lastPosition;
    float distanceTraveled = 0;
    float totalDistanceTraveled = 0;
    int temp_Auto = 0, temp_Self = 0;
    engine::Ref<engine::GameObject> schoolBus, orangeCar, blackCar, ambulance;
    bool isCarStop = true;
    std::vector<int> speedList, distanceList;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnCollisionExit(const engine::Collision& c) override;

    engine::Routine CalculateDistanceAndSpeed();
    engine::Routine AddSpeedValuesToList();
    void CalculateDistanceS();
    void CalculateDistance();

  private:
    void HoldVehicle(const engine::Collision& c, bool hold);
};

class CarWithConstantSpeed : public Lab::Thin<CarWithConstantSpeed, engine::Behaviour, "CarWithConstantSpeed"> {
  public:
    int carSpeed = 0;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::GameObject> car;
    float constantDistanceTravelled = 0;
    float constantDistFactor = 0;
    float carSpeedContFactor = 0;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace TimeSpeedDistance
