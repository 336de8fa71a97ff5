#include "experiments/physics/static_kinetic_friction/LabFrame.h"

#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"

namespace Static_Kinetic_Friction {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourSequence = kTourSequence;
    s.hintSuffix[0] = " experiments";
    // Both benches are run by their own controllers: the sequencer makes their apparatus only.
    s.selfRunExperiments = {"Concept", "Playground"};
    s.quizName = "TemperatureQuiz";
    s.closeRowsOnChoice = s.closeRowsOnChoiceInTour = true;
    // Each tab is its experiment's own: the tour locks them, or one would open a bench under the camera
    // lesson.
    s.tourLocksExperimentTabs = true;
    return s;
}

void ExperimentObject::showresetimages() { StartCoroutine(ResetImagesWhenPanelDown(run_)); }

engine::Routine ExperimentObject::ResetImagesWhenPanelDown(int run) {
    while (InferencePanelSetText::instance && InferencePanelSetText::instance->UP) co_await engine::NextFrame();
    co_await engine::WaitForSeconds(1);
    if (run != run_ || !resetButton || !childObject()) co_return;
    engine::GameObject* hint = kit::ChildIfAny(resetButton->gameObject(), 1);
    kit::Show(hint, true);
    // The hint's confirm button resets this experiment, whatever it did before.
    if (engine::GameObject* actions = kit::ChildIfAny(hint, 2))
        if (engine::GameObject* confirm = kit::ChildIfAny(actions, 1))
            if (auto* b = confirm->GetComponent<engine::Button>()) {
                b->onClick.RemoveAllListeners();
                const std::string name = gameObject()->name;
                b->onClick.AddListener([name] { EventManager::TriggerEvent("resetExperiment", name); });
            }
}

}  // namespace Static_Kinetic_Friction
