#pragma once
// The water park's part of the guided tour: fourteen numbered cards, each unlocking one control and
// carrying an action button that does that step for the student; the experiment's actions move
// the counter on with a tour report, and the last step fires "instructionEnd" with "Water park".
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace Work_Power_And_Energy {

class InstructionControllerWaterpark
    : public Lab::Thin<InstructionControllerWaterpark, engine::Behaviour, "InstructionControllerWaterpark"> {
  public:
    int count = 0;
    std::vector<engine::Ref<engine::GameObject>> instructions;
    std::vector<engine::Ref<engine::Button>> Allbuttons;
    std::vector<engine::Ref<engine::Slider>> allSliders;
    std::vector<engine::Ref<engine::GameObject>> extraGameob;
    std::vector<engine::Ref<engine::Button>> allabcdebutton;

    void Start() override;
    void Eventoccurs();
    void Countplus() { ++count; }
    void InstructionoffNO(int a);
    void AllbutonandSlideroff();
    void nextbargraph();

    // Lock all, set the counter to k (or add one), show its card, hide card `hideCard`.
    static void Report(int k, bool add, int hideCard);

  private:
    engine::Button* CardButton(int card) const;
    void ShowCard(int card);
    void Open(int button);
    void OpenSlider(int slider);
    void PressOnCard(int button);
    void ShowExtra(int i, bool on);
    void SetDropdownClickable(bool on);
};

}  // namespace Work_Power_And_Energy
