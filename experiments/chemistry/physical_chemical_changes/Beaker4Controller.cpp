/*
 * Raises the water in the measuring vessel by scaling its object for one second, and shows the
 * first child of the evaporating dish. The water is hidden at the start, until waterleval shows it
 * and starts Rise.
 */
#include "experiments/chemistry/physical_chemical_changes/Beaker4Controller.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "experiments/chemistry/physical_chemical_changes/CrystallizationController.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void Beaker4Controller::Start() { kit::Show(waterlevelofMeasuring.get(), false); }

void Beaker4Controller::waterleval() {
    StartCoroutine(Rise());
    kit::Show(waterlevelofMeasuring.get(), true);
}

engine::Routine Beaker4Controller::Rise() {
    float t = 0;
    while (t < 1) {
        if (!waterlevelofMeasuring) co_return;
        // The height follows the elapsed time: at half a second it is 0.57 * 0.5 = 0.285.
        waterlevelofMeasuring->transform()->localScale = {1, 0.57f * t, 1};
        t += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
}

void Beaker4Controller::waterbowlon() {
    if (CrystallizationController::instance)
        kit::Show(kit::Child(CrystallizationController::instance->Bowl.get(), 0), true);
}

}  // namespace PhysicalAndChemicalChanges
