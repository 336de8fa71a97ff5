#pragma once
// Switches groups of buttons: a press asks for it, and on the next frame every button of the off
// list is locked and every one of the on list freed (a stage's cards locked once it is scored).
#include <vector>

#include "experiments/biology/fish_farming/LabFrame.h"

namespace engine {
class Button;
}

namespace FishFarming {

class ButtonOff : public Lab::Thin<ButtonOff, engine::Behaviour, "ButtonOff"> {
  public:
    std::vector<engine::Ref<engine::Button>> ButtonElementOff, ButtonElementOn;
    int i = 0;
    bool Onclick = false;

    void Update() override;
    void ButtonPress() { Onclick = true; }
};

}  // namespace FishFarming
