#include "experiments/chemistry/physical_chemical_changes/bench_props/deeperController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void deeperController::KeepWatersColour() {
    if (water_ || !teacolor) return;
    if (auto m = teacolor->material()) water_ = m->GetColor("_Color");
}

void deeperController::watercolorChange() {
    KeepWatersColour();
    StartCoroutine(changecolortea());
}

void deeperController::ClearWater() {
    StopAllCoroutines();
    if (!teacolor) return;
    // The frozen water of the second case is its own clip's, written over the material: back in its
    // first state with that colour taken off, the clip no longer holds the ice over the clear water.
    if (auto* a = teacolor->gameObject()->GetComponent<engine::Animator>()) a->Play("Idle", -1, 0);
    teacolor->propertyBlock().colors.erase("_Color");
    if (!water_) KeepWatersColour();
    if (!water_) return;
    if (auto m = teacolor->material()) m->SetColor("_Color", *water_);
}
engine::Routine deeperController::changecolortea() {
    const engine::Color tea(0.85849f, 0.56029f, 0.328f, 0.86274f);
    float t = 0;
    while (t < 1) {
        if (!teacolor) co_return;
        if (auto m = teacolor->material())
            m->SetColor("_Color", engine::Color::Lerp(m->GetColor("_Color"), tea, t));
        t += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
}

}  // namespace PhysicalAndChemicalChanges
