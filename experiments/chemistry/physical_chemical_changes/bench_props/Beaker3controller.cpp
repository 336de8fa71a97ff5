/*
 * Drives the bowl, filter paper and beaker water through separate calls, after Start has hidden
 * the bowl contents and the drop effect. Level changes run as coroutines, so the calls return
 * before they finish.
 */
#include "experiments/chemistry/physical_chemical_changes/bench_props/Beaker3controller.h"

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void Beaker3controller::Start() {
    kit::Show(bowlpowder.get(), false);
    kit::Show(bowlwater.get(), false);
    kit::Show(waterDropBund.get(), false);
}
void Beaker3controller::bowlwaterandpowderon() { kit::Show(bowlwater.get(), true); }
void Beaker3controller::bundOn() {
    // The pointer is used directly below, so an unset reference has to leave here.
    if (!waterDropBund) return;
    waterDropBund->SetActive(true);
    if (auto* p = waterDropBund->GetComponent<engine::ParticleSystem>()) p->Play();
}
void Beaker3controller::bundOff() { kit::Show(waterDropBund.get(), false); }
void Beaker3controller::pepercolorchange() {
    if (peper) peper->Play("filter_paper_Color", -1, 0);
    kit::Show(bowlwater.get(), true);
}
// Leaves visibility to bowlwaterandpowderon or pepercolorchange, since Start hides bowlwater.
void Beaker3controller::waterlevelupBawlslow() { StartCoroutine(kit::LevelRoutine(bowlwater, 0, 2.5f, 4)); }
void Beaker3controller::waterleveldownbeaker3all() {
    kit::Show(impure.get(), true);
    StartCoroutine(kit::LevelRoutine(beaker3water, 0.8f, 0, 3));
    // One delayed hide for the whole pour (a call queued on every frame would pile up).
    Invoke("wateroff", 2);
}
// Invoked by its name as a string, so a rename must change that string too.
void Beaker3controller::wateroff() { kit::Show(beaker3water.get(), false); }

}  // namespace PhysicalAndChemicalChanges
