#pragma once
// The arithmetic of the two instruments, apart from the scene: where the caliper's slide stops,
// what its scales read with the zero error of this load, what the micrometer's sleeve and thimble
// read, and which typed readings are right. Lengths are in millimetres unless a name says cm.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MeasuringTools::readings {

inline constexpr float kCaliperLeastCountMm = 0.1f;  // ten vernier divisions over nine millimetres
inline constexpr float kCaliperLeastCountCm = 0.01f;
inline constexpr float kCaliperRangeMm = 150.f;
inline constexpr float kMicrometerPitchMm = 0.5f;    // one turn of the thimble
inline constexpr int kThimbleDivisions = 50;
inline constexpr float kMicrometerLeastCountMm = 0.01f;
inline constexpr float kMicrometerRangeMm = 25.f;

// A number as a student types it: blanks around, a sign, a decimal point or a decimal comma.
// Nothing for an empty entry, a word, or a number followed by anything else ("1.2cm").
std::optional<double> ParseNumber(std::string_view text);

// How the object between the jaws holds the slide: the outside jaws close onto it, the inside
// jaws and the depth rod open against it.
enum class JawMode { Outside, Inside, Depth };

// Where the slide may stand, as a jaw gap: [lo, hi] within the caliper's range. `size` is the
// dimension of the object in the jaws, or none when the jaws are empty.
struct GapRange {
    float lo = 0, hi = kCaliperRangeMm;
};
GapRange SlideRange(JawMode mode, std::optional<float> size);

// The gap the slide reaches from `from` moving `mmPerSecond` (signed: + opens) for `seconds`,
// held within the range.
float MoveSlide(float from, float mmPerSecond, float seconds, GapRange range);

// What the scales show for a jaw gap with this load's zero error: the vernier's zero stands at
// gap + zero error. The main-scale millimetre left of it and the vernier line that meets a
// main-scale line (0..9).
struct CaliperScales {
    int mainMm = 0;
    int vernierLine = 0;
    float reading = 0;  // main + line x least count, in millimetres
};
CaliperScales ReadCaliper(float gapMm, float zeroErrorMm);

// The reading a careful student writes for a dimension: the scales' reading less the zero error,
// to the least count.
float CorrectedReading(float sizeMm);

// The readings accepted for a dimension: the corrected reading and one least count either side,
// in the unit the student chose.
std::vector<float> AcceptedCaliperReadings(float sizeMm, bool inCm);
std::vector<float> AcceptedMicrometerReadings(float sizeMm);

// True when `typed` reads as a number equal to one of `accepted` (within a hundredth of the least
// count, the width of a float's rounding).
bool Matches(std::string_view typed, const std::vector<float>& accepted, float leastCount);

// The least count as typed: 0.01 (cm) in any way of writing it ("0.01", ".01", "0.010").
bool LeastCountRight(std::string_view typed);
// The zero error as typed, in cm, against this load's case.
bool ZeroErrorRight(std::string_view typed, float zeroErrorCm);

// The micrometer: sleeve millimetres, whether the half-millimetre line shows, the thimble line on
// the sleeve's datum, and the reading.
struct MicrometerScales {
    int sleeveMm = 0;
    bool halfShown = false;
    int thimbleLine = 0;  // 0..49
    float reading = 0;
};
MicrometerScales ReadMicrometer(float gapMm);
// The thimble's turn in degrees for a gap (one turn per half millimetre).
float ThimbleDegrees(float gapMm);

// A reading written with the least count's decimals ("13.2", "1.32", "6.04").
std::string Written(float value, int decimals);
// The accepted readings as a student reads them: "13.1, 13.2 or 13.3".
std::string Listed(const std::vector<float>& values, int decimals);

}  // namespace MeasuringTools::readings
