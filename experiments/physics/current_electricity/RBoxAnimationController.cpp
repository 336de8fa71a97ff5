/*
 * Toggles one plug of a resistance box at each press of its button, playing the matching
 * animation, recolouring the button and rewriting the total text.
 */
#include "experiments/physics/current_electricity/RBoxAnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/current_electricity/Paint.h"

namespace CurrentElectricity {

void RBoxAnimationController::Start() {
    button = gameObject()->GetComponent<engine::Button>();
    if (button) button->onClick.AddListener([this] { StartAnimation(); });
    In = true;
}

void RBoxAnimationController::StartAnimation() {
    if (!ResultResistance) return;
    // The text itself is where the total is kept, so it is read back first; text that is not a
    // number counts as 0.
    int total = static_cast<int>(engine::ParseFloat(kit::GetText(ResultResistance.get())).value_or(0.f));
    // With In true the plug goes out: a total of 10 and a Value of 5 give 15, and the next press
    // gives 10 again.
    bool out = In;
    if (RBox) RBox->Play(out ? OutAnim : InAnim);
    In = !out;
    total = Total(total, Value, out);
    PaintAnswerButton(button.get(), out ? engine::Color::white() : engine::Color::black());
    kit::SetText(ResultResistance.get(), std::to_string(total));
}

}  // namespace CurrentElectricity
