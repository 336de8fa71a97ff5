#pragma once
// The plus and minus labels of a piece's terminals: its button swaps them (and the buttons that
// move with them) and reports the guidance step of the terminals.
#include "engine/core/Transform.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace engine {
class Button;
}

namespace CurrentElectricity {

class SwitchTerminals : public Lab::Thin<SwitchTerminals, engine::Behaviour, "SwitchTerminals"> {
  public:
    engine::Ref<engine::Transform> Plus, Minus;
    engine::Ref<engine::Button> Switch;
    bool isPlusRight = false;
    engine::Ref<engine::Transform> Plus_btn, Minus_btn;

    void Awake() override;
    void SwitchTerminal();
};

}  // namespace CurrentElectricity
