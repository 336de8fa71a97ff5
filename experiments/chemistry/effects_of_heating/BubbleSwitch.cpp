/*
 * Switches all the listed emitters together, passing over empty references.
 */
#include "experiments/chemistry/effects_of_heating/BubbleSwitch.h"

namespace EffectsofHeating {

void BubbleSwitch::BubblesOn() {
    // Emitters already enabled are left alone on a repeated call.
    for (auto& e : emitters)
        if (e && !e->enabled()) e->set_enabled(true);
}

void BubbleSwitch::BubblesOff() {
    for (auto& e : emitters)
        if (e) e->set_enabled(false);
}

}  // namespace EffectsofHeating
