/*
 * Shows every piece in `ribbon` and, in a separate call, hides `magneshiumribbun`; neither call
 * triggers the other.
 */
#include "experiments/chemistry/physical_chemical_changes/bench_props/mag_Ribbon.h"

#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void mag_Ribbon::ribbonon() {
    for (auto& r : ribbon) kit::Show(r.get(), true);
}
void mag_Ribbon::magneshiummribbinoff() { kit::Show(magneshiumribbun.get(), false); }

}  // namespace PhysicalAndChemicalChanges
