#pragma once
// The thin-lens formula of the lens benches, 1/f = 1/u + 1/v, with u and v distances from the
// lens: a real object and a real image positive, a virtual image negative; f positive for a convex
// lens, negative for a concave one.
#include <optional>

namespace kit {

// v = f u / (u - f); none for an object at the focus (the image is at infinity).
std::optional<float> ImageDistance(float f, float u);
// f = u v / (u + v); none when u + v is 0.
std::optional<float> FocalFromReading(float u, float v);
// Linear magnification m = -v / u (negative: inverted); none for u = 0.
std::optional<float> Magnification(float u, float v);

}  // namespace kit
