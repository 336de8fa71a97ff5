/*
 * Forwards a tour's taking and giving back of the lead to the ContextualHelpSystem instance, doing
 * nothing when none exists.
 */
#include "experiments/kit/tour/GuidanceHandOver.h"

#include "framework/guidance/ContextualHelpSystem.h"

namespace kit {

void TourTakesTheLead() {
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->StandAsideForTour();
}

void TourGivesBackTheLead() {
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->TakeBackFromTour();
}

}  // namespace kit
