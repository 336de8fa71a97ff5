#pragma once
// The free-mode hint bubble and the instruction bubble's clamp: the kit's, under this lab's names.
#include "experiments/chemistry/changes_around_us/LabFrame.h"
#include "experiments/kit/parts/IdleHint.h"

namespace ChangesAroundUs {

class ShowGuidedText : public Lab::Thin<ShowGuidedText, kit::ShowGuidedText, "ShowGuidedText"> {};
class ClampLocationOfInstructions
    : public Lab::Thin<ClampLocationOfInstructions, kit::ClampLocationOfInstructions, "ClampLocationOfInstructions"> {};

}  // namespace ChangesAroundUs
