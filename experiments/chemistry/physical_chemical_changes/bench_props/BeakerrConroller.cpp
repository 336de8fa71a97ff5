#include "experiments/chemistry/physical_chemical_changes/bench_props/BeakerrConroller.h"

#include "engine/anim/Animator.h"
#include "experiments/chemistry/bench_common/BenchParts.h"

void BeakerrConroller::potwaterenable() {
    if (engine::Animator* a = bench::AnimatorOf(potwater.get())) a->Play("Pot_Liquid", 1, 0);
}
