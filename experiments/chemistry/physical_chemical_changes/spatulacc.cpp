#include "experiments/chemistry/physical_chemical_changes/spatulacc.h"

#include "engine/anim/Animator.h"
#include "experiments/chemistry/bench_common/BenchParts.h"
#include "experiments/chemistry/physical_chemical_changes/BakingSodaController.h"

namespace PhysicalAndChemicalChanges {

void spatulacc::UpstandTesttubeParticlesMet() {
    for (auto& p : UpstandTesttubeParticles) bench::Show(p.get(), true);
}

void spatulacc::powderOn() {
    bench::Show(powdwrtesttube.get(), true);
    Invoke("reducepowder", 2);
}

void spatulacc::reducepowder() {
    bench::PlayState(powdwrtesttube.get(), "tube_poder");
    StartCoroutine(powderOnstart());
}

engine::Routine spatulacc::powderOnstart() {
    engine::Ref<engine::Animator> a = bench::AnimatorOf(powdwrtesttube.get());
    while (!(!a || bench::StateName(a.get()) == "tube_poder")) co_await engine::NextFrame();
    while (!(!a || bench::NormalizedTime(a.get()) >= 1.f)) co_await engine::NextFrame();
    if (BakingSodaController::instance) BakingSodaController::instance->isPowderdala = false;
}

}  // namespace PhysicalAndChemicalChanges
