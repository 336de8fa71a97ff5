/*
 * Drives and brakes the car through a few shared fields. Button handlers set Move, maxMotorTorque
 * and speedlimit; the next FixedUpdate turns them into wheel torques, then runs the speed
 * governor, and last lets the stop zone overrule both. maxMotorTorque is a drive setting while
 * Move is on and the brake torque while it is off, so changing one means checking the other.
 * CanvasManager switches the panels, puts the car back at its start and advances the tour when a
 * handler reports the awaited step. Back raises the run number, which ends a timed start still
 * waiting.
 */
#include "experiments/physics/laws_of_motion/Car.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace LawsOfMotion {

using engine::GameObject;

namespace {
// The inference texts are shown to the student as they stand, tags included. The slow and sudden
// start pair is chosen in StartFromRest, the four below by the acceleration and stop handlers.
constexpr char kSlowStart[] =
    "<b>Inference</b> \n\nThe body is in the inertia of rest. With the slow start, the body is gradually transformed "
    "from the state of rest to the state of motion.";
constexpr char kSuddenStart[] =
    "<b>Inference</b> \n\nThe body is in the inertia of rest. With a sudden start, the force is applied to the lower "
    "part of the body to change itself to the state of motion. Since the upper part of the body is already at rest, "
    "it wants to remain at rest and hence falls back against the seat.";
constexpr char kGradualAcceleration[] =
    "<b>Inference</b> \n\nThe body is in the state of motion with a constant speed. With the gradual acceleration, "
    "the body gradually experiences a force and hence does not experience any jerk.";
constexpr char kSuddenAcceleration[] =
    "<b>Inference</b> \n\nThe body is in the state of motion with a constant speed. With a sudden acceleration, the "
    "force is applied to the lower part of the body. Since the upper part of the body was not under the impact of "
    "force, it experiences a jerk and hence falls back against the seat.";
constexpr char kGradualStop[] =
    "<b>Inference</b> \n\nThe body is in the inertia of motion. With the gradual speed reduction, the body is "
    "gradually transformed from the state of motion to the state of rest.";
constexpr char kSuddenStop[] =
    "<b>Inference</b> \n\nThe body is in the inertia of motion. With a sudden stop, the force is applied to the lower "
    "part of the body to change itself to the state of rest. Since the upper part of the body is already in motion, "
    "it wants to remain in motion and hence moves forward.";

// One heading for both seat-belt texts: the first goes with a stop from the governed speed in
// GradualStop, the second with SuddenStop2 and the crash into the wall.
constexpr char kSeatBeltHeading[] = "Car & Seatbelt";
constexpr char kConstantSpeedStop[] =
    "<b>Inference</b> \n\nWhen the car moving with a constant speed is quickly stopped, there is a change in momentum "
    "of the body which makes it move forward. This impact is absorbed by seat belt which applies force on the body in "
    "opposite direction to balance the change in momentum.";
constexpr char kAcceleratingStop[] =
    "<b>Inference</b> \n\nWhen an accelerating car is quickly stopped, there is a massive change in momentum of the "
    "body which gives it a forward jerk. This impact is absorbed by the seat-belt & airbags which apply force on the "
    "body in opposite direction to reduce the impact of the sudden change in momentum.";

// An unset button is skipped, so the handlers can lock and unlock without testing each reference
// first.
void SetInteractable(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}
}  // namespace

// With a step of 0.02 s a setting of 2 gives 2 x 0.02 x 3000 = 120, and in jerk mode 2 x 100 =
// 200. Only the gentle form depends on the step, so a changed fixed step alters the slow drive and
// leaves the jerk drive alone.
float DriveTorque(float maxMotorTorque, bool suddenStart, float fixedStep) {
    return suddenStart ? maxMotorTorque * 100 : maxMotorTorque * fixedStep * 3000;
}

// ---- CarController --------------------------------------------------------------------------------

