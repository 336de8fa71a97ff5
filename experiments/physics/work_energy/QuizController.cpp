#include "experiments/physics/work_energy/QuizController.h"

#include "experiments/physics/work_energy/EventManager.h"

namespace Work_Power_And_Energy {

std::string QuizController::Channel() const { return EventManager::kChannel; }

}  // namespace Work_Power_And_Energy
