/*
 * Turns a slider's value into the one visible stage object and description. The slider holds the
 * only state: the step buttons and the reset just write its value, and the listeners added in
 * Awake update the display, so nothing here stores a current stage.
 */
#include "experiments/kit/explorer/StageSlider.h"

#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"

namespace kit {

// The cast drops the fraction: 2.9 gives stage 2, and -0.5 gives 0.
int StageSlider::StageOf(float value) { return static_cast<int>(value); }

// A stage with no matching index hides the whole list, and lists of different lengths are fine.
static void ShowStage(const std::vector<engine::Ref<engine::GameObject>>& objects, int stage) {
    for (std::size_t i = 0; i < objects.size(); ++i) Show(objects[i], static_cast<int>(i) == stage);
}

void StageSlider::Awake() {
    engine::Ref<StageSlider> self(this);
    if (mainSlider1)
        mainSlider1->onValueChanged.AddListener([self](float v) {
            if (self) self->sliderValueChange(v);
        });
    if (settings.secondStageSet && mainSlider2)
        mainSlider2->onValueChanged.AddListener([self](float v) {
            if (self) self->sliderValueChange2(v);
        });
}

void StageSlider::OnDisable() {
    if (settings.sliderBackToFirstStage && mainSlider1) mainSlider1->set_value(0);
}

void StageSlider::sliderValueChange(float value) { ActivatePanels(StageOf(value)); }
void StageSlider::sliderValueChange2(float value) { ActivatePanels2(StageOf(value)); }

void StageSlider::ActivatePanels(int stage) {
    ShowStage(panels1, stage);
    ShowStage(discriptions1, stage);
}

void StageSlider::ActivatePanels2(int stage) {
    ShowStage(panels2, stage);
    ShowStage(discriptions2, stage);
}

void StageSlider::Step(engine::Slider* slider, int by) const {
    if (!slider) return;
    float v = slider->value();
    // With lastStage 4, a value of 3 moves to 4 and then stays. From 3.5 it goes to 4.5, which
    // still shows stage 4.
    if (by > 0 && v < static_cast<float>(settings.lastStage)) slider->set_value(v + 1);
    if (by < 0 && v > 0) slider->set_value(v - 1);
}

void StageSlider::valueIncreace1() { Step(mainSlider1.get(), 1); }
void StageSlider::valueDecreace1() { Step(mainSlider1.get(), -1); }
void StageSlider::valueIncreace2() { Step(mainSlider2.get(), 1); }
void StageSlider::valueDecreace2() { Step(mainSlider2.get(), -1); }

void StageSlider::DisableModels() {
    for (auto& o : panels1) Show(o, false);
}

}  // namespace kit
