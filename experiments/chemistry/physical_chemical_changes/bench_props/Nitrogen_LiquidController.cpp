/*
 * Hides both vapour objects at the start, then leaves the gas, the freezing water and the cap to
 * separate calls. gasOn and capup share `niitrogas`: the first shows and plays it, the second
 * stops and hides it, while `beakerparticle` stays as it is after capup.
 */
#include "experiments/chemistry/physical_chemical_changes/bench_props/Nitrogen_LiquidController.h"

#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void Nitrogen_LiquidController::Start() {
    kit::Show(niitrogas.get(), false);
    kit::Show(beakerparticle.get(), false);
}
void Nitrogen_LiquidController::gasOn() {
    for (auto* g : {niitrogas.get(), beakerparticle.get()}) {
        kit::Show(g, true);
        kit::PlayParticles(g, true);
    }
    // The vapour is already running here, so a missing animator skips only the water.
    if (!liquidanimator) return;
    liquidanimator->gameObject()->SetActive(true);
    // The clip starts with `_ice` at 0, so a second run doesn't begin with the ice left by the
    // first.
    if (auto* m = kit::FirstMaterial(liquidanimator->gameObject())) m->SetFloat("_ice", 0);
    liquidanimator->Play("ice water", -1, 0);
}
void Nitrogen_LiquidController::capdown() {
    if (cap) cap->Play("Cap_re", -1, 0);
}
void Nitrogen_LiquidController::capup() {
    if (cap) cap->Play("Cap", -1, 0);
    kit::PlayParticles(niitrogas.get(), false);
    kit::Show(niitrogas.get(), false);
}

}  // namespace PhysicalAndChemicalChanges
