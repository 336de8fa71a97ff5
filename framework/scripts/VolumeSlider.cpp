/*
 * Finds its own text and locks the slider against dragging at the start; each `textUpdate` then
 * logs the full value and shows it to one decimal, so 12.34 reads 12.3.
 */
#include "framework/scripts/VolumeSlider.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace framework {

void VolumeSlider::Start() {
    volumeText = GetComponent<engine::Text>();
    if (auto* s = volumeSlider.get()) {
        s->minValue = 0;
        s->maxValue = 250;
        s->wholeNumbers = false;
        s->interactable = false;
    }
}

void VolumeSlider::textUpdate(float value) {
    engine::Debug::Log("value:" + engine::ShortestFloat(value));
    if (auto* t = volumeText.get()) t->text = engine::FormatFixed(value, 1);
}

}  // namespace framework
