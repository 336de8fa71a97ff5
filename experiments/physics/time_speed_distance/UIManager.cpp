/*
 * Runs the experiment's screen: it takes the student from choosing a track through a drive mode to
 * the live readouts, the graphs and the reload that begins again. `ChooseTrack` sets the distance
 * and assumed speed, then a mode method prepares the vehicles, and `StartDrive` raises the flags
 * that `FixedUpdate` and the traffic read. Distances and speeds come from the `CarSpeed` instance,
 * or for a constant-speed drive from `CarWithConstantSpeed`, and are held in world units until
 * they are shown. A coroutine begun in `Start` samples the speed and redraws the graphs beside all
 * this. Guided steps are told of the student's presses as they happen.
 */
#include "experiments/physics/time_speed_distance/UIManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/number/NumberFormat.h"
#include "experiments/physics/time_speed_distance/CarSpeed.h"
#include "experiments/physics/time_speed_distance/Graphs.h"
#include "experiments/physics/time_speed_distance/InstructionDataScriptTimeSpeedDistance.h"
#include "experiments/physics/time_speed_distance/Traffic.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace TimeSpeedDistance {

namespace {
using Guide = InstructionDataScriptTimeSpeedDistance;

// Path numbers are the car follower's paths in the scene; the durations are the follower's times.
constexpr Track kTracks[] = {{"Straight", 1, 45, false, 3046, 70},
                             {"Straight with traffic", 0, 85, false, 3046, 35},
                             {"Curvy", 2, 80, false, 3165, 40},
                             {"Up and down hill", 3, 60, true, 3000, 50}};
// The constant speeds: the mover's half distance per step and its forward move per second.
struct ConstantMove {
    float distFactor, moveFactor;
};
// `ConstantSpeed` uses one index for this table and for the three speed fields, so the order of
// the rows must match theirs. A forward move of 4 units a second reads as 40 m/s on the 10 m scale
// below.
constexpr ConstantMove kConstant[] = {{0.04f, 4}, {0.05f, 5}, {0.06f, 6}};
// The readouts show a world unit as 10 m (and a world unit per second as 10 m/s).
constexpr float kMetresPerUnit = 10;

// Either instance can be absent, so callers test the pointer before they use it.
CarSpeed* Car() { return CarSpeed::instance.get(); }
CarWithConstantSpeed* Mover() { return CarWithConstantSpeed::instance.get(); }
engine::Button* ButtonIn(engine::GameObject* holder) {
    // Passing true also finds a button that is inactive at the moment.
    return holder ? holder->GetComponentInChildren<engine::Button>(true) : nullptr;
}
void Usable(engine::Selectable* s, bool on) { kit::FirstVisitGuide::Usable(s, on); }
void SetKinematic(bool on) {
    // Does nothing when there is no `CarSpeed` or it has no body. A kinematic body is left alone
    // by the traffic's pushes, and a `PathFollower` moves it through the rigid body.
    if (CarSpeed* c = Car(); c && c->rb) c->rb->isKinematic = on;
}
void Report(const Lab::Step& step) { kit::ReportStep(step); }
void ReportAtGate(const Lab::Step& step) { kit::ReportStepAtGate(step); }
}  // namespace

// An index outside 0 to 3 takes the nearest row. A row's assumed speed lies close to its length
// over its duration: the curvy track's 3165 m in 80 s makes about 39.6 m/s, and the table says 40.
const Track& TrackOf(int index) { return kTracks[std::clamp(index, 0, 3)]; }

std::string TwoDigits(float value) {
    // Rounds to a whole number and pads to at least two digits: 7.4 gives "07", -3 gives "-03",
    // 123 stays "123". The sign is taken after rounding, so -0.4 gives "00" without a minus.
    const long whole = std::lround(value);  // half away from zero
    const std::string digits = std::to_string(std::labs(whole));
    return (whole < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}
std::string TwoDecimals(float value) {
    // A reading that rounds to zero is no change at all, not "-0.00".
    return kit::FormatNumber(std::fabs(value) < 0.005f ? 0.f : value, "F2");
}
// Maps 0 to 100 m/s linearly onto the dial, with the angle falling as speed rises: 93.4 degrees at
// rest, -0.8 at 50 m/s and -95 at 100. Readings beyond the scale stop at its ends.
float NeedleAngle(float metresPerSecond) { return 93.4f - 188.4f * std::clamp(metresPerSecond / 100.f, 0.f, 1.f); }

void UIManager::Awake() {
    Thin::Awake();
    // The time scale does not belong to the scene's objects, so a pause or fast-forward could
    // otherwise carry over into this load.
    engine::Time::timeScale = 1;
    kit::Show(graphEnlargePanel, false);
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer && backButton)
        backButton->gameObject()->SetActive(false);
}

