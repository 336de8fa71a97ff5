/*
 * Measures how far and how fast the car goes and records both as whole numbers in distanceList and
 * speedList. FixedUpdate keeps the signed running total, and the routines sample at intervals for
 * as long as isCarStop is true, which here means the run is still going. Entering the finish
 * trigger clears that flag and so ends the sampling. Collisions freeze and release the traffic
 * vehicles, and a separate class moves a car at constant speed when UIManager selects that mode.
 */
#include "experiments/physics/time_speed_distance/CarSpeed.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "experiments/kit/number/NumberFormat.h"
#include "experiments/physics/time_speed_distance/InstructionDataScriptTimeSpeedDistance.h"
#include "experiments/physics/time_speed_distance/Traffic.h"
#include "experiments/physics/time_speed_distance/UIManager.h"

namespace TimeSpeedDistance {

namespace {
UIManager* Ui() { return UIManager::instance.get(); }
bool Driving() { return Ui() && Ui()->startCarDrive; }
bool ConstantMode() { return Ui() && Ui()->isCarConstantSpeed; }
}  // namespace

// Drops the fraction and caps the top only: 57.9 gives 57 and 130 gives 100.
int ListSpeed(float metresPerSecond) { return std::min(static_cast<int>(metresPerSecond), 100); }
// Rounds toward zero twice: 24.9 becomes 24, then 4. A negative total works the same way, -7
// giving -1.
int ListDistance(float worldUnits) { return static_cast<int>(worldUnits) / 5; }

void CarSpeed::Awake() {
    Thin::Awake();
    isCarStop = true;
}

void CarSpeed::Start() {
    rb = GetComponent<engine::Rigidbody>();
    lastPosition = transform()->position();
}

void CarSpeed::FixedUpdate() {
    if (!Driving() || !carPrfabs) return;
    engine::Transform* body = carPrfabs->transform();
    // This is the full length of the step, so sideways movement counts too. It is never negative;
    // the sign comes from the branch below, and a car at rest adds 0 in either one.
    const float d = engine::Vector3::Distance(body->position(), lastPosition);
    // Travel that gains no ground along the road counts backwards (reversing).
    if (body->localPosition.z <= lastPosition.z)
        totalDistanceTraveled -= d;
    else
        totalDistanceTraveled += d;
    lastPosition = transform()->position();
}

// Gives the straight-line distance since the previous call and moves prevpos on. All callers share
// prevpos, so a call between two passes of CalculateDistanceAndSpeed shortens the distance its
// next pass sees.
void CarSpeed::CalculateDistanceS() {
    if (!carPrfabs) return;
    distanceTraveled = engine::Vector3::Distance(carPrfabs->transform()->localPosition, prevpos);
    prevpos = transform()->localPosition;
}

void CarSpeed::CalculateDistance() {
    CalculateDistanceS();
    // The list takes the running total, not the distance just measured.
    const int value = ListDistance(totalDistanceTraveled);
    distanceList.push_back(value);
    engine::Log::Info(std::to_string(value));
}

engine::Routine CarSpeed::CalculateDistanceAndSpeed() {
    if (ConstantMode()) co_return;
    prevpos = transform()->localPosition;
    while (isCarStop) {
        CalculateDistanceS();
        // An average over the wait below: 6 units with a timeFactor of 2 gives 3. The divisor and
        // the wait have to stay the same value, and it must not be 0.
        carSpeed = distanceTraveled / timeFactor;
        engine::Log::Info("gggg" + kit::FormatGeneral(distanceTraveled));
        co_await engine::WaitForSeconds(timeFactor);
    }
}

engine::Routine CarSpeed::AddSpeedValuesToList() {
    if (ConstantMode()) co_return;
    // Looks up the UIManager again for each sample and falls back to 0 without it. A speed of 7.35
    // is listed as 73, and from 10 upward it stays at 100.
    auto listSpeed = [] { return ListSpeed(Ui() ? Ui()->speed * 10 : 0); };
    if (Ui() && Ui()->driveCar) {
        while (isCarStop) {
            // Distance and speed are pushed with no wait between them, so each pass adds one entry
            // to both lists.
            distanceList.push_back(ListDistance(totalDistanceTraveled));
            temp_Self = listSpeed();
            speedList.push_back(temp_Self);
            co_await engine::WaitForSeconds(timeInterval);
        }
    }
    if (Ui() && Ui()->autoDriveCar) {
        while (isCarStop) {
            // Waiting first means there is no entry for time zero, unlike the self-drive loop
            // above. If the finish comes during the wait, one more sample is still added before
            // the loop ends.
            co_await engine::WaitForSeconds(timeInterval);
            distanceList.push_back(ListDistance(totalDistanceTraveled));
            temp_Auto = listSpeed();
            speedList.push_back(temp_Auto);
        }
    }
}

void CarSpeed::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    // The isCarStop test lets only the first arrival through; entering the trigger again does
    // nothing.
    if (go->name == "stopingTrigger" && isCarStop) {
        if (UIManager* ui = Ui()) ui->carReached = true;
        if (rb) {
            // The velocity is cleared while the body can still take one; once kinematic it no
            // longer responds to velocity or forces.
            rb->SetVelocity({0, 0, 0});
            rb->isKinematic = true;
        }
        // Along a path the car stops at the finish too, not at the path's last point.
        if (auto* follower = GetComponent<PathFollower>()) follower->autoStart = false;
        engine::Log::Info("value list :" + std::to_string(speedList.size()));
        isCarStop = false;
    }
    if (go->CompareTag("selfDriveInstructionTrigger"))
        if (auto* g = InstructionDataScriptTimeSpeedDistance::On()) g->SelfDriveZoneReached();
}

