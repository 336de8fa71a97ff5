#pragma once
// The car experiment's part of the guided tour: five cards, one shown at a time, each opening
// only the control it asks for; the experiment's own operations move the count on, and at count 5
// the experiment's tour step ends with "instructionEnd".
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace Work_Power_And_Energy {

class instructionControllerHighway
    : public Lab::Thin<instructionControllerHighway, engine::Behaviour, "instructionControllerHighway"> {
  public:
    int count = 0;
    std::vector<engine::Ref<engine::GameObject>> instructions;
    std::vector<engine::Ref<engine::Button>> Allbuttons;
    std::vector<engine::Ref<engine::Slider>> allSliders;
    engine::Ref<engine::GameObject> extraGameob;

    void Start() override;
    void Eventoccurs();
    void AllbutonandSlideroff();
    void Countplus();
    void InstructionoffNO(int a);

  private:
    void Open(int index);
    engine::Button* CardButton(int card) const;
};

}  // namespace Work_Power_And_Energy
