#pragma once
// The numbers of the refraction bench: Snell's law between two media, the critical angle, the
// lateral shift of a ray through a parallel-sided slab, and the judgement of the values a student
// types (read as text against the expected value written with no decimals or one).
#include <optional>
#include <string>

namespace BendingOfLight {

// The angle of refraction (degrees, the sign of `incidence` kept) of a ray going from a medium of
// index n1 into one of index n2; none when the ray cannot leave (total internal reflection).
std::optional<float> RefractionAngle(float incidence, float n1, float n2);
// The smallest angle of incidence, inside the medium of index `dense`, that reflects totally at its
// face with the medium of index `rare` (90 when the medium is not the denser one).
float CriticalAngle(float dense, float rare = 1.f);
// The sideways shift of the ray that crosses a slab of that thickness at incidence i and refraction
// r (degrees): thickness x sin(|i| - |r|) / cos(r), in the slab's unit.
float LateralShift(float thickness, float i, float r);

// The value with no decimals and with one ("30", "1.3"), as every label and check writes it.
std::string Whole(float v);
std::string OneDecimal(float v);
// An entry counts as empty when it holds nothing but spaces (a field starts as one space).
bool EntryEmpty(const std::string& text);
// An angle is right when it reads as the expected value with no decimals, or one degree either way.
bool AngleEntryRight(const std::string& text, float expected);
// The lateral shift is right when it reads as the expected value with no decimals, or with one
// decimal, or one tenth either way.
bool ShiftEntryRight(const std::string& text, float expected);

}  // namespace BendingOfLight
