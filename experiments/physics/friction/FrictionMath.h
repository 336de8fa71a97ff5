#pragma once
// The friction lab's tables: the push strengths and the start speeds they give, the five desk
// surfaces, the three air amounts of the drop chamber, and the stopwatch's text.
#include <array>
#include <string>

namespace Friction {

// A push strength of the force slider (1 to 5): its caption and the box's start speed.
struct PushStrength {
    const char* caption;
    float startSpeed;  // units per second along world x
};
// The strength of a slider value; nullptr for 0 (no strength chosen) and values off the slider.
const PushStrength* PushStrengthFor(int slider);
// The force caption: "N" with no strength chosen.
std::string PushCaption(int slider);

// The desk's shapes.
enum class DeskShape { Smooth, SlightlyRough, VeryRough };

// One desk surface, in the order of the surface buttons (Greasy first); `element` indexes the
// renderer's and the physics materials.
struct Surface {
    const char* operation;
    const char* caption;
    int element;
    DeskShape shape;
};
extern const std::array<Surface, 5> kSurfaces;

// One air amount of the drop chamber (slider value 0 to 2).
struct AirAmount {
    const char* label;
    bool air;  // the feather's fall is held back: the air caption and set-up shown
    float ballDamping, featherDamping;
    float ballStartSteps, featherStartSteps;  // start speed downwards, in units per fixed step
    float arrowGrowth;                        // red arrow's growth per physics step
    float arrowLimit;                         // it grows while its length is at most this
};
// The amount of a slider value; nullptr off the slider (the drop then moves nothing).
const AirAmount* AirAmountFor(int value);

// The stopwatch: seconds modulo 60 as two digits, " : ", the milliseconds within the second with at
// least two digits (2.5 s is "02 : 500", 0.05 s is "00 : 50").
std::string StopwatchText(double seconds);

}  // namespace Friction
