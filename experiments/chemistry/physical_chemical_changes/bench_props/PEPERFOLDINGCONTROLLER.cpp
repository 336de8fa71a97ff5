/*
 * Shows the filter paper in the funnel; a second call leaves it shown.
 */
#include "experiments/chemistry/physical_chemical_changes/bench_props/PEPERFOLDINGCONTROLLER.h"

#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void PEPERFOLDINGCONTROLLER::funelpeperon() { kit::Show(funalpeper.get(), true); }

}  // namespace PhysicalAndChemicalChanges
