/*
 * Stateless lens arithmetic in centimetres, with an empty optional where a distance does not
 * exist; the concave functions build on the kit's thin-lens formula by way of signed distances.
 */
#include "experiments/physics/focal_length_lens/LensOptics.h"

#include <cmath>

#include "engine/core/NumberText.h"

namespace focalLengthLens {

namespace {
// Keeps float rounding from rejecting a value at either end of the accepted span.
constexpr float kEpsilon = 1e-4f;
}

std::optional<float> ObjectDistance(float f, int row) {
    if (row < 0 || row >= kRows) return std::nullopt;
    return 2 * f + kRowOffsets[row];
}

float NormalizedValue(float x, float min, float max, float targetMin, float targetMax) {
    // An empty source range would divide by zero.
    if (max == min) return targetMin;
    return (x - min) / (max - min) * (targetMax - targetMin) + targetMin;
}

float FirstDecimal(float x) {
    float frac = x - std::floor(x);
    return engine::Round(frac * 10) * 0.1f;
}

RoughCheck CheckRoughFocalLength(std::string_view typed, float f) {
    RoughCheck r;
    std::optional<float> x = engine::ParseFloat(typed);
    // Unparsable text leaves both flags false.
    if (!x) return r;
    r.isNumber = true;
    r.value = *x;
    r.tenths = FirstDecimal(*x);
    r.accepted = *x >= f - kEpsilon && *x <= f + 0.5f + kEpsilon;
    return r;
}

float ConcaveFocalLength(float convexF) { return convexF + 5; }

std::optional<float> ConcaveImageDistance(float F, float uc) {
    // A diverging lens (-F) with a virtual object uc behind it (-uc), in the thin-lens formula.
    return ImageDistance(-F, -uc);
}

// With i1 = 50, uc = 10 and iDash = 60: l2 = 40, u = 10, v = -20 and f = -200 / -10 = 20. Without
// iDash, v and f stay empty.
ConcaveRow ConcaveReading(float i1, float uc, std::optional<float> iDash) {
    ConcaveRow row;
    row.l2 = i1 - uc;
    row.u = i1 - row.l2;
    if (iDash) {
        row.v = row.l2 - *iDash;
        row.f = FocalFromReading(row.u, *row.v);
    }
    return row;
}

}  // namespace focalLengthLens
