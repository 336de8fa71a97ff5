/*
 * Counts and reveals one inspected part, then moves the guided steps on. Both entries run Inspect
 * first; a click advances the steps only in the tour, while intract does so whenever the step
 * controller exists.
 */
#include "experiments/chemistry/physical_chemical_changes/Interation_Preventation.h"

#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/chemistry/physical_chemical_changes/PreventionController.h"
#include "experiments/chemistry/physical_chemical_changes/instructionControllerRust.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

// The count goes up before checkcount reads it, so the fourth part is seen as 4. Switching the
// colliders off keeps further clicks from counting the same part again.
void Interation_Preventation::Inspect() {
    auto* pc = PreventionController::instance.get();
    if (pc) pc->count += 1;
    kit::SetColliders(gameObject(), false);
    kit::SetOutline(gameObject(), false);
    for (auto& g : gameObjecton) kit::Show(g.get(), true);
    if (pc) pc->checkcount();
}

void Interation_Preventation::OnMouseDown() {
    Inspect();
    if (!TourOn()) {
        HideStartPrompts();  // begun: the prompt's job is done
        return;
    }
    kit::DestroyFirstChildOf("ExperimentInstructions");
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
