#pragma once
// The numbers the benches show, apart from the scene so they can be read and tested on their own.
#include <string>

namespace ReflectionOfSound {

// Seconds for sound to go `distance` metres to a reflector and come back at `speed` m/s (0 for a
// speed that is not positive: nothing comes back).
float ReturnSeconds(float distance, float speed);
// The stopwatch's reading: seconds and thousandths, "00 : 588" at 0.588 s, "01 : 005" at 1.005 s.
std::string StopwatchText(float seconds);
// A mountain's distance label: "Mountain 1       100.0 m".
std::string DistanceLabel(int mountain, float metres);
// A mountain's travel-time label: "Mountain 1    00 : 588".
std::string TravelLabel(int mountain, float seconds);
// The hall's width label, "5.00 m" at step 0 and 16.11 m at step 10 from a start of 5 m.
std::string HallSizeText(float startMetres, int step);
// The reverberation zone's reach for a material's value and the hall's size step: 15 less per step,
// never below none.
float HallReach(float materialValue, int step);
// The meter's needle angle for a reach: its place in aLow..aHigh (held to that range) mapped onto
// bLow..bHigh.
float NeedleAngle(float reach, float aLow, float aHigh, float bLow, float bHigh);
// Two decimals and a unit: "1050.00 m", "1.40 sec".
std::string TwoDecimals(float value, const char* unit);

}  // namespace ReflectionOfSound
