#pragma once
// The outline of a bench part, with a blink that draws the eye: for `blinkDuration` seconds the
// outline's width goes up and down between 0 and `maxBlinkValue`; it is drawn while wider than 0.
#include "experiments/kit/highlight/BlinkOutline.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace SpecificAndLatentHeat {

class Outline : public Lab::Thin<Outline, kit::BlinkOutline, "Outline"> {};

}  // namespace SpecificAndLatentHeat
