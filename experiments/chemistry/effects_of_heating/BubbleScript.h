#pragma once
// The kit's rising bubble under this module's name (`kit/bench/Bubbles.h`).
#include "experiments/chemistry/effects_of_heating/LabFrame.h"
#include "experiments/kit/bench/Bubbles.h"

namespace EffectsofHeating {

class BubbleScript : public Lab::Thin<BubbleScript, kit::BubbleScript, "BubbleScript"> {};

}  // namespace EffectsofHeating
