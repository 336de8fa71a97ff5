#pragma once
// The two experiments' share of the guided tour. In the concept, cards lead from choosing the
// liquid to hanging the iron ball (a bubble on the ball), reading its weight, lowering it one step
// and reading the two changes, each control usable only at its card; the last card's button hands
// the tour on. In the playground a bubble points at the crane's hook and, once the first question is
// answered, at the first container; the conclusion hands the tour on.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/archimedes/LabFrame.h"

namespace engine {
class Button;
class Dropdown;
class Slider;
}  // namespace engine

namespace Archimedes {

class Instructioncontroller1
    : public Lab::Thin<Instructioncontroller1, engine::Behaviour, "Instructioncontroller1"> {
  public:
    int count = 0;
    // The cards by `count`; an empty entry hands over to the experiment's own bubble (the iron ball's).
    std::vector<engine::Ref<engine::GameObject>> instructions;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Dropdown> Dropdown;
    std::vector<engine::Ref<engine::Button>> liquidButtons;  // the drop-down's buttons, usable with it
    int sliderCard = 3, lastCard = 4;

    void Start() override;
    void Countplies();
    void Callwithdelay(float a);
    void Oninstruction();
    void Onbuttonenablein4();
    void ironcollideroff();
    void Setdropdown(int aa);
    void Setslidervalue(float a);
    void OnclickinDropdown(engine::GameObject* a);
    void OnclickinSlider(engine::GameObject* a);
    void rreset();
    // The card's Next: on to the next card now.
    void NextCard();
};

class InstructionController2
    : public Lab::Thin<InstructionController2, engine::Behaviour, "InstructionController2"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> INSTRUCTION;
    void Start() override;
    void Shipinstruction();
    void Otherinstructionon(int a);
    void NextInstruction();
    void rreset();
};

}  // namespace Archimedes
