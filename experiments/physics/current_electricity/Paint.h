#pragma once
// An answer button's colour as the answer panels use it (blue when the panel opens, green for a
// right answer, red for a wrong one), with its caption kept readable on it.
#include "engine/core/Math.h"

namespace engine {
class Button;
}

namespace CurrentElectricity {

inline constexpr engine::Color kAnswerBlue{0.16f, 0.36f, 0.85f, 1};

// The button's image takes `colour`; its caption turns white or black, whichever reads better on it.
void PaintAnswerButton(engine::Button* button, engine::Color colour);

}  // namespace CurrentElectricity
