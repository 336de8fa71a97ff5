/*
 * Turns distances, times and slider steps into seconds, angles and captions, keeping nothing
 * between calls.
 */
#include "experiments/physics/reflection_of_sound/Formulas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ReflectionOfSound {

float ReturnSeconds(float distance, float speed) { return speed > 0 ? 2 * distance / speed : 0; }

std::string StopwatchText(float seconds) {
    // Whole milliseconds first, so 0.9999 s does not read "00 : 1000".
    long ms = std::lround(std::max(seconds, 0.f) * 1000.f);
    char buf[32];
    // Minutes are not shown, so the seconds wrap at 60: 75.25 s reads "15 : 250".
    std::snprintf(buf, sizeof buf, "%02ld : %03ld", (ms / 1000) % 60, ms % 1000);
    return buf;
}

std::string DistanceLabel(int mountain, float metres) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "Mountain %d       %.1f m", mountain, metres);
    return buf;
}

std::string TravelLabel(int mountain, float seconds) {
    return "Mountain " + std::to_string(mountain) + "    " + StopwatchText(seconds);
}

std::string HallSizeText(float startMetres, int step) {
    char buf[32];
    // A step adds 1 / 0.9, about 1.11 m, so step 9 from 5 m reads "15.00 m".
    std::snprintf(buf, sizeof buf, "%.2f m", startMetres + static_cast<float>(step) / 0.9f);
    return buf;
}

float HallReach(float materialValue, int step) {
    return std::max(0.f, materialValue - 15.f * static_cast<float>(step));
}

float NeedleAngle(float reach, float aLow, float aHigh, float bLow, float bHigh) {
    // A range of no width would divide by zero below, so the needle rests at bLow.
    if (aHigh == aLow) return bLow;
    // A reach of 75 in 50..100 gives 0.5, which on 0..-90 is -45; bLow may be the larger end.
    float f = std::clamp((reach - aLow) / (aHigh - aLow), 0.f, 1.f);
    return bLow + f * (bHigh - bLow);
}

std::string TwoDecimals(float value, const char* unit) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f %s", value, unit);
    return buf;
}

}  // namespace ReflectionOfSound
