#include "experiments/kit/stopwatch/ClockText.h"

#include <cmath>

#include "engine/core/NumberText.h"

namespace kit {

std::string ClockText(float seconds) {
    if (!(seconds > 0.f)) seconds = 0.f;
    long long whole = static_cast<long long>(std::floor(seconds));
    int m = static_cast<int>(whole / 60);
    int s = static_cast<int>(whole % 60);
    return engine::FormatPadded(m, 2) + ":" + engine::FormatPadded(s, 2);
}

}  // namespace kit