// The touched object only supplies the tag; the body that is frozen or released is the one
// referenced by this component. Kinematic, it cannot be pushed by the car. The first matching tag
// ends the search, and other objects are ignored.
void CarSpeed::HoldVehicle(const engine::Collision& c, bool hold) {
    if (!c.gameObject) return;
    struct Vehicle {
        const char* tag;
        engine::GameObject* body;
        const char* log;
    } vehicles[] = {{"SchoolBus", schoolBus.get(), "ss"},
                    {"OrangeCar", orangeCar.get(), "car"},
                    {"Ambulance", ambulance.get(), nullptr},
                    {"BlackCar", blackCar.get(), nullptr}};
    for (const Vehicle& v : vehicles) {
        if (!c.gameObject->CompareTag(v.tag)) continue;
        if (auto* body = v.body ? v.body->GetComponent<engine::Rigidbody>() : nullptr) body->isKinematic = hold;
        // Leaving a contact logs the same word with an E: "ss" on touching the bus, "ssE" on
        // parting.
        if (v.log) engine::Log::Info(std::string(v.log) + (hold ? "" : "E"));
        return;
    }
}

void CarSpeed::OnCollisionEnter(const engine::Collision& c) { HoldVehicle(c, true); }
void CarSpeed::OnCollisionExit(const engine::Collision& c) { HoldVehicle(c, false); }

void CarWithConstantSpeed::Start() {
    instance = this;
    rb = GetComponent<engine::Rigidbody>();
}

void CarWithConstantSpeed::FixedUpdate() {
    if (!Ui() || !Ui()->isCarConstantSpeed || !car) return;
    engine::Transform* t = car->transform();
    // With a fixed step of 0.02 s and a factor of 10 the car moves 0.2 units per step.
    const engine::Vector3 to = t->position() + t->forward() * (engine::Time::fixedDeltaTime * carSpeedContFactor);
    // The car's body moves with it, so the finish trigger sees it arrive.
    if (auto* body = car->GetComponent<engine::Rigidbody>(); body && body->isKinematic)
        body->MovePosition(to);
    else
        t->SetPosition(to);
    // Counted per step and not measured from the movement above, so a change to carSpeedContFactor
    // leaves it as it was. With a constantDistFactor of 0.01, 50 steps add 1.
    constantDistanceTravelled += 2 * constantDistFactor;
}

}  // namespace TimeSpeedDistance
