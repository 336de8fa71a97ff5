#pragma once
// The up and down arrows beside the J-tube (a lab's BoylesLaw_World_UI_Controller): each press
// raises or lowers the open limb one centimetre of Δh. The first raise is a guidance step (in the
// tour the next card) and brings out the typed-Δh controls.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/holders/Channel.h"
#include "experiments/kit/gaslaw/GasLawProfile.h"

namespace engine {
class Button;
}

namespace kit::gaslaw {

class BoylesLawArrows : public engine::Behaviour, public PerChannel<BoylesLawArrows> {
  public:
    std::string bus;
    engine::Ref<engine::Button> up, down;
    engine::Ref<engine::GameObject> panel;
    bool doonce = false;

    void Awake() override { Publish(bus, this); }
    void deltsh_Increment();
    void deltsh_Decrement();
    void deltsh_IncrementInstruction();

  private:
    void Raise();
};

}  // namespace kit::gaslaw
