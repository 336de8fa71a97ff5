#include "experiments/kit/common/GuidanceSteps.h"

#include "framework/guidance/ContextualHelpSystem.h"

namespace kit {

void ReportStep(int k) {
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->StopIfShowingAndMoveToShowNext(k);
}

void ReportStepAtGate(int k) {
    if (GuidanceCounter() == k) ReportStep(k);
}

void JumpToStep(int k) {
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->StopAndShowByTabButtons(k);
}

void SaveResumeStep(int k, bool reload) {
    if (auto* help = framework::ContextualHelpSystem::instance.get())
        help->OnClick_ResetButton_SaveStatusBeforeReset(k, reload);
}

int GuidanceCounter() {
    auto* help = framework::ContextualHelpSystem::instance.get();
    return help ? help->indexCounter : -1;
}

}  // namespace kit
