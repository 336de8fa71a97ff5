/*
 * Shows the start guide in free play and switches all the crystals on or off together.
 * ExperimentObject::startclock1 calls crystalon when no InteractiveObjectTrigger exists.
 */
#include "experiments/chemistry/physical_chemical_changes/CrystallizationController.h"

#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void CrystallizationController::Start() {
    if (!TourOn()) kit::Show(StartguidentText.get(), true);
}

void CrystallizationController::crystalon() {
    for (auto& c : cristal) kit::Show(c.get(), true);
}

void CrystallizationController::crystaloff() {
    for (auto& c : cristal) kit::Show(c.get(), false);
}

}  // namespace PhysicalAndChemicalChanges