engine::Rigidbody* CarController::Body() const { return gameObject()->GetComponent<engine::Rigidbody>(); }

// The velocity's length is taken, so motion in any direction counts: 3 m/s gives 10.8. Without a
// body the result is 0, which the governor reads as below its limit.
float CarController::SpeedKmh() const {
    engine::Rigidbody* rb = Body();
    return rb ? Kmh(rb->velocity().magnitude()) : 0;
}

CanvasManager* CarController::Panels() const {
    return ActiveManager ? ActiveManager->GetComponent<CanvasManager>() : nullptr;
}

void CarController::Lock(const engine::Ref<engine::Button>& b, bool on) { SetInteractable(b.get(), !on); }

void CarController::TourDone(const engine::Ref<engine::Button>& step, float delay) {
    if (!TourOn()) return;
    if (CanvasManager* p = Panels()) p->TourDone(step.get(), delay);
}

void CarController::Start() {
    str = Controller::CheckActiveExperiment();
    engine::Vector3 e = transform()->eulerAngles();
    rotationx = e.x;
    rotationz = e.z;
    rotationy = 270;
    if (Source) {
        Source->set_clip(StartCar);
        // Taken before anything plays, because the drone in FixedUpdate overwrites the source's
        // pitch and Back sets it to 0. PlaySound gets this saved value back from its callers.
        pitch = Source->pitch;
    }
}

void CarController::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float at) {
    // A source the sound button has switched off stays quiet, rather than sounding late when it is back.
    if (!Source || !clip || !Source->isActiveAndEnabled()) return;
    Source->set_clip(clip);
    Source->pitch = at;
    Source->Play();
}

// An exact match on the manager's name decides which experiment's rules the shared handlers
// follow, so renaming that object switches the car to the other branch everywhere.
bool CarController::SeatBeltRig() const { return ActiveManager && ActiveManager->name == kSeatBeltRig; }

// GradualAcceleration reads this text as its state, so the captions "Accelerate" and "Reset" must
// be changed there and in Experiment2 together.
std::string CarController::Caption() const { return AccelerateBtnText ? kit::GetText(AccelerateBtnText.get()) : ""; }

void CarController::Update() {
    if (SeatBeltToggle) {
        // Switched on, the belt shows in either experiment; switched off, it is hidden only in the
        // seat-belt one, and elsewhere it is left as it was.
        if (SeatBeltToggle->isOn())
            kit::Show(SeatBelt, true);
        else if (str == kCarSeatBelt)
            kit::Show(SeatBelt, false);
    }
    // The car stays on its lane, heading along the road.
    engine::Vector3 p = transform()->position();
    // The small tolerance spares the transform a write when the car is already on its lane.
    if (std::fabs(p.z - kLane) > 1e-4f) transform()->SetPosition({p.x, p.y, kLane});
    // The angles come from the fields and not from the body, so a turn or tip that physics gives
    // the car lasts only until the next Update. The x angle is forced to 0, the heading held
    // between 268 and 274.
    transform()->SetLocalEulerAngles({0, std::clamp(rotationy, 268.f, 274.f), std::clamp(rotationz, -10.f, 10.f)});
}

void CarController::UpdateMeshesPositions() {
    // Wheels and meshes are paired by index, so both lists must be in the same order. The loop
    // ends with the shorter list, and a pair with an unset half is skipped.
    for (size_t i = 0; i < wheelColliders.size() && i < tireMeshes.size(); ++i) {
        if (!wheelColliders[i] || !tireMeshes[i]) continue;
        engine::Vector3 pos;
        engine::Quaternion rot;
        wheelColliders[i]->GetWorldPose(pos, rot);
        tireMeshes[i]->SetPosition(pos);
        // The tyre's mesh stands on its side: its axle is its own y.
        tireMeshes[i]->SetRotation(rot * engine::Quaternion::Euler({0, 0, 90}));
    }
}

