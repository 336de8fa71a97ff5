/*
 * Keeps an inset's text in step with a slider or a meter's needle, and lets a click show or hide
 * the inset.
 */
#include "experiments/physics/current_electricity/OnpointerDownShowValues.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/current_electricity/CircuitMath.h"
#include "experiments/physics/current_electricity/NeedleDeflection.h"

namespace CurrentElectricity {

// A supply slider at 3 reads 12, a diameter slider at 3 reads 1.5. A custom slider of another name
// gives an empty text, which Update takes as leave the label alone.
std::string OnpointerDownShowValues::Text(const std::string& name, bool custom, float v, bool needle) {
    if (needle) return engine::FormatFixed(v, 3);
    if (custom) {
        if (name == "Diameter") return General(v * 0.5f);
        if (name == "Length") return General(v * 100.f);
        return {};
    }
    return General(name == "Voltage" ? v * 4.f : v);
}

void OnpointerDownShowValues::Update() {
    if (DontUseText) return;
    if (!custom && NeedleValues) {
        if (auto* n = NeedleValues->GetComponentInChildren<NeedleDeflection>(true))
            if (NeedleValue) kit::SetText(NeedleValue.get(), Text(SliderName, false, n->value, true));
        // A meter stops here even if no needle was found, so it does not fall back to a slider.
        return;
    }
    if (!Slider || !Value) return;
    std::string t = Text(SliderName, custom, Slider->value(), false);
    if (!custom || !t.empty()) kit::SetText(Value.get(), t);
}

void OnpointerDownShowValues::OnMouseDown() {
    // Show holds what the next click will apply, not the inset's present state, hence the flip
    // afterwards.
    kit::Show(Valueinset, Show);
    Show = !Show;
}

}  // namespace CurrentElectricity
