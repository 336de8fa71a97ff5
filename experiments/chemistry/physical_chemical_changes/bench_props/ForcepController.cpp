/*
 * Hides the egg held over the burner; no method of this class shows it again.
 */
#include "experiments/chemistry/physical_chemical_changes/bench_props/ForcepController.h"

#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void ForcepController::egguperburner() { kit::Show(egguperburnerr.get(), false); }

}  // namespace PhysicalAndChemicalChanges