void UIManager::Start() {
    kit::Show(mobileControllerPanel, false);
    kit::Show(carDriveBeginingPanel, false);
    // In guided mode the road choice waits for the objective card to go (the card's Next shows it).
    kit::Show(backGroundPanle, !Guide::IsOn());
    kit::Show(trackButtonsList, false);
    kit::Show(timeAccelerationPanle, false);
    kit::Show(speedDistancePanel, false);
    kit::Show(straightTrack, false);
    kit::Show(straightTrackWithTraffic, true);
    kit::Show(curvyTrack, false);
    kit::Show(upDownHillTrack, false);
    for (auto* o : {&pauseButton, &resumeButton, &fastForwardButton, &speedGraphPanel}) kit::Show(*o, false);
    autoDriveCar = true;
    engine::Time::timeScale = 1;
    timer = timerSetValue;
    // `ShowAcceleration` subtracts the reading before the new one, so the list needs a zero to
    // compare the first sample with.
    if (speedValues.empty()) speedValues.assign(1, 0.f);
    // Sampling begins with the scene and not with the drive, which is why the countdown is set
    // just before it.
    StartCoroutine(Calcualtions10Sec());
    kit::SetText(totalDistanceToCover.get(), "Total Distance : " + TwoDecimals(totalDistance) + " m");
    kit::Show(accelerationPanel, false);
    kit::Show(speedTimeGraphP, false);
    kit::Show(distanceTimeGraphP, false);
}

// ---- the tracks ----

void UIManager::ChooseTrack(int index) {
    const Track& t = TrackOf(index);
    selectedTrack = index;
    isStraightTrackSelected = index == 0;
    // Constant speeds belong to the straight track, so choosing another one takes their controls
    // away.
    if (!isStraightTrackSelected) {
        kit::Show(toggleConstantSpeed, false);
        kit::Show(constantSpeedButtons, false);
    }
    // The follower only receives its route here. For tracks other than the straight one, the
    // rewind to the first point comes later, in `StartAutoDrive`.
    if (PathFollower* f = carScript.get()) {
        f->pathNumber = t.pathNumber;
        f->duration = t.duration;
        if (isStraightTrackSelected) f->StartCar();
    }
    if (engine::GameObject* marker = (t.onHill ? carPosHillRoad : carPosGroundRoad).get(); marker && carPrefab)
        carPrefab->transform()->SetPosition(marker->transform()->position());
    engine::GameObject* sceneries[] = {straightTrack.get(), straightTrackWithTraffic.get(), curvyTrack.get(),
                                       upDownHillTrack.get()};
    // The array above must keep the order of the track table, since one index picks both the data
    // and the scenery to show.
    for (int k = 0; k < 4; ++k) kit::Show(sceneries[k], k == index);
    // The track button just pressed keeps its mark while the student decides.
    if (engine::GameObject* pressed = engine::EventSystem::currentSelectedGameObject())
        if (auto* b = pressed->GetComponent<engine::Button>()) {
            const engine::Color mark{0xe0 / 255.f, 0x4a / 255.f, 0x59 / 255.f, 1};
            b->colors.highlightedColor = mark;
            b->colors.selectedColor = mark;
        }
    kit::Show(selfDriveButton, true);
    kit::Show(autoDriveButton, true);
    // Each track counts to its own length, also after another track was chosen first.
    totalDistance = t.totalDistance;
    kit::SetText(totalDistanceToCover.get(), "Total Distance : " + kit::FormatGeneral(totalDistance) + " m");
    averageSpeed = t.averageSpeed;
    kit::SetText(expectedASpeed.get(),
                 "Assumed Average Speed :  " + kit::FormatNumber(averageSpeed, "0") + " m/s");
}

