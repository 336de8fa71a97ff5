#pragma once
// One plug of the metre bridge's resistance box, on its button: pulled out it adds its ohms to the
// box's total (the 3D text on the box, a whole number), pushed back it takes them away; the box's
// animator shows the plug going.
#include "engine/core/GameObject.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace CurrentElectricity {

class RBoxAnimationController
    : public Lab::Thin<RBoxAnimationController, engine::Behaviour, "RBoxAnimationController"> {
  public:
    engine::Ref<engine::Button> button;
    std::string OutAnim, InAnim;
    bool In = true;
    engine::Ref<engine::Animator> RBox;
    int Value = 0;
    engine::Ref<engine::Component> ResultResistance;

    void Start() override;
    void StartAnimation();
    // The box's total after a plug of `value` ohm goes out (or back in).
    static int Total(int before, int value, bool out) { return out ? before + value : before - value; }
};

}  // namespace CurrentElectricity
