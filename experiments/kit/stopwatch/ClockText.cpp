/*
 * Turns seconds into clock-face text, clamping the reading at both ends before it becomes an
 * integer, and parses text with a colon back into seconds.
 */
#include "experiments/kit/stopwatch/ClockText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NumberText.h"

namespace kit {

namespace {
// Past a billion seconds (or at infinity) the face stays at its last reading rather than overflow.
constexpr float kLongest = 1e9f;

std::string Face(long long whole) {
    return engine::FormatPadded(static_cast<int>(whole / 60), 2) + ":" +
           engine::FormatPadded(static_cast<int>(whole % 60), 2);
}
}  // namespace

std::string ClockText(float seconds) {
    // Negated so that NaN, which fails every comparison, becomes 0 along with negative readings.
    if (!(seconds > 0.f)) seconds = 0.f;
    return Face(static_cast<long long>(std::floor(std::min(seconds, kLongest))));
}

std::string ClockTextRounded(float seconds) {
    if (!(seconds > 0.f)) seconds = 0.f;
    // Rounds before the split into minutes and seconds, so 59.6 gives 01:00 and not 00:60.
    return Face(static_cast<long long>(std::nearbyint(std::min(seconds, kLongest))));
}

std::string ClockTextHundredths(float seconds) {
    if (!(seconds > 0.f)) seconds = 0.f;
    // Floored, not rounded: 1.375 gives 137 hundredths, shown as 01.37.
    const auto hundredths = static_cast<long long>(std::floor(std::min(seconds, kLongest) * 100.f));
    return engine::FormatPadded(static_cast<int>(hundredths / 100), 2) + "." +
           engine::FormatPadded(static_cast<int>(hundredths % 100), 2);
}

bool ClockSeconds(const std::string& text, float& seconds) {
    size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
    try {
        size_t a = 0, b = 0;
        float m = std::stof(text.substr(0, colon), &a);
        float s = std::stof(text.substr(colon + 1), &b);
        // Each number must use up its whole side: "01:30" gives 90, while "1:3x" fails because
        // parsing stops after the 3.
        if (a != colon || b != text.size() - colon - 1) return false;
        seconds = m * 60 + s;
        return std::isfinite(seconds);
    } catch (...) {
        // std::stof throws when a side holds no number or one out of range.
        return false;
    }
}

}  // namespace kit
