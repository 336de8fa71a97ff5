#pragma once
// The age stages of the physical-changes activity. `AgeStages` (a module's PhyChange) shows one body
// model at a time for five stages (birth, 8, 10, 14 and 18 years), stepped forward and back round
// the five, with the age slider as its indicator: every frame the slider shows the stage (a value
// dragged by hand is put back). Its reset goes back to the first stage and shows its model, so the
// slider and the model never disagree. `AgeLabels` (PhysicalLabelManager) shows the label of the
// stage the slider indicates (its value truncated), all the labels hidden while its toggle, when it
// has one, is off.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace kit {

class AgeStages : public engine::Behaviour {
  public:
    static constexpr int kStages = 5;
    engine::Ref<engine::GameObject> ModelB, Model8, Model10, Model14, Model18;
    int i = 1;  // the stage shown, 1 to 5
    engine::Ref<engine::Slider> AgeSlider;

    void Update() override;
    void clickInc();
    void clickDec();
    // Shows the model of stage `i` and hides the four others; a stage outside 1 to 5 changes nothing.
    void Cases();
    void ClickReset();
    engine::GameObject* ModelOf(int stage) const;
};

class AgeLabels : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> Labels;  // the label of each stage, stage 1 first
    engine::Ref<engine::Slider> AgeSlider;
    engine::Ref<engine::Toggle> Button_;  // the labels' switch, when the scene has one
    int y = 0;                            // the label shown: the slider's value truncated, minus 1

    void Update() override;
    void Label();
    void Selection(int x);
    // The switch changed: the labels follow it at once.
    void OnToggle();

  private:
    void HideAll();
};

}  // namespace kit
