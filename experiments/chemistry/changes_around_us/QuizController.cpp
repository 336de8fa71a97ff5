#include "experiments/chemistry/changes_around_us/QuizController.h"

#include "engine/ui/Button.h"
#include "experiments/chemistry/changes_around_us/EventManager.h"

namespace ChangesAroundUs {

void QuizController::Start() {
    // The shared quiz binds the last button to its own lab's tour; this lab binds its own.
    engine::Ref<engine::Button> last = lastNext;
    lastNext = nullptr;
    Work_Power_And_Energy::QuizController::Start();
    lastNext = last;
    if (lastNext)
        lastNext->onClick.AddListener([] {
            EventManager::TriggerEvent("instructionEnd", std::string("Quiz"));
            EventManager::TriggerEvent("instructionStart", std::string("Congratulations"));
            EventManager::TriggerEvent("resetScene", std::string("Congratulations"));
        });
    if (InstructionParent) InstructionParent->SetActive(TourOn());
}

}  // namespace ChangesAroundUs
