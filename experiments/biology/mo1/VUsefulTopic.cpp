/*
 * Sets up the shared step topic for a single virus, with one fixed view in place of a list of
 * slides.
 */
#include "experiments/biology/mo1/VUsefulTopic.h"

namespace MO1 {

VUsefulTopic::VUsefulTopic() {
    sequenceNo = 1;
    profile.ownButtonPath = {1, 0, 1, 1};
    profile.ownButtonNeedsBothBranches = true;
    profile.logsExit = true;
    profile.slideCloseStep = -1;
    profile.fullBackHidesGroups = false;
    profile.fullBackOpensSlide = false;
    profile.fullBackLogs = false;
}

// Overridden instead of Samples(), so this topic names no slides.
std::optional<kit::SampleView> VUsefulTopic::FixedView() const {
    return kit::SampleView{"", groupCowpox.get(), singleCowpox.get(), " Cowpox ", nullptr};
}

}  // namespace MO1
