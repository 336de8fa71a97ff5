#pragma once
// The motor bench's rules, without a scene: the speed step, the labels' delay, what the display
// shows when a coil side passes, and the guided tour's steps.
#include <string>
#include <vector>

#include "experiments/kit/motor/MotorProfile.h"

namespace kit {

// The speed step 1..4: one, plus one for each of the 12 V battery, the large coil, the large magnets.
int MotorSpeedStep(bool twelveVolt, bool largeCoil, bool largeMagnets);
// How long the labels stay dark after a side passes, per speed step.
float LabelDelayOf(int step);

// What the display shows when a coil side passes, from the side, the magnets and the current.
struct CoilDisplay {
    std::string path;    // "ABCD" or "DCBA"
    std::string motion;  // "AB" or "DC"
    bool coilArrows1;    // the "_1" coil arrows (else the "_2" ones)
    bool circuitArrow1;  // the reversed-current circuit arrow (else the normal one)
    bool clockwise;      // the sense of rotation
    std::string code;    // the case's two digits, written to the log
};
CoilDisplay DisplayFor(bool sideAB, bool magnetsTurned, bool reversed);

// The guided tour's steps, in the order of the DC motor's tour.
enum class MotorStep {
    Objective,
    LeftView,
    FrontView,
    ZoomIn,
    Orbit,
    HideField,
    ShowField,
    BatteryDrag,
    BatteryRotate,
    MagnetRotate,
    Container,
    Battery12,
    LargeMagnets,
    LargeCoil,
    MagnetsDrag,
    Horseshoe,
    HorseshoeDrag,
    Done
};
// The tour of a profile: eighteen steps, or sixteen without the two field-line steps.
std::vector<MotorStep> MotorTourSteps(const MotorProfile& p);

}  // namespace kit
