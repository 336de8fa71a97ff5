#include "experiments/physics/magnetic/Compass.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/magnetic/Bench.h"
#include "experiments/physics/magnetic/CircularCoil.h"
#include "experiments/physics/magnetic/StraightConductor.h"

namespace Magnetic {

using engine::GameObject;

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
    if (s->maxValue != most || (most != 5 && most != 8 && most != 14)) return;
    showAll(forfivepoint, most == 5);
    showAll(foreightpoint, most == 8);
    showAll(forfiftinepoint, most == 14);
}

void CompassMovement::tap() {
    auto* s = GetComponent<engine::Slider>();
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
    if (i == 0) {
        *currentmax = 0;
        if (bench->Ui_Compass) {
            bench->compassonboard = false;
            bench->Ui_Compass->SetActive(false);
        }
        return;
    }
    std::optional<float> deflection = StationDeflection(table, i);
    if (!deflection) return;
    *currentmax = *deflection;
    bench->compassonboard = true;
    kit::Show(bench->Ui_Compass.get(), true);
    if (i == LastStation(table) && TourOn() && !*counted && steps) {
        ++steps->count;
        *counted = true;
    }
}
}  // namespace

void CompassMovementScript::compassmove(int i) {
    iv = i;
    GameObject* activity = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    // The circular coil's controller follows the straight conductor's pattern (and is one): asked first.
    if (auto* c = GetComponent<CircularLoopController>())
        Station(c, GuidedStepsOf(activity), StationTable::CircularCoil, i, &currentmax, &doonceCircularloop);
    else if (auto* b = GetComponent<StraightConductorController>())
        Station(b, GuidedStepsOf(activity), StationTable::StraightConductor, i, &currentmax, &doonce);
}

void CompassMovementScript::Update() {
    // A station the placement list has no entry for leaves the compass where it stands.
    if (!Compass || iv < 0 || iv >= static_cast<int>(position.size()) || !position[iv]) return;
    if (movedTo_ == iv) return;
    movedTo_ = iv;
    engine::DOKill(Compass->transform());
    engine::DOLocalMove(Compass->transform(), position[iv]->transform()->localPosition, 2);
}

}  // namespace Magnetic
