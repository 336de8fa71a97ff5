/*
 * Turns a traced laser path into angles and judges typed ones: Deviation feeds both ReadoutAngle,
 * which the student sees, and ExpectedAngle, which JudgeAngles compares against and VerdictMessage
 * reports.
 */
#include "experiments/physics/light_tk604/ReflectionMath.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Light_TK604 {

using engine::Vector3;

Vector3 Reflected(Vector3 v, Vector3 n) { return v - n * (2 * Vector3::Dot(v, n)); }

namespace {
float AngleBetween(Vector3 a, Vector3 b) {
    const float m = a.magnitude() * b.magnitude();
    if (m <= 1e-12f) return 0;
    // Rounding can push the cosine just past 1 for parallel vectors, and acos would then give NaN;
    // the clamp prevents that.
    const float c = std::clamp(Vector3::Dot(a, b) / m, -1.f, 1.f);
    return std::acos(c) * 57.29578f;
}
}  // namespace

std::optional<float> Deviation(const std::vector<Vector3>& p, int i) {
    if (i < 0 || i + 2 >= static_cast<int>(p.size())) return std::nullopt;
    // Both differences point backwards along the path. At 30 degrees of incidence they are 120
    // degrees apart, so the result is 60, twice the incidence.
    return 180 - AngleBetween(p[i] - p[i + 1], p[i + 1] - p[i + 2]);
}

int ReadoutAngle(float deviation) { return static_cast<int>(deviation * 0.5f + 0.5f); }

int ExpectedAngle(float deviation) {
    char buf[32];
    // Printing rounds before the cut: 59.996 becomes "60.00" and gives 30, where cutting it
    // directly would give 59 / 2 = 29. A deviation of 61 gives 30 here but 31 from ReadoutAngle,
    // which is why JudgeAngles accepts one either side.
    std::snprintf(buf, sizeof buf, "%.2f", deviation);
    return static_cast<int>(std::strtod(buf, nullptr)) / 2;
}

AngleVerdict JudgeAngles(int i, int r, int c) {
    // Unequal angles are rejected first, so from here on i stands for both fields.
    if (i != r) return AngleVerdict::Unequal;
    if (static_cast<float>(i) == static_cast<float>(c) + 1) return AngleVerdict::OneOver;
    if (static_cast<float>(i) == static_cast<float>(c) - 1) return AngleVerdict::OneUnder;
    return i == c ? AngleVerdict::Right : AngleVerdict::Wrong;
}

bool Accepted(AngleVerdict v) {
    return v == AngleVerdict::OneOver || v == AngleVerdict::OneUnder || v == AngleVerdict::Right;
}

std::string VerdictMessage(AngleVerdict v, int c) {
    if (v == AngleVerdict::OneOver) return " Error in value +1 correct value:" + std::to_string(c);
    if (v == AngleVerdict::OneUnder) return " Error in value -1 correct value:" + std::to_string(c);
    return "";
}

float ArcFill(int a) { return a * 0.5f / 100 * 180 / 360; }

}  // namespace Light_TK604
