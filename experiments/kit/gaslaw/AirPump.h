#pragma once
// The tyre's air pump (a lab's interaction_pump): a click pumps the tyre once, from 0 to 50 psi over
// 6 s, and then frees the weather buttons.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/gaslaw/GasLawProfile.h"

namespace engine {
class Component;
}

namespace kit::gaslaw {

class AirPump : public engine::Behaviour {
  public:
    static constexpr float kSeconds = 6;  // the pump fills the tyre to the lab's `pumpTo` in this time
    std::string bus;
    std::string STATE = "Pump";
    bool doonce = false;
    engine::Ref<engine::Component> text;

    void OnMouseDown() override { Interact(gameObject()->name); }
    void Interact(const std::string& name);
    void Interact_Instruction(const std::string& name);

  private:
    bool Pump(const std::string& name);
    engine::Routine Pumping();
};

}  // namespace kit::gaslaw
