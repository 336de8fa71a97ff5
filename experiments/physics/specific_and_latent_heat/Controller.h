#pragma once
// The bench's activity switcher: "iAmEvent" on the module's bus names the activity to show; every
// other activity is hidden first.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace SpecificAndLatentHeat {

class Controller : public Lab::Thin<Controller, engine::Behaviour, "Controller"> {
  public:
    engine::Ref<engine::GameObject> UIManager;
    std::vector<engine::Ref<engine::GameObject>> activities;
    std::map<std::string, engine::Ref<engine::GameObject>> dictionary;

    void Awake() override;
    void Start() override;
    void Function(const std::string& name);
    void HideAll();
};

}  // namespace SpecificAndLatentHeat
