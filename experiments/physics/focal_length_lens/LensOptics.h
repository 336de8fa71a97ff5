#pragma once
// The optics of the lens bench: the thin-lens formula 1/f = 1/u + 1/v with u and v as distances
// from the lens (cm, real object and real image positive), the six object distances of the
// u-v readings, and the check of a typed rough focal length.
#include <optional>
#include <string>
#include <string_view>

namespace focalLengthLens {

// Offsets from 2f of the six object distances, row by row.
inline constexpr float kRowOffsets[6] = {-3, -2, -1, 0, 1, 2};
inline constexpr int kRows = 6;

// u of a reading row: twice the focal length plus the row's offset (rows outside 0..5: none).
std::optional<float> ObjectDistance(float f, int row);
// v = f u / (u - f); negative for an object inside the focal length (a virtual image on the
// object's side); none for an object at the focus (the image is at infinity).
std::optional<float> ImageDistance(float f, float u);
// f = u v / (u + v); none when u + v is 0 (no finite focal length).
std::optional<float> FocalFromReading(float u, float v);
// Linear magnification m = -v / u (negative: inverted); none for u = 0.
std::optional<float> Magnification(float u, float v);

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

}  // namespace focalLengthLens