// The order matters: torques are applied from the Move of the previous step, then the governor
// decides Move anew, and the stop zone comes last so that its stop wins over the governor.
void CarController::FixedUpdate() {
    UpdateMeshesPositions();
    if (Move) {
        // The engine drones on while the car drives, the higher the faster (a source switched off
        // by the sound button stays quiet).
        if (Source && AccelerateCar && !Source->isPlaying() && Source->isActiveAndEnabled()) {
            Source->set_clip(AccelerateCar);
            // The pitch is set when the clip starts and holds until it ends, so it follows the
            // speed in stages: 0.63 at rest, 0.73 at 40 km/h, 0.88 at 100.
            Source->pitch = SpeedKmh() / 400 + 0.63f;
            Source->Play();
        }
        const float t = DriveTorque(maxMotorTorque, bSuddenStart, engine::Time::fixedDeltaTime);
        for (auto& axle : axleInfos) {
            // The cutoff keeps a braking setting from being used as drive. If the governor turns
            // Move on again after a gradual stop in the tour, 200 x 0.02 x 3000 = 12000 is over
            // 2000, so the wheels are skipped and keep the brake torque they were given the step
            // before.
            if (!axle.motor || t >= 2000) continue;
            for (auto& w : {axle.leftWheel, axle.rightWheel})
                if (w) {
                    w->brakeTorque = 0;
                    w->motorTorque = t;
                }
        }
    } else {
        for (auto& axle : axleInfos) {
            if (!axle.motor) continue;
            for (auto& w : {axle.leftWheel, axle.rightWheel})
                if (w) {
                    // Motor torque is cleared along with braking because a wheel keeps its last
                    // value; otherwise the motor would go on pushing against the brake.
                    w->motorTorque = 0;
                    w->brakeTorque = maxMotorTorque;
                }
        }
    }
    if (speedlimit) {
        // For the cruise, with limit 10.1 and setting 0.5, a car at 10 km/h gets a torque of 30 on
        // the next step and one at 10.2 a brake of 0.5. Move comes back on by itself as the speed
        // falls, so a lasting stop must clear speedlimit or leave a setting above the cutoff.
        Move = SpeedKmh() <= constantSpeed;
        // On the seat-belt car the stop button stays locked until the limit has been passed, so
        // outside the tour the student stops a car that has reached its speed.
        if (!Move && SeatBeltRig() && !TourOn()) SetInteractable(StopBtn.get(), true);
    }
    const bool inZone = InStopZone();
    if (inZone) EnterStopZone();
    if (inZone_ && !inZone) LeaveStopZone();
    // Updated last, because EnterStopZone logs only when the previous step was outside, and the
    // leave test above needs the old value too.
    inZone_ = inZone;
}

// Tests the car's origin against a box along the world's axes; the zone's own rotation plays no
// part. With the size 8 x 4 x 8, a car 3.9 away in x is inside and one 4.1 away is outside. An
// inactive or unset zone contains nothing.
bool CarController::InStopZone() const {
    if (!stopZone || !stopZone->activeInHierarchy()) return false;
    engine::Vector3 d = transform()->position() - stopZone->transform()->position();
    return std::fabs(d.x) <= stopZoneSize.x / 2 && std::fabs(d.y) <= stopZoneSize.y / 2 &&
           std::fabs(d.z) <= stopZoneSize.z / 2;
}

