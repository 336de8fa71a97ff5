#include "experiments/chemistry/physical_chemical_changes/Interation_Preventation.h"

#include "experiments/chemistry/bench_common/BenchParts.h"
#include "experiments/chemistry/physical_chemical_changes/EventManager.h"
#include "experiments/chemistry/physical_chemical_changes/PreventionController.h"
#include "experiments/chemistry/physical_chemical_changes/instructionControllerRust.h"

namespace PhysicalAndChemicalChanges {

void Interation_Preventation::Inspect() {
    auto* pc = PreventionController::instance.get();
    if (pc) pc->count += 1;
    bench::SetColliders(gameObject(), false);
    bench::SetOutline(gameObject(), false);
    for (auto& g : gameObjecton) bench::Show(g.get(), true);
    if (pc) pc->checkcount();
}

void Interation_Preventation::OnMouseDown() {
    Inspect();
    if (!TourOn()) return;
    bench::DestroyFirstChildOf("ExperimentInstructions");
    if (auto* r = instructionControllerRust::instance.get()) {
        r->countPlus();
        r->currentmethod();
    }
}

void Interation_Preventation::intract() {
    Inspect();
    if (auto* r = instructionControllerRust::instance.get()) {
        r->countPlus();
        r->currentmethod();
    }
}

}  // namespace PhysicalAndChemicalChanges
