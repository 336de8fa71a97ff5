#pragma once
// A question-only activity of the experiment switcher: shows its lab room, hides the camera panels
// it names and makes its apparatus copy; it has no step sequence. `WOExpOver` points the student at
// the reset button once the quiz and any temperature quiz are closed.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/changes_around_us/LabFrame.h"
#include "experiments/kit/labframe/ActivityInterface.h"

namespace engine {
class Button;
}

namespace ChangesAroundUs {

class ExperimentObjectQuestionaire
    : public Lab::Thin<ExperimentObjectQuestionaire, engine::Behaviour, "ExperimentObjectQuestionaire">,
      public kit::ActivityInterface {
  public:
    engine::Ref<engine::GameObject> ExperimentPrefab;
    engine::Ref<engine::GameObject> childObject;
    engine::Ref<engine::GameObject> currentSimulationLab;
    std::vector<engine::Ref<engine::GameObject>> UIElementsOFCamera;
    engine::Ref<engine::Button> resetButton;
    bool isWeigingObjectsEnabled = false;

    void Enable() override;
    void Disable() override;
    void Reset() override;

    void OnActivate();
    void EnableSimulationLab();
    void DisableUI();
    void WOExpOver();
    engine::Routine ShowResetInstruction();
    engine::Routine PauseWhile(std::function<bool()> condition);
};

// Hides every lab room (tag "Labs") and shows `lab`, or the first room found when it is unset.
void ShowSimulationLab(engine::GameObject* lab);
// Waits while a temperature quiz is open, then shows the reset button's first prompt (in the tour,
// with the button made live) or its reset hint.
engine::Routine PointAtResetButton(engine::Ref<engine::Button> resetButton);

}  // namespace ChangesAroundUs
