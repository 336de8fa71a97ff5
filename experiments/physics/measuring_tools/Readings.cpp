/*
 * Turns gaps and sizes into scale readings and judges what a student typed. Readings are rounded
 * to a whole number of least counts first and split or scaled afterwards, so the parts shown and
 * the total agree. Typed text goes through ParseNumber and is then compared by Matches with a list
 * of accepted values. The functions keep no state between calls.
 */
#include "experiments/physics/measuring_tools/Readings.h"

#include <algorithm>
#include <cmath>

#include "experiments/kit/number/Decimal.h"

namespace MeasuringTools::readings {

// "1,5" becomes "1.5", while text with two commas, or with a comma and a point, goes to the
// decimal parser unchanged.
std::optional<double> ParseNumber(std::string_view text) {
    std::string s(text);
    // A decimal comma is how many students write a decimal: one of them reads as the point.
    if (std::count(s.begin(), s.end(), ',') == 1 && s.find('.') == std::string::npos)
        std::replace(s.begin(), s.end(), ',', '.');
    std::optional<kit::Decimal> d = kit::Decimal::Parse(s);
    if (!d) return std::nullopt;
    return d->ToDouble();
}

GapRange SlideRange(JawMode mode, std::optional<float> size) {
    GapRange r;
    if (!size) return r;
    // Holding the size within 0..150 mm keeps lo from passing hi, which the std::clamp in
    // MoveSlide requires.
    const float s = std::clamp(*size, 0.f, kCaliperRangeMm);
    if (mode == JawMode::Outside)
        r.lo = s;  // the jaws close onto the object
    else
        r.hi = s;  // the inside jaws and the rod open against it
    return r;
}

float MoveSlide(float from, float mmPerSecond, float seconds, GapRange range) {
    return std::clamp(from + mmPerSecond * seconds, range.lo, range.hi);
}

CaliperScales ReadCaliper(float gapMm, float zeroErrorMm) {
    // The vernier's zero stands at gap + zero error; in tenths, the nearest line that meets a
    // main-scale line decides the last digit (halves away from zero, as the eye picks the nearer).
    const long tenths = std::lround((gapMm + zeroErrorMm) / kCaliperLeastCountMm);
    CaliperScales s;
    s.mainMm = static_cast<int>(std::floor(static_cast<double>(tenths) / 10.0));
    s.vernierLine = static_cast<int>(tenths - 10L * s.mainMm);
    s.reading = static_cast<float>(tenths) * kCaliperLeastCountMm;
    return s;
}

float CorrectedReading(float sizeMm) {
    return static_cast<float>(std::lround(sizeMm / kCaliperLeastCountMm)) * kCaliperLeastCountMm;
}

std::vector<float> AcceptedCaliperReadings(float sizeMm, bool inCm) {
    const float r = CorrectedReading(sizeMm);
    std::vector<float> out;
    for (int k = -1; k <= 1; ++k) {
        const float mm = r + static_cast<float>(k) * kCaliperLeastCountMm;
        // Near zero the lower neighbour would be negative, so the list can be shorter than three.
        // A size of 14.52 mm gives 14.4, 14.5 and 14.6, or 1.44, 1.45 and 1.46 in cm.
        if (mm < 0) continue;
        out.push_back(inCm ? mm / 10.f : mm);
    }
    return out;
}

std::vector<float> AcceptedMicrometerReadings(float sizeMm) {
    const float r = static_cast<float>(std::lround(sizeMm / kMicrometerLeastCountMm)) * kMicrometerLeastCountMm;
    return {r - kMicrometerLeastCountMm, r, r + kMicrometerLeastCountMm};
}

bool Matches(std::string_view typed, const std::vector<float>& accepted, float leastCount) {
    const std::optional<double> v = ParseNumber(typed);
    if (!v) return false;
    // The least count must be in the unit of the accepted values. At 0.1 mm the slack is 0.001, so
    // 14.52 typed against 14.5 is refused.
    const double slack = leastCount * 0.01;
    return std::any_of(accepted.begin(), accepted.end(), [&](float a) { return std::fabs(*v - a) <= slack; });
}

bool LeastCountRight(std::string_view typed) { return Matches(typed, {kCaliperLeastCountCm}, kCaliperLeastCountCm); }

bool ZeroErrorRight(std::string_view typed, float zeroErrorCm) {
    return Matches(typed, {zeroErrorCm}, kCaliperLeastCountCm);
}

MicrometerScales ReadMicrometer(float gapMm) {
    // One rounding feeds all the parts. A gap of 6.75 mm is 675 hundredths: sleeve 6, rest 75, so
    // the half line shows and the thimble stands at 25.
    const long hundredths = std::lround(gapMm / kMicrometerLeastCountMm);
    MicrometerScales s;
    s.sleeveMm = static_cast<int>(hundredths / 100);
    const long rest = hundredths % 100;
    s.halfShown = rest >= 50;
    s.thimbleLine = static_cast<int>(rest % 50);
    s.reading = static_cast<float>(hundredths) * kMicrometerLeastCountMm;
    return s;
}

float ThimbleDegrees(float gapMm) { return gapMm / kMicrometerPitchMm * 360.f; }

std::string Written(float value, int decimals) {
    std::optional<kit::Decimal> d = kit::Decimal::FromFloat(value);
    return d ? d->ToFixed(decimals) : std::string("?");
}

std::string Listed(const std::vector<float>& values, int decimals) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        // The last value is joined with "or" and the earlier ones with commas; a single value gets
        // neither.
        if (i > 0) out += i + 1 == values.size() ? " or " : ", ";
        out += Written(values[i], decimals);
    }
    return out;
}

}  // namespace MeasuringTools::readings