void UIManager::StraightTrackSelected() {
    ChooseTrack(0);
    // One press is reported for three separate steps, because the straight track is asked for at
    // more than one place in the guidance.
    if (Guide* g = Guide::On()) g->StraightChosen();
    for (const Lab::Step* s : {&kStraightSelfStep, &kStraightAgainStep, &kStraightStep}) ReportAtGate(*s);
}
void UIManager::StraightTrackwithTrafficSelected() {
    ChooseTrack(1);
    Report(kOtherTracksStep);
}
void UIManager::CurvyTrackSelected() {
    ChooseTrack(2);
    Report(kOtherTracksStep);
}
void UIManager::UpDownHillSelected() {
    ChooseTrack(3);
    Report(kOtherTracksStep);
}

// ---- the modes ----

void UIManager::StartDrive() {
    // Shared by self-drive, auto-drive and constant speed. `startCarDrive` releases the pushed
    // traffic and `calculateTime` starts the elapsed clock in `FixedUpdate`. A caller that wants a
    // constant speed must have set `isCarConstantSpeed` and `chosenConstantSpeed` already, because
    // the two text methods called below read them.
    kit::Show(carDriveBeginingPanel, true);
    startCarDrive = true;
    kit::Show(backGroundPanle, false);
    kit::Show(timeAccelerationPanle, true);
    kit::Show(speedDistancePanel, true);
    calculateTime = true;
    kit::Show(pauseButton, true);
    kit::Show(fastForwardButton, true);
    TotalTimeRequired();
    CalculateAverageSpeed();
    // Both routines are started on the `CarSpeed` object, not on this one. Each call starts a new
    // pair, so `StartDrive` is meant to run once per drive.
    if (CarSpeed* c = Car()) {
        c->StartCoroutine(c->CalculateDistanceAndSpeed());
        c->StartCoroutine(c->AddSpeedValuesToList());
    }
}

void UIManager::TotalTimeRequired() {
    // Gives the ETA text its first value; 3046 m at 70 m/s reads 43.51 s. `FixedUpdate` then
    // replaces it with a figure in whole seconds that shrinks with the distance left.
    const float v = isCarConstantSpeed ? static_cast<float>(chosenConstantSpeed) : kTracks[0].averageSpeed;
    if (v > 0) kit::SetText(ETA.get(), "ETA : " + TwoDecimals(totalDistance / v) + " s");
}

void UIManager::CalculateAverageSpeed() {
    if (isCarConstantSpeed)
        kit::SetText(expectedASpeed.get(), "Assumed Average Speed :  " + std::to_string(chosenConstantSpeed) + " m/s");
}

void UIManager::DriveCar() {
    kit::Show(mobileControllerPanel, true);
    driveCar = true;
    autoDriveCar = false;
    // The student's car has to respond to forces, so its body must not be kinematic in this mode.
    SetKinematic(false);
    kit::Show(gameControllerPanel, false);
    StartDrive();
    kit::Show(autoDriveButton, false);
    // The bus follows its path in self-drive as well. It needs both switches: a disabled follower
    // gets no physics steps, and one without `autoStart` returns at once.
    if (PathFollower* bus = busScript.get()) {
        bus->StartVehicle();
        bus->autoStart = true;
        bus->set_enabled(true);
    }
    averageSpeed = kTracks[0].averageSpeed;
    if (Guide* g = Guide::On()) g->SelfDriveChosen();
    Report(kSelfDriveStep);
}

void UIManager::AutoDriveCar() {
    // Only prepares the mode; the car stays put until the start button or a constant speed is
    // pressed.
    kit::Show(mobileControllerPanel, false);
    driveCar = false;
    autoDriveCar = true;
    kit::Show(gameControllerPanel, true);
    if (CarWithConstantSpeed* m = carModel ? carModel->GetComponent<CarWithConstantSpeed>() : nullptr)
        m->set_enabled(true);
    // Gives both graphs a zero as a starting value. The lists receive one entry each, so they stay
    // in step.
    if (CarSpeed* c = Car()) {
        c->speedList.push_back(0);
        c->distanceList.push_back(0);
    }
    kit::Show(toggleConstantSpeed, true);
    kit::Show(selfDriveButton, false);
    kit::Show(autoStartButton, true);
    // Constant speeds are offered on the straight track alone.
    kit::Show(toggleConstantSpeed, isStraightTrackSelected);
    if (Guide* g = Guide::On()) g->AutoDriveChosen();
    if (kit::AtStep(kAutoAgainStep))
        Report(kAutoAgainStep);
    else
        ReportAtGate(kAutoStep);
}