// Runs on each fixed step spent in the zone, not just on entry, so a drive begun there is
// cancelled on the next step.
void CarController::EnterStopZone() {
    // The end of the road: a strong brake, the motion buttons locked, the reset arrow shown.
    Move = false;
    Stop = true;
    // Without this the governor would turn Move on again as soon as the car had slowed below its
    // limit.
    speedlimit = false;
    if (engine::Rigidbody* rb = Body()) rb->SetAngularVelocity({0, 0, 0});
    if (!inZone_) engine::Log::Info("SuddenStop");
    maxMotorTorque = 500;
    if (SeatBeltRig()) {
        SetInteractable(StartBtn.get(), false);
        SetInteractable(StopBtn.get(), false);
    } else {
        for (auto* b : {SuddenStopBtn.get(), GradualStopBtn.get(), SuddenAccelBtn.get(), GradualAcclBtn.get()})
            SetInteractable(b, false);
    }
    if (GameObject* reset = kit::FindAnyIfAny("Reset")) kit::Show(kit::ChildIfAny(reset, 1), true);
    if (!TourOn())
        InteractableBackBtnTrue();
    else if (CanvasManager* p = Panels())
        p->ShowTourStep();  // the tour's control stays live, so the tour cannot stall at the road's end
}

// Runs once, on the first step outside, which is also how the buttons come back after a reset has
// carried the car away. In the tour the steps decide what is live, so nothing is unlocked here.
void CarController::LeaveStopZone() {
    if (TourOn()) return;
    if (SeatBeltRig()) {
        SetInteractable(StartBtn.get(), true);
        SetInteractable(StopBtn.get(), false);
        return;
    }
    for (auto* b : {SuddenStopBtn.get(), GradualStopBtn.get(), SuddenAccelBtn.get(), GradualAcclBtn.get()})
        SetInteractable(b, true);
}

void CarController::InteractableBackBtnfalse() {
    if (CanvasManager* p = Panels()) SetInteractable(p->BackBtn.get(), false);
}
void CarController::InteractableBackBtnTrue() {
    if (CanvasManager* p = Panels()) SetInteractable(p->BackBtn.get(), true);
}

// Leaves speedlimit alone, so the caller chooses whether the run is governed: the starts from rest
// clear it, the cruise and the accelerations set it.
void CarController::Drive(float setting, bool jerk) {
    bSuddenStart = jerk;
    Stop = false;
    Move = true;
    maxMotorTorque = setting;
    InteractableBackBtnfalse();  // no going back while the car drives
    // Always at the source's own pitch: "Choose again" silences the source by its pitch.
    PlaySound(StartCar, pitch);
}

void CarController::MotionButtons(bool moving) {
    SetInteractable(SuddenStopBtn.get(), moving);
    SetInteractable(GradualStopBtn.get(), moving);
    SetInteractable(SuddenAccelBtn.get(), !moving);
    SetInteractable(GradualAcclBtn.get(), !moving);
}

void CarController::SlowStart() { StartFromRest(false); }
void CarController::SuddenStart() { StartFromRest(true); }

void CarController::StartFromRest(bool sudden) {
    // A limit left over from an earlier run would let the governor change Move during the timed
    // start.
    speedlimit = false;
    CanvasManager* p = Panels();
    // The tour moves on once the run is over: drive, brake 3 s, back at the start.
    if (TourOn()) {
        // The delays equal the whole run in StopMotion: 5 s of drive and 3 s of braking make 8,
        // and 11 and 3 make 14. Change them together, or the tour moves on while the car is still
        // out.
        TourDone(sudden ? SuddenStartins : slowStartins, sudden ? 8 : 14);
    } else if (p) {
        SetInteractable(p->slowStartBtn.get(), false);
        SetInteractable(p->suddenStartBtn.get(), false);
    }
    if (sudden) {
        WriteInference("Sudden Start", kSuddenStart, 8);
        // A velocity change ignores the mass: the car gains 3 m/s, or 10.8 km/h, at once.
        if (engine::Rigidbody* rb = Body()) rb->AddForce({-3, 0, 0}, engine::ForceMode::VelocityChange);
    } else {
        WriteInference("Slow Start", kSlowStart, 14);
    }
    Drive(2, sudden);
    // The routine takes the present run number by value and compares it with run_ after each wait.
    StartCoroutine(StopMotion(!sudden, run_));
}

