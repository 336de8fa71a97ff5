/*
 * Hides the flame at the start, if one is assigned.
 */
#include "experiments/chemistry/physical_chemical_changes/bench_props/burnerflame.h"

namespace PhysicalAndChemicalChanges {

void burnerflame::Start() {
    if (flame) flame->SetActive(false);
}

}  // namespace PhysicalAndChemicalChanges
