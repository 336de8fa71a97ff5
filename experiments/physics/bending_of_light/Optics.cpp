/*
 * Computes refraction in degrees and judges typed entries as text: a number is formatted first and
 * then compared with the trimmed entry, so the spelling has to match too. Nothing is stored
 * between calls.
 */
#include "experiments/physics/bending_of_light/Optics.h"

#include <cmath>

#include "experiments/kit/number/NumberFormat.h"

namespace BendingOfLight {

namespace {
constexpr float kDeg = 3.1415927f / 180.f;

std::string Trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}
}  // namespace

std::optional<float> RefractionAngle(float incidence, float n1, float n2) {
    if (n2 <= 0) return std::nullopt;
    // From index 1 into 1.5 at 30 degrees, s is 0.5 / 1.5 = 0.333 and the result about 19.5. The
    // test below keeps asin within its domain.
    const float s = n1 * std::sin(incidence * kDeg) / n2;
    if (std::fabs(s) >= 1.f) return std::nullopt;
    return std::asin(s) / kDeg;
}

float CriticalAngle(float dense, float rare) {
    if (dense <= rare || dense <= 0) return 90.f;
    return std::asin(rare / dense) / kDeg;
}

float LateralShift(float thickness, float i, float r) {
    // Thickness 5, i = 30 and r = 19.47 give 5 x sin(10.53) / cos(19.47), about 0.97.
    const float iMinusR = std::fabs(i) - std::fabs(r);
    return thickness * std::sin(std::fabs(iMinusR) * kDeg) / std::cos(std::fabs(r) * kDeg);
}

std::string Whole(float v) { return kit::FormatNumber(v, "F0"); }
std::string OneDecimal(float v) { return kit::FormatNumber(v, "F1"); }

bool EntryEmpty(const std::string& text) { return Trimmed(text).empty(); }

bool AngleEntryRight(const std::string& text, float expected) {
    const std::string t = Trimmed(text);
    return !t.empty() && (t == Whole(expected) || t == Whole(expected + 1) || t == Whole(expected - 1));
}

bool ShiftEntryRight(const std::string& text, float expected) {
    const std::string t = Trimmed(text);
    // For 0.97 this accepts "1", "1.0", "1.1" and "0.9".
    return !t.empty() && (t == Whole(expected) || t == OneDecimal(expected) || t == OneDecimal(expected + 0.1f) ||
                          t == OneDecimal(expected - 0.1f));
}

}  // namespace BendingOfLight
