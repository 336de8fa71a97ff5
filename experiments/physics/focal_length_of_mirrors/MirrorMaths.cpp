/*
 * Holds the bench's arithmetic apart from the scene: scale marks, the check of a typed focal
 * length, needle positions, table rows, their mean and the guidance steps. The functions keep no
 * state, so each result depends on the arguments alone. Missing results come back as an empty
 * optional, an empty list or a row left at its defaults.
 */
#include "experiments/physics/focal_length_of_mirrors/MirrorMaths.h"

#include <cmath>

#include "engine/core/NumberText.h"
#include "experiments/kit/optics/SphericalMirror.h"

namespace FocalLengthOfMirrors {

namespace {
constexpr float kEpsilon = 1e-4f;
constexpr int kFirstMark = 7;
}  // namespace

float RoughImageAlpha(float d) {
    if (d > 0.5f) return 0.1f;
    if (d > 0.02f) return 1 - 5 * d;
    return 1 - d;
}

// Mark 0 stands for 7 cm and the fraction is cut: 12.7 gives 12 and so index 5, which needs at
// least six marks.
std::optional<int> ScaleMarkIndex(float focalLength, int markCount) {
    const int cm = static_cast<int>(focalLength);
    const int index = cm - kFirstMark;
    if (focalLength < kFirstMark || index >= markCount) return std::nullopt;
    return index;
}

RoughVerdict JudgeRoughFocalLength(std::string_view typed, float objectFocalLength) {
    RoughVerdict v;
    std::optional<float> x = engine::ParseFloat(typed);
    if (!x) return v;
    v.isNumber = true;
    v.value = *x;
    // One centimetre either way is right, so 13 passes for 12; kEpsilon keeps rounding error from
    // failing an exact 1. Text that is no number returns earlier with the default verdict.
    v.right = std::fabs(objectFocalLength - *x) <= 1 + kEpsilon;
    return v;
}

namespace {
// Positions are read to a hundredth of a centimetre, so 1.7 x 12 + 1 shows as 21.4.
std::vector<float> Hundredths(std::vector<float> v) {
    for (float& x : v) x = engine::Round(x * 100) / 100;
    return v;
}
}  // namespace

// For x = 12, a is 20.4 and the places are 21.4, 22.4, 23.4, 17.4, 18.4 and 19.4, in that order.
std::vector<float> ConcavePositions(float x) {
    const float a = 1.7f * x;
    return Hundredths({a + 1, a + 2, a + 3, a - 3, a - 2, a - 1});
}

// For x = 10, a is 18 and the places are 17, 16 and 15.
std::vector<float> ConvexPositions(float x) {
    const float a = 1.8f * x;
    return Hundredths({a - 1, a - 2, a - 3});
}

ConcaveReading ConcaveRow(float p, float r) {
    ConcaveReading row;
    row.u = -p;
    // The mirror stands at 50 on the scale: an image needle at 80 gives v = -30.
    row.v = 50 - r;
    // An image needle read at the mirror itself is no image distance.
    if (std::fabs(row.v) < kEpsilon) return row;
    row.oneByV = 1 / row.v;
    row.f = kit::MirrorFocalFromReading(row.u, row.v);
    return row;
}

ConvexReading ConvexRow(float m, float i) {
    ConvexReading row;
    row.radius = i - m;
    row.f = kit::FocalFromRadius(row.radius);
    return row;
}

namespace {
struct Sum {
    float total = 0;
    int count = 0;
};
// A focal length of zero marks a row not read; it is left out of the count as well as the total,
// or it would pull the mean down.
Sum NonZero(const std::vector<float>& fs) {
    Sum s;
    for (float f : fs)
        if (std::fabs(f) > kEpsilon) {
            s.total += f;
            ++s.count;
        }
    return s;
}
}  // namespace

namespace {
// "Mean f = (f1 +f3) /2 = 41/2 = 20.50" and the unit: the heading names the rows that were read,
// so it always agrees with the division under it.
std::optional<std::string> MeanText(const std::vector<float>& fs, const char* unit) {
    Sum s = NonZero(fs);
    // Also keeps the division below from meeting a count of 0.
    if (s.count == 0) return std::nullopt;
    std::string list;
    int k = 0;
    for (float f : fs) {
        // Counts unread rows too, so the names keep their row numbers.
        ++k;
        if (std::fabs(f) > kEpsilon) list += (list.empty() ? "f" : " +f") + std::to_string(k);
    }
    return "Mean f = (" + list + ") /" + std::to_string(s.count) + " = " + engine::ToString(s.total) + "/" +
           std::to_string(s.count) + " = " + engine::FormatFixed(s.total / s.count, 2) + unit;
}
}  // namespace

std::optional<std::string> ConcaveMeanText(const std::vector<float>& fs) { return MeanText(fs, "cm"); }

std::optional<std::string> ConvexMeanText(const std::vector<float>& fs) { return MeanText(fs, " cm"); }

// Maps the guidance counter c to the steps to report; an empty list means none. Convex with c = 12
// gives 21 and 13, with c = 15 only 21; concave with c = 9 gives none.
std::vector<int> RoughStageSteps(bool concave, int c) {
    if (concave) {
        if (c <= 7) return {7};
        if (c >= 11 && c <= 13) return {13};
        return {};
    }
    if (c > 21) return {};
    if (c >= 11 && c <= 13) return {21, 13};
    return {21};
}

// Works the same way for a piece taken from the table: concave with c = 8 gives 9, convex with c =
// 20 falls between the two ranges and gives none.
std::vector<int> TablePieceSteps(bool concave, int c) {
    if (concave) {
        if (c <= 4) return {4};
        if (c >= 7 && c <= 10) return {9};
        return {};
    }
    if (c <= 19) return {19};
    if (c >= 21 && c <= 23) return {23};
    return {};
}

}  // namespace FocalLengthOfMirrors
