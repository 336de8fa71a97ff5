/*
 * Works out the bench's speed step, label delay, display and tour order from plain values, with no
 * scene objects and no stored state, so equal inputs give equal results.
 */
#include "experiments/kit/motor/MotorRules.h"

namespace kit {

int MotorSpeedStep(bool twelveVolt, bool largeCoil, bool largeMagnets) {
    return 1 + (twelveVolt ? 1 : 0) + (largeCoil ? 1 : 0) + (largeMagnets ? 1 : 0);
}

float LabelDelayOf(int step) {
    switch (step) {
        case 1:
            return 1.0f;
        case 2:
            return 0.5f;
        case 3:
            return 0.25f;
        default:
            return 0.1f;
    }
}

CoilDisplay DisplayFor(bool sideAB, bool magnetsTurned, bool reversed) {
    CoilDisplay d;
    d.motion = sideAB ? "AB" : "DC";
    d.path = (sideAB != reversed) ? "ABCD" : "DCBA";
    d.coilArrows1 = d.path == "DCBA";
    d.circuitArrow1 = reversed;
    d.clockwise = reversed != magnetsTurned;
    // The side picks the pair 1-2 or 3-4, and the first digit is odd when the magnets are turned.
    // The second digit stays in that pair and is odd when the current is reversed: side AB,
    // magnets not turned, current reversed gives "21".
    const int first = sideAB ? (magnetsTurned ? 1 : 2) : (magnetsTurned ? 3 : 4);
    const int second = first % 2 == 0 ? (reversed ? first - 1 : first) : (reversed ? first : first + 1);
    d.code = std::to_string(first) + std::to_string(second);
    return d;
}

std::vector<MotorStep> MotorTourSteps(const MotorProfile& p) {
    std::vector<MotorStep> all;
    for (int s = 0; s <= static_cast<int>(MotorStep::Done); ++s) {
        const auto step = static_cast<MotorStep>(s);
        if (!p.fieldLineTour && (step == MotorStep::HideField || step == MotorStep::ShowField)) continue;
        all.push_back(step);
    }
    return all;
}

}  // namespace kit
