#pragma once
// Holds a lab's experiments as named children, shows exactly one at a time, restarts one on
// "resetExperiment", disables all on "resetScene" and passes "triggerEvent" to the running ones.
// A module subclasses it as its Controller and fills `settings`.
#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/labframe/LabFrameSettings.h"

namespace kit {

class TabbedLabUI;
class ActivityInterface;

class ActivityController : public engine::Behaviour {
  public:
    LabFrameSettings settings;

    engine::Ref<TabbedLabUI> uiManager;
    engine::Ref<engine::GameObject> Simulationlab;
    engine::Ref<engine::GameObject> target;
    std::vector<engine::Ref<engine::GameObject>> activities;
    std::map<std::string, engine::Ref<engine::GameObject>> dictionary;

    void Awake() override;
    void Start() override;

    void ShowExperiment(const std::any& name);
    void ShowExperimentNamed(const std::string& name) { ShowExperiment(std::any(name)); }
    void HideAll();
    void HideAll(const std::any& value);
    void ResetExperiment(const std::any& name);
    void TriggerEvent(const std::any& name);

    static ActivityInterface* ActivityOf(engine::GameObject* go);
};

}  // namespace kit