void UIManager::ToggleConstantSpeed(bool isConstantSpeed) {
    // The speed buttons and the start button exclude each other, as pressing a speed button starts
    // the drive by itself.
    kit::Show(constantSpeedButtons, isConstantSpeed);
    kit::Show(autoStartButton, !isConstantSpeed);
    if (Guide* g = Guide::On()) g->ConstantToggled();
    Report(kConstantToggleStep);
}

void UIManager::StartAutoDrive() {
    SetKinematic(true);
    // Rewinding comes before the follower is switched on, so its first step begins at the path's
    // first point whatever `elapsed` held before.
    if (PathFollower* f = carScript.get()) f->StartCar();
    if (PathFollower* bus = busScript.get()) {
        bus->set_enabled(true);
        bus->StartVehicle();
        bus->autoStart = true;
    }
    if (PathFollower* f = carScript.get()) {
        f->autoStart = true;
        f->set_enabled(true);
    }
    StartDrive();
    Report(kStartAutoStep);
}

void UIManager::ConstantSpeed(int which) {
    // `which` must be 0, 1 or 2; it indexes both arrays without a check.
    const int speeds[] = {constantSpeed1, constantSpeed2, constantSpeed3};
    const ConstantMove& m = kConstant[which];
    // Set before `StartDrive`, whose texts depend on it, and before `AddConstantValueList`, whose
    // loop would end at once if the flag were still down.
    isCarConstantSpeed = true;
    chosenConstantSpeed = speeds[which];
    if (CarWithConstantSpeed* mover = Mover()) {
        mover->constantDistFactor = m.distFactor;
        mover->carSpeedContFactor = m.moveFactor;
        mover->carSpeed = chosenConstantSpeed;
    }
    averageSpeed = static_cast<float>(chosenConstantSpeed);
    // The needle stands at the chosen speed on the dial's own scale.
    if (speedArrow)
        speedArrow->localRotation = engine::Quaternion::Euler(0, 0, NeedleAngle(static_cast<float>(chosenConstantSpeed)));
    // Needle and speed text are written once here, since `FixedUpdate` leaves both alone during a
    // constant-speed drive.
    kit::SetText(speedOfCar.get(), TwoDigits(static_cast<float>(chosenConstantSpeed)) + " m/s");
    StartDrive();
    // Has to follow `StartDrive`, which writes the "Assumed Average Speed" caption into the same
    // text.
    kit::SetText(expectedASpeed.get(), "Constant Speed :  " + std::to_string(chosenConstantSpeed) + " m/s");
    StartCoroutine(AddConstantValueList());
    if (which == 0)
        if (Guide* g = Guide::On()) g->FirstConstantSpeedChosen();
    Report(kConstantSpeedStep);
    if (which == 0)
        if (auto* help = framework::ContextualHelpSystem::instance.get())
            help->ShowToastMessage(0,
                                   "Take a moment to observe all the given data on the screen, such as the ETA, "
                                   "elapsed time and speedometer",
                                   3, {});
}

void UIManager::ConstantSpeed20() { ConstantSpeed(0); }
void UIManager::ConstantSpeed40() { ConstantSpeed(1); }
void UIManager::ConstantSpeed60() { ConstantSpeed(2); }

// ---- the readouts ----

float UIManager::DistanceTravelled() const {
    // The result is in world units. The two modes keep separate counters, and a missing instance
    // counts as no distance.
    if (isCarConstantSpeed) return Mover() ? Mover()->constantDistanceTravelled : 0;
    return Car() ? Car()->totalDistanceTraveled : 0;
}

