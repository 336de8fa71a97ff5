/*
 * Exchanges the positions of a plus and a minus label, and of their paired buttons, at each press,
 * flipping isPlusRight with them.
 */
#include "experiments/physics/current_electricity/SwitchTerminals.h"

#include "engine/ui/Button.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace CurrentElectricity {

void SwitchTerminals::Awake() {
    Thin::Awake();
    if (Switch) Switch->onClick.AddListener([this] { SwitchTerminal(); });
}

void SwitchTerminals::SwitchTerminal() {
    if (Plus && Minus) {
        // Plus's place is kept first, since the next line overwrites it.
        engine::Vector3 p = Plus->position();
        Plus->SetPosition(Minus->position());
        Minus->SetPosition(p);
    }
    isPlusRight = !isPlusRight;
    if (Plus_btn && Minus_btn) {
        engine::Vector3 p = Plus_btn->position();
        Plus_btn->SetPosition(Minus_btn->position());
        Minus_btn->SetPosition(p);
    }
    kit::ReportStep(kTerminalsSwapped);
}

}  // namespace CurrentElectricity
