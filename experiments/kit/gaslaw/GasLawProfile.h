#pragma once
// What one lab's copy of the gas-law activities does differently: a lab gives its profile for its
// bus channel once, as its classes register (`UseProfile`), and every class of the family reads the
// profile of its channel (`ProfileOf`). The defaults are the gas-law lab's (`physics/tk417`);
// `MeasuringBench()` is the copy the current electricity lab carries on its gas-law tabs.
#include <array>
#include <string>

namespace kit::gaslaw {

struct GasLawProfile {
    // Actions report the family's guidance steps outside the tour (a lab whose guidance has none of
    // them reports nothing).
    bool reportsSteps = true;
    // The lab's guided tour takes the activities through its cards; otherwise they run free while
    // the tour shows the rest of the lab.
    bool inTour = true;

    // ---- the ideal gas ----
    // Above this pressure (atm) the chamber's door (or lid) opens by itself.
    float overPressure = 40;
    // The amount n (mol) is the amount slider's from the first frame, and any amount is a gas to
    // compute; otherwise the valves' molecules set it and the chamber needs more than one.
    bool amountSlider = false;
    // The molecules stand still at a pressure below this (atm), and always at none: a box whose
    // molecules move only once the gas presses an atmosphere gives 1.
    float moleculesStillBelow = 0;
    // Each move of the temperature slider computes the gas again; otherwise only a move that
    // passes a whole ten of kelvin does.
    bool computeEachTemperature = false;
    // Whenever nothing heats or cools, the temperature drifts back to 27 degrees C; otherwise only
    // the burner's Off sends it back (and the temperature a student sets by the slider stays).
    bool idleReturnsTo27 = true;

    // ---- Boyle's law ----
    // The gauge reads atm (1 atm at 76 cm of mercury) instead of cm of mercury; its needle turns
    // `atmNeedleDegrees` an atm.
    bool gaugeInAtm = false;
    float atmNeedleDegrees = 8;

    // ---- the tyre ----
    // The rides' temperatures, degrees Celsius: winter, summer, rainy, breezy.
    std::array<float, 4> weathers{-10, 45, 27, 16};
    // The pump fills the tyre to this pressure (psi).
    float pumpTo = 50;
    // Moving the filling temperature frees the pump (no Set button on the panel).
    bool slidingFreesPump = false;
    // The ride is chosen by how far the road pressure P strays from the filling pressure P0 (more
    // than `rideChange` psi above: a blowout; below: flat; below P0: soft), with no warming by
    // friction on the way; otherwise by 1.1 P against the tyre's limits, warmed on the road.
    bool rideByChange = false;
    float rideChange = 5;

    static GasLawProfile MeasuringBench() {
        GasLawProfile p;
        p.reportsSteps = false;
        p.inTour = false;
        p.overPressure = 20;
        p.amountSlider = true;
        p.moleculesStillBelow = 1;
        p.computeEachTemperature = true;
        p.idleReturnsTo27 = false;
        p.gaugeInAtm = true;
        p.weathers = {4, 45, 27, 16};
        p.pumpTo = 45;
        p.slidingFreesPump = true;
        p.rideByChange = true;
        return p;
    }
};

// The profile of the lab on that bus channel (the defaults for a lab that gave none).
const GasLawProfile& ProfileOf(const std::string& bus);
void UseProfile(const std::string& bus, const GasLawProfile& profile);

}  // namespace kit::gaslaw
