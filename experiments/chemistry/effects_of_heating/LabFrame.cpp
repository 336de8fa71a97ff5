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
}

void UIManager::ScaleUpObjectiveAtStart() { ScaleTo(objectiveAtStart.get(), 1); }
void UIManager::ScaleDownObjective() { ScaleTo(objectiveAtStart.get(), 0); }

}  // namespace EffectsofHeating
