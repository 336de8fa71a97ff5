/*
 * Moves the compass between numbered stations around each bench and keeps its needle and on-screen
 * dial in step. The slider on CompassMovement sends a station to the active bench's
 * CompassMovementScript, which stores the deflection in currentmax, sets compassonboard, and lets
 * Update slide the compass into place. CompassMove and CompassMoveToroid then read the bench's
 * flags and ammeter reading to turn a needle towards a target or back to rest. Their shared Update
 * does the common checks and leaves the actual motion to Follow.
 */
#include "experiments/physics/magnetic/Compass.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/magnetic/Bench.h"
#include "experiments/physics/magnetic/CircularCoil.h"
#include "experiments/physics/magnetic/Solenoid.h"
#include "experiments/physics/magnetic/StraightConductor.h"

namespace Magnetic {

using engine::GameObject;

// Entry 0 is padding, so stations index the tables directly. Station 5 gives 90 for the straight
// conductor, -90 for the circular coil and 135 for the solenoid. The check against LastStation
// also keeps the index inside the arrays, so a change to either must be matched in the other.
std::optional<float> StationDeflection(StationTable table, int station) {
    static const float straight[9] = {0, -90, -45, 0, 45, 90, 135, 180, -135};
    static const float circular[9] = {0, 90, 45, 0, -45, -90, -135, 180, 135};
    static const float solenoid[9] = {0, 135, 90, 20, -90, 135, 90, 20, -90};
    static const float toroid[15] = {0, 0, 0, 0, 0, 0, 0, -45, 0, 45, 90, 135, 180, -135, -90};
    if (station < 1 || station > LastStation(table)) return std::nullopt;
    switch (table) {
        case StationTable::StraightConductor:
            return straight[station];
        case StationTable::CircularCoil:
            return circular[station];
        case StationTable::Solenoid:
            return solenoid[station];
        case StationTable::Toroid:
            return toroid[station];
    }
    return std::nullopt;
}

int LastStation(StationTable table) { return table == StationTable::Toroid ? 14 : 8; }

// ---- CompassMovement ----

void CompassMovement::Start() { activities = LabActivities(); }

void CompassMovement::Update() {
    auto* s = GetComponent<engine::Slider>();
    if (!s) return;
    auto showAll = [](const std::vector<engine::Ref<GameObject>>& marks, bool on) {
        for (auto& m : marks) kit::Show(m.get(), on);
    };
    int most = static_cast<int>(s->maxValue);
    // The slider's maximum selects the set of marks. A fractional maximum such as 8.5, or a whole
    // number without a set, leaves the marks as they are.
    if (s->maxValue != most || (most != 5 && most != 8 && most != 14)) return;
    showAll(forfivepoint, most == 5);
    showAll(foreightpoint, most == 8);
    showAll(forfiftinepoint, most == 14);
}

void CompassMovement::tap() {
    auto* s = GetComponent<engine::Slider>();
    // Drops the fraction, so a slider at 3.9 still sends station 3.
    if (s) Send(static_cast<int>(std::trunc(s->value())));
}

void CompassMovement::tap1(int i) {
    if (auto* s = GetComponent<engine::Slider>()) s->set_value(static_cast<float>(i));
    Send(i);
}

void CompassMovement::Send(int station) {
    if (activities.empty()) activities = LabActivities();  // called before the slider first showed
    for (auto& a : activities)
        if (a && a->activeInHierarchy()) activedExperiment = a;
    GameObject* bench = kit::Child(activedExperiment.get(), 0);
    if (!bench) return;
    if (auto* probe = bench->GetComponent<CompassMovementScript>()) probe->compassmove(station);
}

// ---- CompassMovementScript ----

namespace {
void Station(CircuitBench* bench, GuidedSteps* steps, StationTable table, int i, float* currentmax,
             bool* counted) {
    // Station 0 means off the board: no deflection and no dial.
    if (i == 0) {
        *currentmax = 0;
        if (bench->Ui_Compass) {
            bench->compassonboard = false;
            bench->Ui_Compass->SetActive(false);
        }
        return;
    }
    std::optional<float> deflection = StationDeflection(table, i);
    // A station outside the table changes nothing, so the previous deflection stays.
    if (!deflection) return;
    *currentmax = *deflection;
    bench->compassonboard = true;
    kit::Show(bench->Ui_Compass.get(), true);
    // Reaching the last station advances the guided steps, and counted stops a second visit from
    // advancing them again.
    if (i == LastStation(table) && TourOn() && !*counted && steps) {
        ++steps->count;
        *counted = true;
    }
}
}  // namespace

void CompassMovementScript::compassmove(int i) {
    // Stored before the checks below, so a station chosen while the toroid's ring is in is not
    // lost: Update holds the move back and makes it once the ring is out.
    iv = i;
    GameObject* activity = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    // The circular coil's controller follows the straight conductor's pattern (and is one): asked first.
    if (auto* t = GetComponent<ToroidController>()) {
        // With the ring in, the compass stays where it is.
        if (t->metalicringIN || i > 14) return;
        // Outside the tour, station 0 enables the ring's button and station 1 disables it; the
        // other stations leave it alone.
        if (i == 0 || i == 1)
            if (auto* ring = UiPath({3, 7}) ? UiPath({3, 7})->GetComponent<engine::Button>() : nullptr)
                if (!TourOn()) ring->interactable = i == 0;
        // Station 7 is where the toroid's table begins its non-zero deflections.
        amin = i >= 7;
        // Handled here and not in Station, which would also hide the dial.
        if (i == 0) {
            currentmax = 0;
            t->compassonboard = false;
            return;
        }
        Station(t, GuidedStepsOf(activity), StationTable::Toroid, i, &currentmax, &doonce);
    } else if (auto* so = GetComponent<SolenoidController>())
        Station(so, GuidedStepsOf(activity), StationTable::Solenoid, i, &currentmax, &doonce);
    else if (auto* c = GetComponent<CircularLoopController>())
        Station(c, GuidedStepsOf(activity), StationTable::CircularCoil, i, &currentmax, &doonceCircularloop);
    else if (auto* b = GetComponent<StraightConductorController>())
        Station(b, GuidedStepsOf(activity), StationTable::StraightConductor, i, &currentmax, &doonce);
}

void CompassMovementScript::Update() {
    // A station the placement list has no entry for leaves the compass where it stands.
    if (!Compass || iv < 0 || iv >= static_cast<int>(position.size()) || !position[iv]) return;
    // Starts one tween per station; without this check every frame would restart the two-second
    // move.
    if (movedTo_ == iv) return;
    // Returns before movedTo_ is updated, so the pending move still happens after the ring is
    // removed.
    if (auto* t = GetComponent<ToroidController>(); t && t->metalicringIN) return;
    movedTo_ = iv;
    engine::DOKill(Compass->transform());
    engine::DOLocalMove(Compass->transform(), position[iv]->transform()->localPosition, 2);
}

// ---- the clickable compass ----

void CompassInteractionScript::Toggle() {
    // With no toroid attached, the click behaves as on the straight conductor.
    auto* t = Toroid ? Toroid->GetComponent<ToroidController>() : nullptr;
    if (!t) {
        CompassInteractionScriptStraightConductor::Toggle();
        return;
    }
    if (!toggle1) return;
    // With the ring in, other clips are played, and switching on must also show the dial here.
    const bool ringIn = Shown(t->Metalic_Ring.get());
    if (toggleState1) {
        Play(gameObject(), ringIn ? "Compass_Toroid_noRod_Back" : animationTrigger2);
        EventManager::TriggerEvent("compass", std::string("off"));
    } else {
        Play(gameObject(), ringIn ? "Compass_Toroid_noRod" : animationTrigger);
        EventManager::TriggerEvent("compass", std::string("on"));
        if (ringIn) kit::Show(t->Ui_Compass.get(), true);
    }
    // Flipped last, because the branches above choose by the old state.
    toggleState1 = !toggleState1;
}

// ---- the needle followers ----

engine::Quaternion RotateTowards(engine::Quaternion from, engine::Quaternion to, float maxDegrees) {
    // The absolute value is taken because a quaternion and its negative describe the same
    // rotation.
    float dot = std::abs(from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w);
    // Rounding can push the dot product of unit quaternions just above 1, where acos gives NaN,
    // hence the cap.
    float angle = 2 * std::acos(std::min(1.f, dot)) * 57.2957795f;
    if (angle <= maxDegrees || angle <= 0) return to;
    // Takes the allowed share of the way: 90 degrees apart with a limit of 9 gives 0.1. A negative
    // limit counts as 0 and leaves the rotation at from. The check above rules out dividing by
    // zero.
    return engine::Quaternion::Slerp(from, to, std::max(0.f, maxDegrees) / angle);
}

// turns must be 0 to 2. Update compares these names with the active coil's, so they have to match
// the scene objects exactly.
const char* CompassMove::CoilName(int turns) const {
    static const char* names[3] = {"Copper_Spring_S", "Copper_Spring_M", "Copper_Spring_L"};
    return names[turns];
}

const char* CompassMoveToroid::CoilName(int turns) const {
    static const char* names[3] = {"copper_ring_coil_S", "copper_ring_coil_M", "copper_ring_coil_L"};
    return names[turns];
}

void CompassMove::Rest() {
    // Stops the running tween first, so repeated calls do not pile up rotations.
    engine::DOKill(transform());
    engine::DOLocalRotate(transform(), {0, 0, 0}, 1);
}

void CompassMove::TurnAlong(engine::Vector3 d, float amperes) {
    // A zero vector has no direction to look along.
    if (d.magnitude() <= 0) return;
    // The limit is in degrees for this frame, so the speed grows with the current and the coil: 2
    // amperes with i = 10 turn the needle 20 degrees a second, and no current holds it still.
    transform()->SetRotation(RotateTowards(transform()->rotation(), engine::Quaternion::LookRotation(d),
                                           engine::Time::deltaTime * amperes * i));
}

void CompassMove::Update() {
    auto* bench = Parent ? Parent->GetComponent<SolenoidController>() : nullptr;
    if (!bench) return;
    // The dial copies this needle only while this compass is the one placed: the station compass
    // copies its own needle the rest of the time.
    auto* click =
        transform()->parent() ? transform()->parent()->GetComponent<CompassInteractionScript>() : nullptr;
    if (click && (click->toggleState || click->toggleState1) && bench->Ui_CompassNeedle)
        bench->Ui_CompassNeedle->transform()->SetEulerAngles({0, 180, transform()->localEulerAngles().y});
    // The active coil's size sets the turning speed used by TurnAlong: 8 for S, 9 for M and 10 for
    // L.
    for (auto& coil : bench->Coils)
        if (coil && coil->activeSelf())
            for (int turns = 0; turns < 3; ++turns)
                if (coil->name == CoilName(turns)) i = 8 + turns;
    auto* volts = Parent->GetComponent<SetCurrentVoltage>();
    // The dial is copied before this point, so it still follows the needle with no voltage or an
    // open key; only the turning stops.
    if (!volts || volts->currentVoltageValue < 1 || !ledon || !ledon->key) return;
    Follow(bench);
}

void CompassMove::Follow(SolenoidController* bench) {
    if (!bench->compassonboard) {
        Rest();
        // The dial stays up while the needle swings back and is hidden once the angle is exactly
        // 0.
        if (transform()->localEulerAngles().y == 0) kit::Show(bench->Ui_Compass.get(), false);
        return;
    }
    if (bench->inside) {
        kit::Show(bench->Ui_Compass.get(), true);
        Rest();
        return;
    }
    GameObject* target = bench->rightmove ? target_h.get() : target_h1.get();
    if (!target) return;
    engine::Vector3 d = target->transform()->position() - transform()->position();
    // The opposite side reverses the direction, so the needle points away from the target.
    if (!bench->rightside) d = d * -1.f;
    // A tween left over from Rest would otherwise keep pulling the needle back to zero.
    engine::DOKill(transform());
    TurnAlong(d, bench->ammetervalue);
}

void CompassMoveToroid::Follow(SolenoidController* bench) {
    auto* t = dynamic_cast<ToroidController*>(bench);
    // The needle follows only while SetCompassinToroid::Set has marked it as inside and the ring
    // is out. Unlike CompassMove::Follow, this leaves the dial's visibility alone.
    if (!intoroid || !t || t->metalicringIN || !target_h) {
        Rest();
        return;
    }
    engine::Vector3 d = target_h->transform()->position() - transform()->position();
    if (!bench->rightside) d = d * -1.f;
    engine::DOKill(transform());
    TurnAlong(d, bench->ammetervalue);
}

void SetCompassinToroid::Set(bool in) {
    // Only records the flag; the needle reacts at its next Follow.
    if (auto* needle = CompassNeedle ? CompassNeedle->GetComponent<CompassMoveToroid>() : nullptr)
        needle->intoroid = in;
}

void SetCompassinToroid::Dial(bool shown) {
    if (auto* t = Parent ? Parent->GetComponent<ToroidController>() : nullptr)
        kit::Show(t->Ui_Compass.get(), shown);
}

}  // namespace Magnetic
