/*
 * Passes guidance step numbers to the help engine and reads its counter, looking the engine up on
 * each call and tolerating its absence.
 */
#include "experiments/physics/peke/Guidance.h"

#include "framework/guidance/ContextualHelpSystem.h"

namespace PEKE {

void ReportStep(int k) {
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->StopIfShowingAndMoveToShowNext(k);
}

int GuidanceCounter() {
    auto* help = framework::ContextualHelpSystem::instance.get();
    return help ? help->indexCounter : -1;
}

}  // namespace PEKE
