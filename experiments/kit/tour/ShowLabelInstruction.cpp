/*
 * Announces firstExperiment as "instructionStart" on the bus, then stays silent until something
 * enables the component again.
 */
#include "experiments/kit/tour/ShowLabelInstruction.h"

#include "experiments/kit/bus/ModuleEventBus.h"

namespace kit {

void ShowLabelInstruction::Showlabelclick() {
    if (!enabled()) return;
    if (labelInstruction) labelInstruction->SetActive(false);
    ModuleEventBus::TriggerEvent(bus, "instructionStart", firstExperiment);
    set_enabled(false);
}

}  // namespace kit
