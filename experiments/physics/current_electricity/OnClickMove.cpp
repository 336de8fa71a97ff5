/*
 * A press only records this object as the controller's start or end; the controller makes the move
 * or swap later, from that pair.
 */
#include "experiments/physics/current_electricity/OnClickMove.h"

#include "engine/core/ComponentQueries.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/current_electricity/PlacementController.h"

namespace CurrentElectricity {

void OnClickMove::Press() {
    auto* controller = gameObject()->GetComponentInParent<PlacementController>();
    if (!controller) return;
    // The earlier pair is settled first, because the lines below may overwrite it.
    controller->ApplyPending();
    // Once all pieces stand, a second piece pressed becomes the swap's other half; before that, it
    // replaces the selection.
    if (TAG == "START" && Placed && controller->allPlaced) {
        if (controller->start)
            controller->end = gameObject();
        else
            controller->start = gameObject();
    } else if (TAG == "END" && controller->start) {
        controller->end = gameObject();
    } else if (TAG == "START") {
        controller->start = gameObject();
    }
}

void OnClickMove::ReportLanded() const {
    const std::string& n = gameObject()->name;
    if (n == "BatteryHolder")
        kit::ReportStep(kBatteryPlaced);
    else if (n == "AmmeterHolder")
        kit::ReportStep(kAmmeterPlaced);
    else if (n == "VoltmeterHolder")
        kit::ReportStep(kVoltmeterPlaced);
}

}  // namespace CurrentElectricity
