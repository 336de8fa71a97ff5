/*
 * Solves the lens formula, returning nothing where a divisor comes within 1e-4 of zero.
 */
#include "experiments/kit/optics/ThinLens.h"

#include <cmath>

namespace kit {

namespace {
constexpr float kEpsilon = 1e-4f;
}

std::optional<float> ImageDistance(float f, float u) {
    if (std::fabs(u - f) < kEpsilon) return std::nullopt;
    // With f = 10, u = 15 gives 150 / 5 = 30, and u = 5 gives 50 / -5 = -10.
    return f * u / (u - f);
}

std::optional<float> FocalFromReading(float u, float v) {
    if (std::fabs(u + v) < kEpsilon) return std::nullopt;
    return u * v / (u + v);
}

std::optional<float> Magnification(float u, float v) {
    if (std::fabs(u) < kEpsilon) return std::nullopt;
    return -v / u;
}

}  // namespace kit
