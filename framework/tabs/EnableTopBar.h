#pragma once
// Acts on the tab bar and two buttons at two given instruction cards.
#include "engine/core/Behaviour.h"

namespace engine {
class Button;
}

namespace framework {

class HideTabsBySlider;
class InstructionsManager;

class EnableTopBar : public engine::Behaviour {
  public:
    engine::Ref<HideTabsBySlider> labelsManager;
    engine::Ref<InstructionsManager> instructionsManager;
    engine::Ref<engine::Button> idel;
    engine::Ref<engine::Button> degree;

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine AtCard();
};

}  // namespace framework
