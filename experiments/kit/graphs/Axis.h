#pragma once
// A graph axis a student can read: its range split into equal steps of 1, 2 or 5 times a power of
// ten, starting on a whole step, so that each tick's number is the value at the tick.
#include <string>

namespace kit {

struct Axis {
    float lo = 0, hi = 1, step = 1;
    int ticks = 1;  // steps from lo to hi
};

// The shortest such axis holding [low, high] in at most `maxTicks` steps. A range with no width
// (or not finite) gets one step of 1 from the whole number at or below `low`.
Axis FitAxis(float low, float high, int maxTicks);

// A tick's number with as many decimals as its step needs (none for whole steps).
std::string TickLabel(float value, float step);

}  // namespace kit
