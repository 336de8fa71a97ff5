#include "experiments/physics/friction/FrictionMath.h"

#include <cmath>
#include <cstdio>

namespace Friction {

namespace {
constexpr std::array<PushStrength, 5> kStrengths{
    {{"20 N", 15}, {"40 N", 25}, {"60 N", 35}, {"80 N", 45}, {"100 N", 55}}};

// Below the drop's 0.0025 growth per step the arrow reaches 0.5 in about 200 steps, 0.75 in 300.
constexpr std::array<AirAmount, 3> kAir{{{"0%", false, 0, 0, 2250, 2300, 0, 0},
                                         {"50%", true, 0.4f, 0.8f, 2250, 2250, 0.0025f, 0.5f},
                                         {"100%", true, 0.75f, 1.25f, 2250, 2250, 0.0025f, 0.75f}}};
}  // namespace

const std::array<Surface, 5> kSurfaces{
    {{"GreasySelected", "Greasy Surface", 0, DeskShape::Smooth},
     {"OilySelected", "Oily Surface", 1, DeskShape::Smooth},
     {"SmothSelected", "Smooth Surface", 2, DeskShape::Smooth},
     {"SlightlyRoughSelected", "Slightly Rough Surface", 3, DeskShape::SlightlyRough},
     {"VeryRoughSelected", "Very Rough  Surface", 4, DeskShape::VeryRough}}};

const PushStrength* PushStrengthFor(int slider) {
    if (slider < 1 || slider > static_cast<int>(kStrengths.size())) return nullptr;
    return &kStrengths[static_cast<std::size_t>(slider - 1)];
}

std::string PushCaption(int slider) {
    const PushStrength* s = PushStrengthFor(slider);
    // No strength chosen yet: a dash, not a unit with no number before it.
    return s ? s->caption : "-";
}

const AirAmount* AirAmountFor(int value) {
    if (value < 0 || value >= static_cast<int>(kAir.size())) return nullptr;
    return &kAir[static_cast<std::size_t>(value)];
}

std::string StopwatchText(double seconds) {
    if (!(seconds > 0)) seconds = 0;
    // A clock counted in fixed steps of 0.02 s (a float a hair under 0.02) lands a hair under a
    // whole millisecond (one second as 0.99999997): the hair is not a millisecond gone.
    long long ms = static_cast<long long>(std::floor(seconds * 1000 + 1e-3));
    char text[32];
    // Three digits of milliseconds, so that 1.02 s is not read as 1.2 s ("01 : 20").
    std::snprintf(text, sizeof text, "%02lld : %03lld", (ms / 1000) % 60, ms % 1000);
    return text;
}

}  // namespace Friction