engine::Routine CarController::StopMotion(bool slow, int run) {
    co_await engine::WaitForSeconds(slow ? 11 : 5);
    // Back may have been pressed during the wait. Going on would then brake, sound or reset a car
    // that belongs to a later run.
    if (run != run_) co_return;
    Move = false;
    maxMotorTorque = 400;
    PlaySound(StopCar, pitch);
    co_await engine::WaitForSeconds(3);
    if (run != run_) co_return;
    CanvasManager* p = Panels();
    if (!TourOn() && p) {
        SetInteractable(p->slowStartBtn.get(), true);
        SetInteractable(p->suddenStartBtn.get(), true);
        InteractableBackBtnTrue();
    }
    // Comes after the 3 s of braking, so the car is seen to stop before it jumps back to its
    // start.
    if (p) p->ResetCar();
}

void CarController::Experiment2() {
    // On the seat-belt car this only restores the caption, and with it the state that
    // GradualAcceleration reads; the car waits for the student's press.
    if (SeatBeltRig()) {
        if (AccelerateBtnText) kit::SetText(AccelerateBtnText.get(), "Accelerate");
        return;
    }
    // In the tour the tour's steps say which control is live.
    if (!TourOn()) {
        clicked = false;
        MotionButtons(false);
    }
    // The extra tenth lets the speedometer, which drops the fraction, read a full 10.
    constantSpeed = 10.1f;
    speedlimit = true;
    StartCarExperiment2();
}

void CarController::StartCarExperiment2() {
    experiment2 = true;
    Drive(0.5f, false);
}

void CarController::GradualAcceleration() {
    // SuddenStop and SuddenStop2 leave the body kinematic, and a kinematic body does not answer to
    // forces or wheel torques.
    if (engine::Rigidbody* rb = Body()) rb->isKinematic = false;
    if (SeatBeltRig()) {
        // The belt cannot be changed during a run; the reset branch below unlocks it again.
        if (SeatBeltToggle) SeatBeltToggle->interactable = false;
        // One button does two jobs. The first press drives off and turns the caption to "Reset";
        // the button is then locked until a sudden stop or a crash frees it, and the next press
        // brings the car back.
        if (Caption() == "Reset") {
            // A run has ended: the car back at its start, ready for the next.
            SetInteractable(SuddenStopBtn.get(), false);
            if (AccelerateBtnText) kit::SetText(AccelerateBtnText.get(), "Accelerate");
            if (SeatBeltToggle) SeatBeltToggle->interactable = true;
            kit::Show(Airbag, false);
            Move = false;
            if (CanvasManager* p = Panels()) p->ResetCar();
        } else {
            if (AccelerateBtnText) kit::SetText(AccelerateBtnText.get(), "Reset");
            SetInteractable(SuddenStopBtn.get(), true);
            SetInteractable(GradualAcclBtn.get(), false);
            Drive(2, false);
        }
        if (TourOn()) TourDone(GradualAcclBtn);
        return;
    }
    if (!TourOn()) {
        MotionButtons(true);
    }
    clicked = true;
    WriteInference("Gradual Acceleration", kGradualAcceleration, 1);
    Drive(1.5f, false);
    constantSpeed = 100.1f;
    speedlimit = true;
    TourDone(GradualAccel);
}

void CarController::SuddenAcceleration() {
    TourDone(SuddenAccel);
    if (!TourOn()) {
        MotionButtons(true);
    }
    engine::Rigidbody* rb = Body();
    // Must come before the push below, which a kinematic body would ignore.
    if (rb) rb->isKinematic = false;
    clicked = true;
    if (rb) rb->AddForce({-3, 0, 0}, engine::ForceMode::VelocityChange);
    WriteInference("Sudden Acceleration", kSuddenAcceleration, 1);
    constantSpeed = 100.1f;
    speedlimit = true;
    Drive(2, true);
}

