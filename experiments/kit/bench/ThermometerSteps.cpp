/*
 * Derives the step wait from the flame slider's position and drives that slider to its minimum,
 * with a null slider accepted by both functions.
 */
#include "experiments/kit/bench/ThermometerSteps.h"

#include "engine/ui/Slider.h"

namespace kit {

// With speed 2, a slider at its maximum gives 1; a lower slider, or none, gives 2.
float ThermometerStepWait(float speed, const engine::Slider* flame) {
    return flame && flame->value() >= flame->maxValue ? speed * 0.5f : speed;
}

void TurnFlameDown(engine::Slider* flame) {
    if (!flame) return;
    flame->set_value(flame->minValue);
    flame->interactable = false;
}

}  // namespace kit
