#pragma once
// The mirror formula of the mirror benches, 1/f = 1/u + 1/v with distances from the mirror's pole
// as magnitudes, real object and real image in front of the mirror; a concave mirror's focal
// length half its radius of curvature.
#include <optional>

namespace kit {

// v = f u / (u - f) for a concave mirror of focal length f; none for an object at the focus (the
// reflected rays leave parallel: no finite image).
std::optional<float> MirrorImageDistance(float f, float u);
// f from a reading in the bench's signed convention (distances towards the object negative):
// |u v / (u + v)|; none when u + v is 0.
std::optional<float> MirrorFocalFromReading(float u, float v);
// f = R / 2.
inline float FocalFromRadius(float radius) { return radius / 2; }

}  // namespace kit