void UIManager::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime;
    if (calculateTime) time += dt;
    // The sampling runs from the load, so the countdown runs with it also before the drive: a drive
    // started between two readings shows the time to the next one, not a full wait cut short.
    timer -= dt;
    kit::SetText(timerText.get(), TwoDecimals(std::max(timer, 0.f)));
    kit::SetText(timeValue.get(), "Elapsed Time : " + TwoDecimals(time) + " s");
    const float d = DistanceTravelled();
    // With 100 units covered on a 3046 m track, `metres` is 1000: the remaining distance reads
    // 2046 m, the bar fills to about 0.33, and at an assumed 70 m/s the ETA reads 29 s. The ETA
    // therefore depends on the assumed speed, not on how fast the car is going now.
    const float metres = d * kMetresPerUnit;
    distanceC = d;
    kit::SetText(distaceCovered.get(), TwoDigits(isCarConstantSpeed ? metres : std::fabs(metres)) + " m");
    kit::SetText(remaningDistance.get(), "Remaining Distance : " +
                                             (totalDistance > metres ? TwoDigits(totalDistance - metres)
                                                                     : std::string("0")) +
                                             " m");
    // The progress bar fills as the track is covered.
    if (slider) slider->fillAmount = totalDistance > 0 ? std::clamp(metres / totalDistance, 0.f, 1.f) : 0;
    // No ETA before a speed is assumed (the text waits in the hidden drive panel until then).
    if (averageSpeed > 0)
        kit::SetText(ETA.get(), "ETA : " + TwoDigits(std::fabs((totalDistance - metres) / averageSpeed)) + " s");
    if (!isCarConstantSpeed) {
        // `speed` stays in world units, because `ShowAcceleration` does its own conversion to
        // metres.
        const float v = Car() ? Car()->carSpeed : 0;
        if (speedArrow) speedArrow->localRotation = engine::Quaternion::Euler(0, 0, NeedleAngle(v * kMetresPerUnit));
        speed = v;
        kit::SetText(speedOfCar.get(), TwoDigits(v * kMetresPerUnit) + " m/s");
    }
    // This block must stay last: it overwrites the ETA and countdown texts written earlier in the
    // same step. Lowering `isCarConstantSpeed` also ends the loop in `AddConstantValueList`.
    if (carReached) {
        calculateTime = false;
        kit::SetText(ETA.get(), "ETA : 0 s");
        kit::SetText(timerText.get(), "0");
        isCarConstantSpeed = false;
        kit::Show(finish, true);
    }
}

void UIManager::ShowAcceleration(int k) {
    // `k` must be at least 1, since the reading at `k - 1` is used below. If `timeInterval` were
    // 2, speeds of 2 and then 3 units a second would give 0.5 times 10, shown as 5.00 m/s². A
    // constant-speed drive does not update `speed`, so its readings are equal and the result
    // settles at 0.00.
    if (static_cast<int>(speedValues.size()) <= k) speedValues.resize(static_cast<size_t>(k) + 1, 0.f);
    speedValues[static_cast<size_t>(k)] = speed;
    const float a = (speedValues[static_cast<size_t>(k)] - speedValues[static_cast<size_t>(k - 1)]) / timeInterval *
                    kMetresPerUnit;
    kit::SetText(accelerationValue.get(), TwoDecimals(a) + " m/s²");
}

// Despite the flag's name, sampling goes on while `isCarStop` is true and ends once it is false.
// It also goes on while there is no `CarSpeed` instance.
engine::Routine UIManager::Calcualtions10Sec() {
    // A list that runs out of room grows: the readings go on to the finish.
    while (!Car() || Car()->isCarStop) {
        co_await engine::WaitForSeconds(2);
        // The new reading goes one place past the count, and the count is raised only after the
        // graphs are drawn, so the reading before it is still at `speedCount`.
        ShowAcceleration(speedCount + 1);
        timer = timerSetValue;
        kit::Show(speedTimeGraphP, true);
        kit::Show(distanceTimeGraphP, true);
        kit::Show(accelerationPanel, true);
        RedrawGraphs();
        ++speedCount;
        // The flag makes the guide's message a single one, although the condition on the count
        // holds for every later sample too.
        if (speedCount > 5 && !isCarDriveInstrution)
            if (Guide* g = Guide::On()) {
                isCarDriveInstrution = true;
                g->SixthSample();
            }
    }
}

void UIManager::RedrawGraphs() {
    Window_Graph* speedGraph = Window_Graph::instance.get();
    WindowGraphDistanceVsTime* distanceGraph = WindowGraphDistanceVsTime::instance.get();
    // The old drawings are removed before `ShowGraph` adds new ones, even when there is no car to
    // supply values.
    if (distanceGraph && distanceGraph->graphContainer) ClearChilds(distanceGraph->graphContainer->gameObject());
    if (speedGraph && speedGraph->graphContainer) ClearChilds(speedGraph->graphContainer->gameObject());
    CarSpeed* c = Car();
    if (!c) return;
    // Constant speeds feed a value a second, the measured drives one every list interval.
    const float every = isCarConstantSpeed || chosenConstantSpeed > 0 ? 1.f : c->timeInterval;
    // `chosenConstantSpeed` is tested along with the flag because the finish lowers the flag but
    // keeps the speed; the one-second scale then still fits the values already collected.
    if (speedGraph) {
        speedGraph->secondsPerValue = every;
        speedGraph->ShowGraph(speedGraph->valueList1, c->speedList);
    }
    if (distanceGraph) {
        distanceGraph->secondsPerValue = every;
        distanceGraph->ShowGraph(distanceGraph->valueListDistance, c->distanceList);
    }
}

