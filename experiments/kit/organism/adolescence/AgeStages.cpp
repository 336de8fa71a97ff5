/*
 * Keeps body models, age slider and labels in step with a stage number. The click handlers change
 * `i` and switch the models through Cases, while Update writes `i` to the slider each frame.
 * AgeLabels takes its stage from the slider alone and never calls AgeStages.
 */
#include "experiments/kit/organism/adolescence/AgeStages.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/common/Children.h"

namespace kit {

void AgeStages::Update() {
    if (AgeSlider) AgeSlider->set_value(static_cast<float>(i));
}

void AgeStages::clickInc() {
    i = i >= kStages ? 1 : i + 1;
    Cases();
}

void AgeStages::clickDec() {
    i = i <= 1 ? kStages : i - 1;
    Cases();
}

engine::GameObject* AgeStages::ModelOf(int stage) const {
    switch (stage) {
        case 1:
            return ModelB.get();
        case 2:
            return Model8.get();
        case 3:
            return Model10.get();
        case 4:
            return Model14.get();
        case 5:
            return Model18.get();
        default:
            return nullptr;
    }
}

void AgeStages::Cases() {
    if (i < 1 || i > kStages) return;
    for (int s = 1; s <= kStages; ++s)
        if (engine::GameObject* model = ModelOf(s)) model->SetActive(s == i);
}

void AgeStages::ClickReset() {
    i = 1;
    if (AgeSlider) AgeSlider->set_value(1);
    Cases();
}

void AgeLabels::Update() {
    if (!AgeSlider) return;
    // A value of 3 gives y = 2, the third label; 0.5 gives -1, which Label ignores, leaving the
    // labels as they were.
    y = static_cast<int>(AgeSlider->value()) - 1;  // truncated towards zero
    if (Button_ && !Button_->isOn()) return HideAll();
    Label();
}

void AgeLabels::Label() {
    if (y >= 0 && y <= 4) Selection(y);
}

void AgeLabels::HideAll() {
    for (auto& l : Labels) Show(l, false);
}

void AgeLabels::Selection(int x) {
    // Hiding first keeps one label at most on; an index past the end of the list leaves none.
    HideAll();
    if (x >= 0 && x < static_cast<int>(Labels.size())) Show(Labels[static_cast<size_t>(x)], true);
}

void AgeLabels::OnToggle() { Update(); }

}  // namespace kit