// Serves two buttons: the seat-belt car's stop after its governed drive, and the gradual stop of
// the other car. Both brake with 200 and let the car roll out, while the sudden stops freeze the
// body.
void CarController::GradualStop() {
    Move = false;
    Stop = true;
    maxMotorTorque = 200;
    engine::Log::Info("GradualStop");
    if (SpeedKmh() > 5) PlaySound(StopCar, pitch);  // no squeal from a car nearly at rest
    if (SeatBeltRig()) {
        // The stop turns the governor off: a stop that let the car drive on again would not be one.
        speedlimit = false;
        if (TourOn()) {
            TourDone(StopBtn);
        } else {
            SetInteractable(StopBtn.get(), false);
            SetInteractable(StartBtn.get(), true);
            StartCoroutine(DisableStopBtn());
            InteractableBackBtnTrue();
        }
        WriteInference(kSeatBeltHeading, kConstantSpeedStop, 2);
        return;
    }
    if (TourOn()) {
        InteractableBackBtnfalse();
        WriteInference("Gradual Stop", kGradualStop, 1);
        TourDone(gradualStopins);
    } else {
        speedlimit = false;
        MotionButtons(false);
        WriteInference("Gradual Stop", kGradualStop, 1);
        InteractableBackBtnTrue();
    }
}

// The halt comes from the kinematic body and not from the brakes. The body stays frozen until an
// acceleration or ResetCar releases it, so a new way of driving off must release it too.
void CarController::SuddenStop() {
    if (TourOn()) {
        TourDone(suddenStopins);
    } else {
        speedlimit = false;
        MotionButtons(false);
    }
    WriteInference("Sudden Stop", kSuddenStop, 1);
    Move = false;
    Stop = true;
    engine::Log::Info("SuddenStop");
    maxMotorTorque = 500;
    if (engine::Rigidbody* rb = Body()) rb->isKinematic = true;  // the car halts at once
    InteractableBackBtnTrue();
    PlaySound(StopCar, pitch);
}

engine::Routine CarController::DisableStopBtn() {
    co_await engine::WaitForSeconds(0.2f);
    SetInteractable(StopBtn.get(), false);
}

// The stop button is locked here and unlocked by the governor in FixedUpdate once the car passes
// 40.1 km/h.
void CarController::StartCarFun() {
    if (TourOn())
        TourDone(StartBtn);
    else
        SetInteractable(StopBtn.get(), false);
    SetInteractable(StartBtn.get(), false);
    constantSpeed = 40.1f;
    speedlimit = true;
    Drive(2, false);
}

void CarController::SuddenStop2() {
    if (TourOn()) {
        TourDone(SuddenStopBtn);
    } else {
        SetInteractable(SuddenStopBtn.get(), false);
        // The caption still reads "Reset" from the drive, so the button unlocked here now brings
        // the car back.
        SetInteractable(GradualAcclBtn.get(), true);
        InteractableBackBtnTrue();
    }
    Move = false;
    Stop = true;
    kit::Show(Airbag, true);
    engine::Log::Info("SuddenStop");
    maxMotorTorque = 200;
    if (engine::Rigidbody* rb = Body()) rb->isKinematic = true;
    PlaySound(StopCar, pitch);
    WriteInference(kSeatBeltHeading, kAcceleratingStop, 1.5f);
}

