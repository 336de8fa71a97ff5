/*
 * Plays the egg's cutting clip from its start on each call, or does nothing when no animator is
 * assigned.
 */
#include "experiments/chemistry/physical_chemical_changes/bench_props/knifecontroller.h"

#include "engine/anim/Animator.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void knifecontroller::cutegg() {
    if (whiteegg) whiteegg->Play("Boil_Egg_Cut", -1, 0);
}

}  // namespace PhysicalAndChemicalChanges
