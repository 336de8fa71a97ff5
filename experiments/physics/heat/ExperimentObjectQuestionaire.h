#pragma once
// The "Quiz" experiment: it only makes its heat-transfer quiz from its template when opened and
// drops it when left, so every opening starts a fresh quiz.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/labframe/ActivityInterface.h"
#include "experiments/physics/heat/LabFrame.h"

namespace Heat {

class ExperimentObjectQuestionaire
    : public Lab::Thin<ExperimentObjectQuestionaire, engine::Behaviour, "ExperimentObjectQuestionaire">,
      public kit::ActivityInterface {
  public:
    engine::Ref<engine::GameObject> ExperimentPrefab;
    engine::Ref<engine::GameObject> childObject;

    void Enable() override;
    void Disable() override;
    void Reset() override;
};

}  // namespace Heat
