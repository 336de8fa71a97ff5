#pragma once
// The explorer's stage slider (a module's SliderScript): a slider shows one stage object and one
// description at a time, stage = the slider's value truncated toward zero; the step buttons move it
// one stage, never past the profile's last stage nor below 0 (the slider's range may clamp
// further). The organs explorer has a second, independent set; the plants explorer's slider goes
// back to the first stage when its panel is hidden.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/explorer/ExplorerProfile.h"

namespace engine {
class Slider;
}

namespace kit {

class StageSlider : public engine::Behaviour {
  public:
    ExplorerProfile settings;
    engine::Ref<engine::Slider> mainSlider1, mainSlider2;
    std::vector<engine::Ref<engine::GameObject>> panels1, discriptions1, panels2, discriptions2;

    void Awake() override;
    void OnDisable() override;

    void sliderValueChange(float value);
    void sliderValueChange2(float value);
    void ActivatePanels(int stage);
    void ActivatePanels2(int stage);
    void valueIncreace1();
    void valueDecreace1();
    void valueIncreace2();
    void valueDecreace2();
    // Hides every stage object of the first set (its descriptions stay as they are).
    void DisableModels();

    // The stage a slider value shows.
    static int StageOf(float value);

  private:
    void Step(engine::Slider* slider, int by) const;
};

}  // namespace kit
