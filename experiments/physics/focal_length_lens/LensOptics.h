#pragma once
// The optics of the lens bench: the thin-lens formula (the kit's, distances in cm), the six object
// distances of the u-v readings, and the check of a typed rough focal length.
#include <optional>
#include <string>
#include <string_view>

#include "experiments/kit/optics/ThinLens.h"

namespace focalLengthLens {

using kit::FocalFromReading;
using kit::ImageDistance;
using kit::Magnification;

// Offsets from 2f of the six object distances, row by row.
inline constexpr float kRowOffsets[6] = {-3, -2, -1, 0, 1, 2};
inline constexpr int kRows = 6;

// u of a reading row: twice the focal length plus the row's offset (rows outside 0..5: none).
std::optional<float> ObjectDistance(float f, int row);
// x mapped linearly from [min, max] onto [targetMin, targetMax], unclamped.
float NormalizedValue(float x, float min, float max, float targetMin, float targetMax);
// The first decimal of x as tenths: round(frac(x) * 10) * 0.1, halves to the even neighbour.
float FirstDecimal(float x);

struct RoughCheck {
    bool isNumber = false;
    bool accepted = false;
    float value = 0;   // the typed number
    float tenths = 0;  // its first decimal (FirstDecimal)
};
// A typed rough focal length against the lens's focal length f: accepted when it is a number from
// f to f + 0.5 cm ("10", "10.0", "10.25" and "10.5" for f = 10; not "9.9" or "10.6").
RoughCheck CheckRoughFocalLength(std::string_view typed, float f);

// The concave lens beside a convex one: its focal length is 5 cm longer than the convex lens's
// (in magnitude). It stands u_c before the first image I1, which becomes its virtual object.
inline constexpr int kConcaveRows = 3;
float ConcaveFocalLength(float convexF);
// Where the final image forms beyond the concave lens (magnitude F) for a virtual object u_c
// behind it; none when u_c is at the focus (the rays leave parallel).
std::optional<float> ConcaveImageDistance(float F, float uc);
// One concave row: the concave lens at L2 = I1 - u_c; the final image I' gives v = L2 - I'
// (negative beyond the lens) and f = u v / (u + v), the concave lens's focal length in magnitude.
struct ConcaveRow {
    float l2 = 0;
    float u = 0;
    std::optional<float> v, f;
};
ConcaveRow ConcaveReading(float i1, float uc, std::optional<float> iDash);

}  // namespace focalLengthLens
