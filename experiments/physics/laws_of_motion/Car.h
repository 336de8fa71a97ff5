#pragma once
// The car of the first law's "Driving a car": a car on an outdoor road, on four wheels driven and
// braked through its wheel colliders, with a speed governor, a pose held on its lane, a stop zone at
// the road's end, its panels (`CanvasManager`: a start panel with two sub-experiments, their panels,
// a back button) and its speedometer. Sub-experiment 1 starts the car from rest slowly or suddenly
// (inertia of rest); sub-experiment 2 cruises at 10 km/h and lets the student accelerate gradually
// or suddenly and stop gradually or suddenly (inertia of motion). Each action writes its inference.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/laws_of_motion/LabFrame.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Rigidbody;
class Toggle;
class Transform;
class WheelCollider;
struct Collision;
}  // namespace engine

namespace LawsOfMotion {

class CanvasManager;

// One axle: its two wheels, and whether the motor drives (and the brakes hold) them.
struct AxleInfo {
    engine::Ref<engine::WheelCollider> leftWheel, rightWheel;
    bool motor = false;
    bool steering = false;
};

// The drive level that a handler's torque setting gives on one fixed step: jerk mode drives at once
// with 100 x the setting, otherwise the setting scaled by the step (3000 x per second).
float DriveTorque(float maxMotorTorque, bool suddenStart, float fixedStep);
inline constexpr char kSeatBeltRig[] = "Car_SeatBelt(Clone)";

// Speed in km/h of a velocity of `metresPerSecond`.
inline float Kmh(float metresPerSecond) { return metresPerSecond * 3.6f; }

class CarController : public Lab::Thin<CarController, engine::Behaviour, "CarController"> {
  public:
    static constexpr float kLane = 2;  // the road's lane, along x at this z
    engine::Ref<engine::GameObject> ActiveManager, mainParent;
    std::vector<engine::Ref<engine::WheelCollider>> wheelColliders;
    std::vector<engine::Ref<engine::Transform>> tireMeshes;
    std::vector<AxleInfo> axleInfos;
    float maxMotorTorque = 2;
    bool Move = false, bSuddenStart = false, Stop = false, experiment2 = false, clicked = false;
    float constantSpeed = 5;
    bool speedlimit = false;
    // The stop zone at the road's end (its box centred on it) and its size.
    engine::Ref<engine::GameObject> stopZone;
    engine::Vector3 stopZoneSize{8, 4, 8};
    // Second panel's buttons; tour handles (each with its hint as child 1).
    engine::Ref<engine::Button> GradualAcclBtn, SuddenAccelBtn, GradualStopBtn, SuddenStopBtn;
    engine::Ref<engine::Button> slowStartins, SuddenStartins, GradualAccel, SuddenAccel, gradualStopins,
        suddenStopins;
    float rotationx = 0, rotationy = 270, rotationz = 0;
    std::string str;
    // The seat-belt experiment's: start and stop (sub-experiment 1), the accelerate/reset caption
    // (its state too), the seat belt's switch, the belt and the airbag, the crashes in the tour.
    engine::Ref<engine::Button> StartBtn, StopBtn;
    engine::Ref<engine::Component> AccelerateBtnText;
    engine::Ref<engine::Toggle> SeatBeltToggle;
    engine::Ref<engine::GameObject> SeatBelt, Airbag;
    int count = 0;
    // The engine's sound: its start, its drive (higher with the speed), its brakes, the crash; `pitch`
    // the source's own pitch, at which the start, stop and crash sound.
    engine::Ref<engine::AudioSource> Source;
    std::shared_ptr<engine::AudioClip> StartCar, AccelerateCar, StopCar, CarCollision;
    float pitch = 1;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void UpdateMeshesPositions();
    void InteractableBackBtnfalse();
    void InteractableBackBtnTrue();
    void SlowStart();
    void SuddenStart();
    void Experiment2();
    void StartCarExperiment2();
    void GradualAcceleration();
    void SuddenAcceleration();
    void GradualStop();
    void SuddenStop();
    void StartCarFun();
    void SuddenStop2();
    void OnCollisionEnter(const engine::Collision& collision) override;
    // This car is the seat-belt experiment's.
    bool SeatBeltRig() const;

    float SpeedKmh() const;
    engine::Rigidbody* Body() const;
    bool InStopZone() const;

  private:
    // Plays `clip` on the engine's source at `at`.
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float at);
    // The second panel's buttons: while moving the stops are live and the accelerations locked,
    // while not the other way round.
    void MotionButtons(bool moving);
    // The car drives at the torque setting (in jerk mode with `jerk`), and back is locked.
    void Drive(float setting, bool jerk);
    // A slow start (drive torque rising with the step) or a sudden one (a jolt, then the jerk drive).
    void StartFromRest(bool sudden);
    engine::Routine StopMotion(bool slow, int run);
    engine::Routine DisableStopBtn();
    std::string Caption() const;
    CanvasManager* Panels() const;
    void TourDone(const engine::Ref<engine::Button>& step, float delay = 0);
    void Lock(const engine::Ref<engine::Button>& b, bool on);
    void EnterStopZone();
    void LeaveStopZone();
    bool inZone_ = false;
    int run_ = 0;  // a reset of the car starts a new run; an old run's routines stop
    friend class CanvasManager;
};

class CanvasManager : public Lab::Thin<CanvasManager, engine::Behaviour, "CanvasManager"> {
  public:
    engine::Ref<engine::GameObject> mainParent, camera, StartPanel, Experiment1, Experiment2, MainPanel;
    engine::Ref<engine::Button> Experiment1Btn, Experiment2Btn, BackBtn, slowStartBtn, suddenStartBtn;
    engine::Ref<engine::GameObject> CarStartPos, obstacle;
    engine::Ref<engine::GameObject> Car;
    std::string str;
    // The tour's steps in order: the control each step asks for (its hint child 1). Only the
    // current one is live in the tour.
    std::vector<engine::Ref<engine::Button>> tourSteps;
    int tourIndex = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Experiment_1();
    void Experiment_2();
    void Back();
    void Close();
    void ResetCar();

    // In the tour: `step` has been done; after `delay` seconds the next step's control comes live
    // with its hint (after the last, the experiment ends). A step not awaited is ignored.
    void TourDone(engine::Button* step, float delay = 0);
    void ShowTourStep();

  private:
    engine::Routine TourNextLater(float delay, int index);
};

// The speedometer: "N km/h" and its needle between two angles.
class SpeedoMeter : public Lab::Thin<SpeedoMeter, engine::Behaviour, "SpeedoMeter"> {
  public:
    engine::Ref<engine::Rigidbody> target;
    float maxSpeed = 120, minSpeedArrowAngle = 120, maxSpeedArrowAngle = -120;
    engine::Ref<engine::Component> speedLabel;
    engine::Ref<engine::Transform> arrow;
    float speed = 0;
    void Update() override;
    // The needle's angle for a speed (km/h), pinned at the ends.
    float NeedleAngle(float kmh) const;
};

}  // namespace LawsOfMotion
