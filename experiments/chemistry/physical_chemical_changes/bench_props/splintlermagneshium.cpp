/*
 * Swaps two ash objects in one call: `asesh` is hidden and `ash1` is shown.
 */
#include "experiments/chemistry/physical_chemical_changes/bench_props/splintlermagneshium.h"

#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void splintlermagneshium::aseshoff() {
    kit::Show(asesh.get(), false);
    kit::Show(ash1.get(), true);
}

}  // namespace PhysicalAndChemicalChanges
