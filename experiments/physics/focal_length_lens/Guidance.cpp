/*
 * Forwards guidance steps to the shared help system, and does nothing when there is none.
 */
#include "experiments/physics/focal_length_lens/Guidance.h"

#include "framework/guidance/ContextualHelpSystem.h"

namespace focalLengthLens {

void ReportStep(int k) {
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->StopIfShowingAndMoveToShowNext(k);
}

void JumpToStep(int k) {
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->StopAndShowByTabButtons(k);
}

// Without a help system the answer is -1, so callers need no null check.
int GuidanceCounter() {
    auto* help = framework::ContextualHelpSystem::instance.get();
    return help ? help->indexCounter : -1;
}

}  // namespace focalLengthLens
