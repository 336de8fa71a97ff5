/*
 * Starts the same clip on every assigned egg part in one pass, so the shell parts move together;
 * empty entries are skipped.
 */
#include "experiments/chemistry/physical_chemical_changes/bench_props/spooncontroller.h"

#include "engine/anim/Animator.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void spooncontroller::brokenboilegg() {
    for (auto& a : brokeneggparts)
        if (a) a->Play("egg_Cuver1", -1, 0);
}

}  // namespace PhysicalAndChemicalChanges