// Ends the run much as SuddenStop2 does, but the body stays dynamic, so the car can still recoil
// from the wall while the brakes hold with 500.
void CarController::OnCollisionEnter(const engine::Collision& collision) {
    GameObject* other = collision.gameObject.get();
    if (!other || !other->CompareTag("Obstacle")) return;
    // The crash into the wall: the airbag comes out, with or without the belt.
    SetInteractable(SuddenStopBtn.get(), false);
    Move = false;
    Stop = true;
    // Takes away the spin from the impact.
    if (engine::Rigidbody* rb = Body()) rb->SetAngularVelocity({0, 0, 0});
    engine::Log::Info("SuddenStop");
    maxMotorTorque = 500;
    SetInteractable(GradualAcclBtn.get(), true);
    InteractableBackBtnTrue();
    PlaySound(CarCollision, pitch);
    kit::Show(Airbag, true);
    // In the tour a crash counts as the sudden stop the step asks for, so a student who brakes too
    // late is not stuck. The count lets only the first crash report it.
    if (TourOn() && count == 0) {
        TourDone(SuddenStopBtn);
        ++count;
    }
    WriteInference(kSeatBeltHeading, kAcceleratingStop, 1.5f);
}

// ---- CanvasManager --------------------------------------------------------------------------------

void CanvasManager::Awake() {
    Thin::Awake();
    if (!TourOn()) return;
    if (Controller* c = Controller::instance.get()) kit::Show(c->MainCameraObject(), false);
    tourIndex = 0;
    ShowTourStep();
}

void CanvasManager::Start() {
    Car = kit::BelowIfAny(gameObject(), "Car");
    // Back has nothing to leave on the start panel; Experiment_1 unlocks it outside the tour, and
    // Back locks it again.
    if (!TourOn() && BackBtn) BackBtn->interactable = false;
    kit::Show(StartPanel, true);
    kit::Show(Experiment1, false);
    kit::Show(Experiment2, false);
}

void CanvasManager::Update() {
    // The car's experiments are seen by their own camera.
    if (Controller* c = Controller::instance.get())
        if (GameObject* main = c->MainCameraObject(); main && main->activeSelf()) main->SetActive(false);
    str = gameObject()->name;
}

void CanvasManager::ShowTourStep() {
    std::vector<engine::Selectable*> steps;
    for (auto& b : tourSteps) steps.push_back(b.get());
    // The qualified name reaches the namespace's function; unqualified, it would find this member,
    // which takes no arguments. Unset steps stay in the list as null so that tourIndex still
    // points at the right one.
    LawsOfMotion::ShowTourStep(steps, tourIndex);
}

void CanvasManager::TourDone(engine::Button* step, float delay) {
    // A button used out of turn changes nothing. The index is checked before the list is read, so
    // reports after the last step are harmless to it.
    if (!TourOn() || tourIndex >= static_cast<int>(tourSteps.size()) || tourSteps[tourIndex].get() != step) return;
    // The step's control is used: its hint goes and it is locked until the next step comes.
    if (step) {
        kit::Show(kit::ChildIfAny(step->gameObject(), 1), false);
        step->interactable = false;
    }
    // tourIndex does not move until the delay is over, so the same step can be reported twice in
    // the meantime. Both routines then carry, say, index 2; the first makes it 3, and the second
    // finds the mismatch and ends.
    StartCoroutine(TourNextLater(delay, tourIndex));
}

engine::Routine CanvasManager::TourNextLater(float delay, int index) {
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    if (index != tourIndex) co_return;
    ++tourIndex;
    if (tourIndex < static_cast<int>(tourSteps.size())) {
        ShowTourStep();
        co_return;
    }
    // The last step: the experiment is done.
    const std::string holder = Controller::CheckActiveExperiment();
    EventManager::TriggerEvent("instructionEnd", holder);
}

void CanvasManager::Experiment_1() {
    CarController* car = Car ? Car->GetComponent<CarController>() : nullptr;
    if (TourOn()) {
        TourDone(Experiment1Btn.get());
    } else {
        for (auto* b : {BackBtn.get(), slowStartBtn.get(), suddenStartBtn.get()})
            if (b) b->interactable = true;
    }
    // The wall is only for the second sub-experiment; here it would stand in the car's way.
    kit::Show(obstacle, false);
    // Has to follow the loop above, which unlocks this button for either car.
    if (car && car->SeatBeltRig() && suddenStartBtn) suddenStartBtn->interactable = false;
    kit::Show(StartPanel, false);
    kit::Show(Experiment1, true);
    kit::Show(Experiment2, false);
}

