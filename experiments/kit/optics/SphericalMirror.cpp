/*
 * Delegates to the thin-lens functions, so their 1e-4 cut-offs apply here too.
 */
#include "experiments/kit/optics/SphericalMirror.h"

#include <cmath>

#include "experiments/kit/optics/ThinLens.h"

namespace kit {

std::optional<float> MirrorImageDistance(float f, float u) { return ImageDistance(f, u); }

std::optional<float> MirrorFocalFromReading(float u, float v) {
    std::optional<float> f = FocalFromReading(u, v);
    if (!f) return std::nullopt;
    // Readings u = -30, v = -15 give 450 / -45 = -10, returned as 10.
    return std::fabs(*f);
}

}  // namespace kit
