#include "experiments/chemistry/effects_of_heating/LabFrame.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace EffectsofHeating {

namespace {
void ScaleTo(engine::GameObject* go, float to) {
    if (!go) return;
    engine::DOKill(go->transform());
    engine::DOScale(go->transform(), to, 1);
}
}  // namespace

void UIManager::Start() {
    kit::TabbedLabUI::Start();
    ScaleUpObjectiveAtStart();
    // Once an experiment is chosen the objective has done its work and would stand over the bench.
    EventManager::StartListening(
        "triggerExperiment", [this](const std::any&) { ScaleDownObjective(); }, this);
}

void UIManager::ScaleUpObjectiveAtStart() { ScaleTo(objectiveAtStart.get(), 1); }
void UIManager::ScaleDownObjective() { ScaleTo(objectiveAtStart.get(), 0); }

}  // namespace EffectsofHeating
