#pragma once
// How well a text reads on the colour under it, for the lab's tests of answer fields.
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace work_energy_tests {

// The contrast ratio of two opaque colours (1 the same, 21 black on white), as a reader's eye takes it.
inline float Contrast(engine::Color a, engine::Color b) {
    auto lum = [](engine::Color c) {
        auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    };
    float x = lum(a), y = lum(b);
    return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f);
}

}  // namespace work_energy_tests
