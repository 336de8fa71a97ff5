/*
 * Plays the pot water's "Pot_Liquid" clip from its start, with layer argument 1, and does nothing
 * when no animator is found.
 */
#include "experiments/chemistry/physical_chemical_changes/bench_props/BeakerrConroller.h"

#include "engine/anim/Animator.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void BeakerrConroller::potwaterenable() {
    if (engine::Animator* a = kit::AnimatorOf(potwater.get())) a->Play("Pot_Liquid", 1, 0);
}

}  // namespace PhysicalAndChemicalChanges
