#pragma once
// Shows one of several label sets, chosen by a slider (1 to 5), and hides it from a toggle.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace framework {

class PhysicalLabelManager : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> Labels;
    engine::Ref<engine::Slider> AgeSlider;
    engine::Ref<engine::Toggle> Button;
    int y = 0;

    void Update() override;
    void OnToggle();

  private:
    engine::GameObject* At(int i) const;
};

}  // namespace framework
