/*
 * Each frame turns the slider into an index y, switches every set off and then the chosen one on.
 * OnToggle acts on the set y last named.
 */
#include "framework/labels/PhysicalLabelManager.h"

#include <cmath>

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace framework {

engine::GameObject* PhysicalLabelManager::At(int i) const {
    // Scenes carry five sets; fewer must not be read past.
    return i >= 0 && i < static_cast<int>(Labels.size()) ? Labels[i].get() : nullptr;
}

void PhysicalLabelManager::Update() {
    auto* slider = AgeSlider.get();
    if (!slider) return;
    // Sliders count from 1, the list from 0: 3.7 is cut to 3 and gives index 2. An out-of-range y
    // stays stored, and At then returns null for OnToggle.
    y = static_cast<int>(std::trunc(slider->value())) - 1;
    if (y < 0 || y > 4) return;
    for (auto& l : Labels)
        if (auto* go = l.get()) go->SetActive(false);
    if (auto* go = At(y)) go->SetActive(true);
}

void PhysicalLabelManager::OnToggle() {
    auto* toggle = Button.get();
    auto* go = At(y);
    if (!toggle || !go) return;
    go->SetActive(toggle->isOn());
}

}  // namespace framework
