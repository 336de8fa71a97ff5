#pragma once
// The tab-button relay (a module's UIManager): on its first frame each tab button raises the
// global "iAmEvent" with its own object name, so the scene's activity controller shows the
// activity of that name. The animal module's copy hides its back button on a web-browser build.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/tissue/TissueProfile.h"

namespace engine {
class Button;
}

namespace kit {

class TissueTabs : public engine::Behaviour {
  public:
    TissueProfile settings;
    std::vector<engine::Ref<engine::Button>> tabularButtons;
    engine::Ref<engine::GameObject> backButton;

    void Awake() override;
    void Start() override;
};

}  // namespace kit
