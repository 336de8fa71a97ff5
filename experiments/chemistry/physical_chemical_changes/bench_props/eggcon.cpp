/*
 * Shows the egg; no method of this class hides it again.
 */
#include "experiments/chemistry/physical_chemical_changes/bench_props/eggcon.h"

#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void eggcon::eggon() { kit::Show(egg.get(), true); }

}  // namespace PhysicalAndChemicalChanges
