/*
 * Picks a sprite for up to five pictures on each update, from one list if the matching
 * PreventionController flag is set and otherwise from the other, and changes nothing while no
 * controller exists.
 */
#include "experiments/chemistry/physical_chemical_changes/SpritrChangeRust.h"

#include "engine/ui/Image.h"
#include "experiments/chemistry/physical_chemical_changes/PreventionController.h"

namespace PhysicalAndChemicalChanges {

void SpritrChangeRust::Update() {
    auto* pc = PreventionController::instance.get();
    if (!pc) return;
    // The flag order fixes which index each group uses in all three lists.
    const bool flags[5] = {pc->enginrest, pc->gaurd, pc->silencer, pc->otherparts, pc->chainrst};
    for (int k = 0; k < 5; ++k) {
        if (k >= static_cast<int>(images.size()) || !images[k]) continue;
        const auto& list = flags[k] ? Preventation : norusting;
        if (k < static_cast<int>(list.size())) images[k]->sprite = list[k];
    }
}

}  // namespace PhysicalAndChemicalChanges