engine::Routine UIManager::AddConstantValueList() {
    // The flag is checked before the wait, so one last pair may be added after the finish. Both
    // lists grow together. The distance is divided by 5 and loses its fraction: 23 units are
    // stored as 4.
    while (isCarConstantSpeed) {
        co_await engine::WaitForSeconds(1);
        if (CarSpeed* c = Car()) {
            c->speedList.push_back(chosenConstantSpeed);
            c->distanceList.push_back(Mover() ? static_cast<int>(Mover()->constantDistanceTravelled / 5) : 0);
        }
    }
}

void UIManager::AccelerationDisable() {
    if (accelerationValue) accelerationValue->set_enabled(false);
}

void UIManager::ClearChilds(engine::GameObject* parent) {
    if (!parent) return;
    // Removes the direct children and keeps the parent, which the next graph is drawn into.
    for (engine::Transform* child : parent->transform()->children()) engine::Destroy(child->gameObject());
}

// ---- time ----

void UIManager::PauseGame() {
    kit::Show(pauseButton, false);
    kit::Show(resumeButton, true);
    engine::Time::timeScale = 0;
    if (Guide* g = Guide::On()) g->Paused();
}

void UIManager::ResumeGame() {
    kit::Show(resumeButton, false);
    kit::Show(pauseButton, true);
    // Resuming goes back to normal speed, so a fast-forward rate set before the pause is lost: 1.5
    // comes back as 1.
    engine::Time::timeScale = 1;
    if (Guide* g = Guide::On()) g->Resumed();
}

void UIManager::FastForward() {
    // Rises in quarters, from 1 to 1.25 and so on. At a scale of 0 the press changes nothing, so
    // it cannot end a pause.
    if (engine::Time::timeScale >= 0.25f) {
        engine::Time::timeScale += 0.25f;
        engine::Log::Info("i" + kit::FormatGeneral(engine::Time::timeScale));
    }
    if (Guide* g = Guide::On()) g->FastForwarded();
}

void UIManager::SlowSpeed() {
    // The threshold lies just above one quarter: 0.5 still drops to 0.25, but 0.25 stays, so
    // slowing down never stops time completely.
    if (engine::Time::timeScale >= 0.26f) {
        engine::Time::timeScale -= 0.25f;
        engine::Log::Info("d" + kit::FormatGeneral(engine::Time::timeScale));
    }
}

// ---- leaving ----

void UIManager::TrackSelection() {
    // Outside guided mode the help system is told where it stands before the reload. At the three
    // steps that ask for a new track it is called without an argument, elsewhere with -1.
    if (!Guide::IsOn())
        if (auto* help = framework::ContextualHelpSystem::instance.get()) {
            if (kit::AtStep(kNewTrackStep) || kit::AtStep(kNewTrackAgainStep) || kit::AtStep(kOtherTrackStep))
                help->SaveLastIndexIfSceneGointgToRestart();
            else
                help->SaveLastIndexIfSceneGointgToRestart(-1);
        }
    engine::Time::timeScale = 1;
    engine::SceneManager::ReloadActiveScene();
}

void UIManager::ResetScene() {
    engine::Time::timeScale = 1;
    engine::SceneManager::ReloadActiveScene();
}

// ---- the graphs' panel ----

void UIManager::SetCaption(engine::GameObject* holder, const std::string& caption) {
    if (engine::Button* b = ButtonIn(holder)) kit::SetText(kit::FindTextComponent(b->gameObject()), caption);
}

namespace {
// A graph panel's place on the screen (its anchored position) and size.
void Place(engine::GameObject* panel, engine::Vector2 at, float scale) {
    if (!panel) return;
    // A UI panel is placed by its anchored position, any other object by its local position with z
    // at 0.
    if (auto* r = dynamic_cast<engine::RectTransform*>(panel->transform()))
        r->anchoredPosition = at;
    else
        panel->transform()->localPosition = {at.x, at.y, 0};
    panel->transform()->localScale = {scale, scale, scale};
}
}  // namespace

