#pragma once
// The elevator's part of the guided tour: one card at a time, only the control the card names is
// usable, and the card's own button works that control for the student. The elevator's hooks move
// it on; a graph button ends it with "instructionEnd".
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace engine {
class Button;
class Slider;
class Image;
}  // namespace engine

namespace Work_Power_And_Energy {

class InstructionControllerLift
    : public Lab::Thin<InstructionControllerLift, engine::Behaviour, "InstructionControllerLift"> {
  public:
    int count = 0;
    std::vector<engine::Ref<engine::GameObject>> instructions;
    std::vector<engine::Ref<engine::Button>> Allbuttons;
    std::vector<engine::Ref<engine::Slider>> allSliders;
    std::vector<engine::Ref<engine::GameObject>> extraGameob;

    void Start() override;
    void Eventoccurs();
    void InstructionoffNO(int a);
    void AllbutonandSlideroff();
    void Countplus() { ++count; }

  private:
    void ShowCard(int card);
    engine::Button* CardButton(int card) const;
    void PressOf(int entry);
};

// The graph buttons under the elevator: switch the graph view, report step 4 (or end the tour) and
// mark the chosen button green.
class GraphMenu : public Lab::Thin<GraphMenu, engine::Behaviour, "GraphMenu"> {
  public:
    std::vector<engine::Ref<engine::Image>> image1;

    void buttonpress(int i);
    void buttoncolor(engine::Image* image);
};

}  // namespace Work_Power_And_Energy
