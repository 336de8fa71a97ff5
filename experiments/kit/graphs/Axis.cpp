#include "experiments/kit/graphs/Axis.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NumberText.h"

namespace kit {

Axis FitAxis(float low, float high, int maxTicks) {
    maxTicks = std::max(maxTicks, 1);
    Axis a;
    if (!std::isfinite(low) || !std::isfinite(high) || high - low <= 0) {
        a.lo = std::isfinite(low) ? std::floor(low) : 0.f;
        a.hi = a.lo + 1;
        return a;
    }
    // From a step at most ten times too short, up to the first that spans the range in few enough.
    for (float power = std::pow(10.f, std::floor(std::log10((high - low) / static_cast<float>(maxTicks))));;
         power *= 10)
        for (float m : {1.f, 2.f, 5.f}) {
            a.step = m * power;
            a.lo = std::floor(low / a.step + 1e-4f) * a.step;
            a.ticks = std::max(1, static_cast<int>(std::ceil((high - a.lo) / a.step - 1e-4f)));
            if (a.ticks <= maxTicks) {
                a.hi = a.lo + static_cast<float>(a.ticks) * a.step;
                return a;
            }
        }
}

std::string TickLabel(float value, float step) {
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-3f)));
    // A value a rounding short of zero reads 0, not "-0.0".
    if (std::fabs(value) < step * 1e-3f) value = 0;
    return engine::FormatFixed(value, decimals);
}

}  // namespace kit