void UIManager::PutGraphsSmall() {
    // Puts both panels back at half size, so an enlarge method can start from the same layout
    // whichever graph was large before.
    Place(speedTimeGraphP.get(), speedGraphStartPos, 0.5f);
    Place(distanceTimeGraphP.get(), distanceGraphStartPos, 0.5f);
}

namespace {
void Listen(engine::GameObject* cam, bool on) {
    if (auto* l = cam ? cam->GetComponent<engine::AudioListener>() : nullptr) l->set_enabled(on);
}
// The small camera draws into the texture its image beside the graph shows.
void RenderInto(engine::GameObject* cam, const std::shared_ptr<engine::RenderTexture>& tex, engine::GameObject* image) {
    if (auto* c = cam ? cam->GetComponent<engine::Camera>() : nullptr) c->targetTexture = tex;
    // Without a texture the image keeps the one it has.
    if (auto* raw = image ? image->GetComponent<engine::RawImage>() : nullptr; raw && tex) raw->texture = tex;
}
}  // namespace

void UIManager::CloseEnlarged() {
    // Hides what either graph had opened. The toggle flags and button captions are not touched, so
    // the calling methods take care of those.
    kit::Show(graphEnlargePanel, false);
    Listen(distanceCam.get(), false);
    kit::Show(distanceCam, false);
    kit::Show(SpeedCam, false);
    kit::Show(miniMapImageSpeed, false);
    kit::Show(miniMapImageDistance, false);
}

void UIManager::EnlargeSpeedGraph() {
    kit::Show(distanceCam, false);
    kit::Show(SpeedCam, true);
    // One button both enlarges and reduces, and the flag flipped here decides which. Both panels
    // have to be made small before the chosen one is placed at full size, or the reset would undo
    // it.
    isSpeedGraph = !isSpeedGraph;
    PutGraphsSmall();
    if (isSpeedGraph) {
        kit::Show(graphEnlargePanel, true);
        kit::Show(miniMapImageSpeed, true);
        kit::Show(miniMapImageDistance, false);
        RenderInto(SpeedCam.get(), miniMapTexSpeed, miniMapImageSpeed.get());
        Listen(SpeedCam.get(), false);
        kit::Show(distanceCam, false);
        kit::Show(SpeedCam, true);
        Place(speedTimeGraphP.get(), speedGraphChangedPos, 1);
        SetCaption(speedGraphButton.get(), "Reduce");
        if (Guide* g = Guide::On()) g->SpeedGraphEnlarged();
        for (const Lab::Step* s : {&kSpeedGraphStep, &kSpeedGraphAutoStep, &kSpeedGraphSelfStep}) ReportAtGate(*s);
    } else {
        SetCaption(speedGraphButton.get(), "Enlarge");
        CloseEnlarged();
        if (Guide* g = Guide::On()) g->SpeedGraphReduced();
        Report(kSpeedGraphBackStep);
    }
}

void UIManager::EnlargeDistanceGraph() {
    kit::Show(distanceCam, true);
    kit::Show(SpeedCam, false);
    PutGraphsSmall();
    // Mirrors `EnlargeSpeedGraph` with its own flag, camera, texture and image, so a change to how
    // one graph opens usually has to be made in both.
    isDistanceGraph = !isDistanceGraph;
    if (isDistanceGraph) {
        kit::Show(graphEnlargePanel, true);
        kit::Show(miniMapImageDistance, true);
        kit::Show(miniMapImageSpeed, false);
        engine::Log::Info("minicam Render");
        RenderInto(distanceCam.get(), miniMapTexDistance, miniMapImageDistance.get());
        Listen(distanceCam.get(), false);
        Place(distanceTimeGraphP.get(), distanceGraphChangedPos, 1);
        SetCaption(distanceGraphButton.get(), "Reduce");
        if (Guide* g = Guide::On()) g->DistanceGraphEnlarged();
        Report(kDistanceGraphStep);
    } else {
        CloseEnlarged();
        SetCaption(distanceGraphButton.get(), "Enlarge");
        if (Guide* g = Guide::On()) g->DistanceGraphReduced();
    }
}

}  // namespace TimeSpeedDistance
