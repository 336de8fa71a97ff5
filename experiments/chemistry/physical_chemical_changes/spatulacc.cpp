/*
 * Shows the tube's powder, starts its shrinking state two seconds later and clears isPowderdala on
 * BakingSodaController once that state has played through.
 */
#include "experiments/chemistry/physical_chemical_changes/spatulacc.h"

#include "engine/anim/Animator.h"
#include "experiments/chemistry/physical_chemical_changes/BakingSodaController.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void spatulacc::UpstandTesttubeParticlesMet() {
    for (auto& p : UpstandTesttubeParticles) kit::Show(p.get(), true);
}

void spatulacc::powderOn() {
    kit::Show(powdwrtesttube.get(), true);
    Invoke("reducepowder", 2);
}

void spatulacc::reducepowder() {
    kit::PlayState(powdwrtesttube.get(), "tube_poder");
    StartCoroutine(powderOnstart());
}

// Entering "tube_poder" is awaited before its end, so an earlier state's finished time is not
// mistaken for it. Without an animator both waits end at once and the flag is still cleared.
engine::Routine spatulacc::powderOnstart() {
    engine::Ref<engine::Animator> a = kit::AnimatorOf(powdwrtesttube.get());
    while (!(!a || kit::StateName(a.get()) == "tube_poder")) co_await engine::NextFrame();
    while (!(!a || kit::NormalizedTime(a.get()) >= 1.f)) co_await engine::NextFrame();
    if (BakingSodaController::instance) BakingSodaController::instance->isPowderdala = false;
}

}  // namespace PhysicalAndChemicalChanges
