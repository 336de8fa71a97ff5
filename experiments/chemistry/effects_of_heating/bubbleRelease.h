#pragma once
// The kit's bubble emitter under this module's name (`kit/bench/Bubbles.h`).
#include "experiments/chemistry/effects_of_heating/LabFrame.h"
#include "experiments/kit/bench/Bubbles.h"

namespace EffectsofHeating {

class bubbleRelease : public Lab::Thin<bubbleRelease, kit::BubbleRelease, "bubbleRelease"> {};

}  // namespace EffectsofHeating
