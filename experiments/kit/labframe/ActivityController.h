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
    // "lessonBench": a still picture of that experiment's apparatus where the experiment stands (its
    // shapes only: no script, collider or body, so nothing in it runs, answers or falls), the camera's
    // target placed as for the experiment; "" takes it away, as does any experiment opened or the
    // whole lab reset.
    void ShowStillBench(const std::any& name);
    void RemoveStillBench();
    engine::GameObject* StillBench() const { return stillBench_.get(); }

    static ActivityInterface* ActivityOf(engine::GameObject* go);

  private:
    // The experiment's outdoor setting and the camera's target, as the experiment wants them.
    void PlaceFor(const std::string& name);
    engine::Ref<engine::GameObject> stillBench_;
};

}  // namespace kit
