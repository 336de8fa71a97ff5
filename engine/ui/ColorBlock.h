#pragma once
// The tints of a control in each of its states.
#include "engine/core/Math.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;
};

}  // namespace engine
