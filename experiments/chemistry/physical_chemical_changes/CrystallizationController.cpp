#include "experiments/chemistry/physical_chemical_changes/CrystallizationController.h"

#include "experiments/chemistry/bench_common/BenchParts.h"
#include "experiments/chemistry/physical_chemical_changes/EventManager.h"

namespace PhysicalAndChemicalChanges {

void CrystallizationController::Start() {
    if (!TourOn()) bench::Show(StartguidentText.get(), true);
}

void CrystallizationController::crystalon() {
    for (auto& c : cristal) bench::Show(c.get(), true);
}

void CrystallizationController::crystaloff() {
    for (auto& c : cristal) bench::Show(c.get(), false);
}

}  // namespace PhysicalAndChemicalChanges
