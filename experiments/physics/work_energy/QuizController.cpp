/*
 * Updates the kit's quiz, then lets lastNext be clicked only while currentQuiz is 4 or more and
 * exitQuizButton is active in the hierarchy.
 */
#include "experiments/physics/work_energy/QuizController.h"

#include "engine/ui/Button.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace Work_Power_And_Energy {

std::string QuizController::Channel() const { return EventManager::kChannel; }

bool QuizController::Finished() const {
    return currentQuiz >= 4 && exitQuizButton && exitQuizButton->gameObject()->activeInHierarchy();
}

void QuizController::Update() {
    kit::HeatTransferQuiz::Update();
    // Written after the base update, so whatever that call set does not outlast this one.
    if (lastNext) lastNext->interactable = Finished();
}

}  // namespace Work_Power_And_Energy