void CanvasManager::Experiment_2() {
    if (TourOn()) TourDone(Experiment2Btn.get());
    kit::Show(obstacle, true);
    // There is nothing to stop yet: GradualAcceleration unlocks this button when the car drives
    // off.
    if (CarController* car = Car ? Car->GetComponent<CarController>() : nullptr; car && car->SeatBeltRig())
        if (car->SuddenStopBtn) car->SuddenStopBtn->interactable = false;
    kit::Show(StartPanel, false);
    kit::Show(Experiment1, false);
    kit::Show(Experiment2, true);
}

void CanvasManager::Back() {
    if (CarController* car = Car ? Car->GetComponent<CarController>() : nullptr) {
        if (car->SeatBeltRig()) kit::Show(car->Airbag, false);
        // Cleared together with Move, or the governor would set the car going again on the next
        // fixed step.
        car->speedlimit = false;
        car->Move = false;
        ++car->run_;  // a start still running stops here
        if (car->Source) car->Source->pitch = 0;  // silences what it plays; the next start restores it
    }
    if (GameObject* reset = kit::FindAnyIfAny("Reset")) kit::Show(kit::ChildIfAny(reset, 1), false);
    engine::Time::timeScale = 1;
    if (TourOn()) TourDone(BackBtn.get());
    if (BackBtn) BackBtn->interactable = false;
    Close();
}

void CanvasManager::Close() {
    ResetCar();
    kit::Show(MainPanel, true);
    kit::Show(StartPanel, true);
    kit::Show(Experiment1, false);
    kit::Show(Experiment2, false);
}

// Leaves Move as it is, so a caller stops the car first; one still driving would set off again
// from the start. The airbag is put away even when the car's start position is not set.
void CanvasManager::ResetCar() {
    engine::Time::timeScale = 1;
    if (CarController* car = Car ? Car->GetComponent<CarController>() : nullptr; car && car->SeatBeltRig())
        kit::Show(car->Airbag, false);
    if (!Car || !CarStartPos) return;
    if (auto* rb = Car->GetComponent<engine::Rigidbody>()) {
        // Released before the velocities are written, since a kinematic body does not take them.
        rb->isKinematic = false;
        rb->SetVelocity({0, 0, 0});
        rb->SetAngularVelocity({0, 0, 0});
        rb->SetPosition(CarStartPos->transform()->position());
        rb->SetRotation(CarStartPos->transform()->rotation());
    }
    // The pose is written to the transform as well as the body, so the car is drawn at its start
    // at once and does not wait for a physics step.
    Car->transform()->SetPosition(CarStartPos->transform()->position());
    Car->transform()->SetRotation(CarStartPos->transform()->rotation());
}

// ---- SpeedoMeter --------------------------------------------------------------------------------

float SpeedoMeter::NeedleAngle(float kmh) const {
    // With the defaults, 0 km/h gives 120 degrees, 30 gives 60, 60 gives 0, and 150 is pinned at
    // -120. A maxSpeed of 0 rests the needle at its low end and avoids a division by zero.
    float t = maxSpeed > 0 ? std::clamp(kmh / maxSpeed, 0.f, 1.f) : 0;
    return minSpeedArrowAngle + (maxSpeedArrowAngle - minSpeedArrowAngle) * t;
}

void SpeedoMeter::Update() {
    speed = target ? Kmh(target->velocity().magnitude()) : 0;
    // The label drops the fraction, so 59.9 reads "59 km/h", while the needle uses the full value.
    if (speedLabel) kit::SetText(speedLabel.get(), std::to_string(static_cast<int>(speed)) + " km/h");
    if (arrow) arrow->SetLocalEulerAngles({0, 0, NeedleAngle(speed)});
}

}  // namespace LawsOfMotion
