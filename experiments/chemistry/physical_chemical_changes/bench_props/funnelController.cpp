/*
 * Shows the filter funnel; no method of this class hides it again.
 */
#include "experiments/chemistry/physical_chemical_changes/bench_props/funnelController.h"

#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void funnelController::funalon() { kit::Show(funal.get(), true); }

}  // namespace PhysicalAndChemicalChanges
