/*
 * Computes readings for two resistors side by side, where the voltage is common and the current
 * divides. Branch currents are optional, and an empty one passes through Measure or stops the
 * answer check. Unlike a voltage question, the answer here is compared with the stored current.
 */
#include "experiments/physics/potential_divider/Circuit3.h"

#include "experiments/physics/potential_divider/AppManager.h"
#include "experiments/physics/potential_divider/CircuitParts.h"

namespace PotentialDivider {

Circuit::Parts Circuit3::Collect() const {
    Parts p;
    p.battery = battery.get();
    p.resistors = {resistor1.get(), resistor2.get()};
    // All three points are listed so that measuring one current puts back the wire taken out for
    // another.
    p.currentPoints = {batteryCurrentPoint.get(), resistor1CurrentPoint.get(), resistor2CurrentPoint.get()};
    p.circles = {resOneCImage.get(), resTwoCImage.get(),  battryCImage.get(),
                 wireCImage.get(),   wireOneCImage.get(), wireTwoCImage.get()};
    p.handles = {mHandels_Wire.get(), mHandels_Wire1.get(), mHandels_Wire2.get(),
                 mHandels_Batt.get(), mHandels_Res1.get(),  mHandels_Res2.get()};
    return p;
}

float Circuit3::P() const { return Parallel2(R(resistor1.get()), R(resistor2.get())); }

// Takes the total current and scales it by combined over branch resistance. With 100 and 300
// across 9 V the pair makes 75, the total is 0.12, and the 300 branch gets 0.12 * 75 / 300 = 0.03,
// the same as 9 / 300.
std::optional<Readings> Circuit3::BranchCurrent(const Resistor* r) const {
    std::optional<float> d = SafeDivision(V(), P());
    if (!d) return std::nullopt;
    return Readings{0, *d * (P() / R(r)), 0};
}

// Each parallel resistor has the full battery voltage across it, so no division is needed. The
// values stand in the order voltage, current, resistance.
Readings Circuit3::CalculateResistance1() const { return {V(), 0, R(resistor1.get())}; }
Readings Circuit3::CalculateResistance2() const { return {V(), 0, R(resistor2.get())}; }
Readings Circuit3::CalculateBatteryResistance() const { return BatteryStep(); }
Readings Circuit3::CalculateCurrentAcrossBattery() const { return {0, V() / P(), 0}; }
std::optional<Readings> Circuit3::CalculateCurrentAcrossResistor1() const {
    return BranchCurrent(resistor1.get());
}
std::optional<Readings> Circuit3::CalculateCurrentAcrossResistor2() const {
    return BranchCurrent(resistor2.get());
}

void Circuit3::MoveWireToResistor1() {
    Measure(Across(resistor1.get(), resOneCImage, mHandels_Res1), CalculateResistance1());
}
void Circuit3::MoveWireToResistor2() {
    Measure(Across(resistor2.get(), resTwoCImage, mHandels_Res2), CalculateResistance2());
}
void Circuit3::MoveWireToBattery() {
    Measure(AtBattery(battryCImage, mHandels_Batt), CalculateBatteryResistance());
}
void Circuit3::MoveWireToBatteryCurrentPoint() {
    Measure(Through(batteryCurrentPoint.get(), wireCImage, mHandels_Wire), CalculateCurrentAcrossBattery());
}
void Circuit3::MoveWireToResistor1CurrentPoint() {
    Measure(Through(resistor1CurrentPoint.get(), wireOneCImage, mHandels_Wire1),
            CalculateCurrentAcrossResistor1());
}
void Circuit3::MoveWireToResistor2CurrentPoint() {
    Measure(Through(resistor2CurrentPoint.get(), wireTwoCImage, mHandels_Wire2),
            CalculateCurrentAcrossResistor2());
}

bool Circuit3::ValidateCircuit(float enteredVoutValue) {
    std::optional<Readings> r = CalculateCurrentAcrossResistor2();
    // Leaves before anything is written or marked, so a failed calculation keeps the bench and the
    // readings as they were.
    if (!r) return false;
    Write(*r);
    MoveWireToResistor2CurrentPoint();
    // Reads back the current that the measurement has just stored, so the verdict must come after
    // it.
    ShowVerdict(AnswerMatches(enteredVoutValue, AppManager::batteryCurrent));
    return true;
}

}  // namespace PotentialDivider
