/*
 * Computes voltage, current and resistance readings for three resistors in parallel and passes
 * them to the measuring steps. The branch currents all come from Branch, which works from the
 * combined resistance P(). Each MoveWireTo method pairs one place on the circuit with the reading
 * calculated for it and gives both to Measure. ValidateCircuit writes and measures the R3 current
 * before it judges the student's answer, and it stops early if that current has no value.
 */
#include "experiments/physics/potential_divider/Circuit4.h"

#include "experiments/physics/potential_divider/AppManager.h"
#include "experiments/physics/potential_divider/CircuitParts.h"

namespace PotentialDivider {

// Lists this circuit's parts for the base class. The battery current point comes first, followed
// by those of R1 to R3, and the wire circles and wire handles follow the same numbering.
Circuit::Parts Circuit4::Collect() const {
    Parts p;
    p.battery = battery.get();
    p.resistors = {resistor1.get(), resistor2.get(), resistor3.get()};
    p.currentPoints = {batteryCurrentPoint.get(), resistor1CurrentPoint.get(), resistor2CurrentPoint.get(),
                       resistor3CurrentPoint.get()};
    p.circles = {resOneCImage.get(), resTwoCImage.get(),  resThreeImage.get(), battryCImage.get(),
                 wireCImage.get(),   wireOneCImage.get(), wireTwoCImage.get(), wireThreeCImage.get()};
    p.handles = {mHandels_Wire.get(), mHandels_Wire1.get(), mHandels_Wire2.get(), mHandels_Wire3.get(),
                 mHandels_Batt.get(), mHandels_Res1.get(),  mHandels_Res2.get(),  mHandels_Res3.get()};
    return p;
}

// Computed afresh on each call, so a changed resistance shows in the next reading. With three
// values of 10 it is 1000 / 300, about 3.33.
float Circuit4::P() const { return Parallel3(R(resistor1.get()), R(resistor2.get()), R(resistor3.get())); }

// Takes the total current V() / P() and gives the branch its share P() / R(r). With 9 V and three
// resistors of 10 the total is 2.7, and each branch gets 2.7 * 3.33 / 10 = 0.9.
std::optional<float> Circuit4::Branch(const Resistor* r) const {
    std::optional<float> d = SafeDivision(V(), P());
    // No value means the decimal conversion or division failed. A zero P() does not end here,
    // because SafeDivision answers 0 for it.
    if (!d) return std::nullopt;
    return *d * (P() / R(r));
}

namespace {
// Readings holds voltage, current and resistance in that order. A missing current makes the whole
// reading missing, so a caller never gets a voltage with an invented current.
std::optional<Readings> AcrossWith(float v, std::optional<float> current, float r) {
    if (!current) return std::nullopt;
    return Readings{v, *current, r};
}
// Voltage and resistance stay 0 because a current point measures current alone.
std::optional<Readings> CurrentOnly(std::optional<float> current) {
    if (!current) return std::nullopt;
    return Readings{0, *current, 0};
}
}  // namespace

std::optional<Readings> Circuit4::CalculateResistance1() const {
    return AcrossWith(V(), Branch(resistor1.get()), R(resistor1.get()));
}
std::optional<Readings> Circuit4::CalculateResistance2() const {
    return AcrossWith(V(), Branch(resistor2.get()), R(resistor2.get()));
}
std::optional<Readings> Circuit4::CalculateResistance3() const {
    return AcrossWith(V(), Branch(resistor3.get()), R(resistor3.get()));
}
Readings Circuit4::CalculateBatteryResistance() const { return BatteryStep(); }
// Plain float division, unlike Branch: a zero P() under a positive voltage gives infinity here
// rather than 0.
Readings Circuit4::CalculateCurrentAcrossBattery() const { return {0, V() / P(), 0}; }
std::optional<Readings> Circuit4::CalculateCurrentAcrossResistor1() const {
    return CurrentOnly(Branch(resistor1.get()));
}
std::optional<Readings> Circuit4::CalculateCurrentAcrossResistor2() const {
    return CurrentOnly(Branch(resistor2.get()));
}
std::optional<Readings> Circuit4::CalculateCurrentAcrossResistor3() const {
    return CurrentOnly(Branch(resistor3.get()));
}

void Circuit4::MoveWireToResistor1() {
    Measure(Across(resistor1.get(), resOneCImage, mHandels_Res1), CalculateResistance1());
}
void Circuit4::MoveWireToResistor2() {
    Measure(Across(resistor2.get(), resTwoCImage, mHandels_Res2), CalculateResistance2());
}
void Circuit4::MoveWireToResistor3() {
    Measure(Across(resistor3.get(), resThreeImage, mHandels_Res3), CalculateResistance3());
}
void Circuit4::MoveWireToBattery() {
    Measure(AtBattery(battryCImage, mHandels_Batt), CalculateBatteryResistance());
}
void Circuit4::MoveWireToBatteryCurrentPoint() {
    Measure(Through(batteryCurrentPoint.get(), wireCImage, mHandels_Wire), CalculateCurrentAcrossBattery());
}
void Circuit4::MoveWireToR1CurrentPoint() {
    Measure(Through(resistor1CurrentPoint.get(), wireOneCImage, mHandels_Wire1),
            CalculateCurrentAcrossResistor1());
}
void Circuit4::MoveWireToR2CurrentPoint() {
    Measure(Through(resistor2CurrentPoint.get(), wireTwoCImage, mHandels_Wire2),
            CalculateCurrentAcrossResistor2());
}
void Circuit4::MoveWireToR3CurrentPoint() {
    Measure(Through(resistor3CurrentPoint.get(), wireThreeCImage, mHandels_Wire3),
            CalculateCurrentAcrossResistor3());
}

bool Circuit4::ValidateCircuit(float enteredVoutValue) {
    // Without a branch current there is no expected answer, so the method returns false before
    // anything is written, measured or judged.
    std::optional<Readings> r = CalculateCurrentAcrossResistor3();
    if (!r) return false;
    Write(*r);
    MoveWireToR3CurrentPoint();
    // The expected value is read from AppManager::batteryCurrent after the two steps above, not
    // from r, so the verdict must stay last.
    ShowVerdict(AnswerMatches(enteredVoutValue, AppManager::batteryCurrent));
    return true;
}

}  // namespace PotentialDivider
