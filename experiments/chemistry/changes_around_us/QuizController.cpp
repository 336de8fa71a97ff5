/*
 * Puts the kit's heat-transfer quiz on this module's own event channel.
 */
#include "experiments/chemistry/changes_around_us/QuizController.h"

#include "experiments/chemistry/changes_around_us/LabFrame.h"

namespace ChangesAroundUs {

std::string QuizController::Channel() const { return EventManager::kChannel; }

}  // namespace ChangesAroundUs
