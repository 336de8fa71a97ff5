/*
 * Solves a series loop of two parallel pairs and a single resistor, and turns the solution into
 * readings for each measuring place. CalculateTotalResistance is the centre of it: it refreshes
 * r12, r34 and the pair objects and returns the loop current. The reading methods call it first
 * and only then use r12 or r34, so they work with current resistances. ValidateCircuit compares
 * the answer with the loop current times R5.
 */
#include "experiments/physics/potential_divider/Circuit5.h"

#include "engine/core/Log.h"
#include "experiments/physics/potential_divider/AppManager.h"
#include "experiments/physics/potential_divider/CircuitParts.h"

namespace PotentialDivider {

Circuit::Parts Circuit5::Collect() const {
    Parts p;
    p.battery = battery.get();
    p.resistors = {resistor1.get(), resistor2.get(), resistor3.get(), resistor4.get(), resistor5.get()};
    // Each entry names the combined resistor first and then the two resistors it stands for.
    p.pairs = {{resistor12.get(), resistor1.get(), resistor2.get()},
               {resistor34.get(), resistor3.get(), resistor4.get()}};
    p.currentPoints = {resistor1CurrentPoint.get(), resistor2CurrentPoint.get(), resistor3CurrentPoint.get(),
                       resistor4CurrentPoint.get(), resistor5CurrentPoint.get()};
    p.circles = {resOneCImage.get(),     resTwoCImage.get(),    resThreeImage.get(),  resFourCImage.get(),
                 resFiveCImage.get(),    resSixCImage.get(),    resSixCImage_1.get(), resSevenCImage.get(),
                 resSevenCImage_1.get(), battryCImage.get(),    wireCImage.get(),     wireOneCImage.get(),
                 wireTwoCImage.get(),    wireThreeCImage.get(), wireFourCImage.get()};
    p.handles = {mHandels_Wire.get(),   mHandels_Wire1.get(), mHandels_Wire2.get(), mHandels_Wire3.get(),
                 mHandels_Wire4.get(),  mHandels_Batt.get(),  mHandels_Res1.get(),  mHandels_Res2.get(),
                 mHandels_Res3.get(),   mHandels_Res4.get(),  mHandels_Res5.get(),  mHandels_Res6.get(),
                 mHandels_Res6_1.get(), mHandels_Res7.get(),  mHandels_Res7_1.get()};
    return p;
}

// Maps the 1-based resistor number to its part. Numbers outside 1 to 5 give a null pointer instead
// of reading past the array.
Resistor* Circuit5::Nth(int k) const {
    const Resistor* all[] = {resistor1.get(), resistor2.get(), resistor3.get(), resistor4.get(),
                             resistor5.get()};
    return k >= 1 && k <= 5 ? const_cast<Resistor*>(all[k - 1]) : nullptr;
}

// Returns the loop current, not a resistance; the pair resistances are left in r12 and r34. With 9
// V and five resistors of 10, both pairs are 5 and the current is 9 / (5 + 5 + 10) = 0.45.
float Circuit5::CalculateTotalResistance() {
    Circuit5Values c = SolveCircuit5(V(), R(resistor1.get()), R(resistor2.get()), R(resistor3.get()),
                                     R(resistor4.get()), R(resistor5.get()));
    r12 = c.r12;
    r34 = c.r34;
    // The combined resistors are optional references, so the solution still works when one is not
    // set.
    if (resistor12) resistor12->resistance = r12;
    if (resistor34) resistor34->resistance = r34;
    return c.current;
}

// R5 carries the whole loop current, so its voltage is a single product: 10 * 0.45 = 4.5 in the
// case of equal resistors of 10 at 9 V.
float Circuit5::CalculateVoltageOut() { return R(resistor5.get()) * CalculateTotalResistance(); }

Readings Circuit5::CalculateResistance(int k) {
    // Must come before r12 and r34 are read below, since this call is what brings them up to date.
    const float i = CalculateTotalResistance();
    const float rk = R(Nth(k));
    // Both resistors of a pair share the pair's voltage, so the pair resistance is multiplied by
    // the loop current and k matters only for the resistance reported. With a pair of 5 and 0.45
    // A, each shows 2.25 V.
    if (k <= 2) return {r12 * i, 0, rk};
    if (k <= 4) return {r34 * i, 0, rk};
    return {rk * i, 0, rk};
}

// Treats the pair as one resistor, so unlike the single-resistor readings it also carries a
// current, the full loop current.
Readings Circuit5::CalculateResistance12() {
    const float i = CalculateTotalResistance();
    return {r12 * i, i, r12};
}

Readings Circuit5::CalculateResistance34() {
    const float i = CalculateTotalResistance();
    return {r34 * i, i, r34};
}

Readings Circuit5::CalculateBatteryResistance() const { return BatteryStep(); }

// Within a pair, the branch current is the pair's voltage divided by that resistor. Two resistors
// of 10 at 2.25 V carry 0.225 A each, which add up to the loop current of 0.45 A.
Readings Circuit5::CalculateCurrentAcrossResistor(int k) {
    const float i = CalculateTotalResistance();
    const float rk = R(Nth(k));
    if (k <= 2) return {0, (r12 * i) / rk, 0};
    if (k <= 4) return {0, (r34 * i) / rk, 0};
    // R5 is in series with both pairs, so no division of the current is needed.
    return {0, i, 0};
}

void Circuit5::MoveWireToResistor1() {
    Measure(Across(resistor1.get(), resOneCImage, mHandels_Res1), CalculateResistance(1));
}
void Circuit5::MoveWireToResistor2() {
    Measure(Across(resistor2.get(), resTwoCImage, mHandels_Res2), CalculateResistance(2));
}
void Circuit5::MoveWireToResistor3() {
    Measure(Across(resistor3.get(), resThreeImage, mHandels_Res3), CalculateResistance(3));
}
void Circuit5::MoveWireToResistor4() {
    Measure(Across(resistor4.get(), resFourCImage, mHandels_Res4), CalculateResistance(4));
}
void Circuit5::MoveWireToResistor5() {
    Measure(Across(resistor5.get(), resFiveCImage, mHandels_Res5), CalculateResistance(5));
}
void Circuit5::MoveWireToResistor12() {
    // A pair has two circles but a single handle is passed, the one whose name ends in _1. The R3
    // and R4 pair follows the same pattern.
    Measure(AtPair(resSixCImage, resSixCImage_1, mHandels_Res6_1), CalculateResistance12());
}
void Circuit5::MoveWireToResistor34() {
    Measure(AtPair(resSevenCImage, resSevenCImage_1, mHandels_Res7_1), CalculateResistance34());
}
void Circuit5::MoveWireToBattery() {
    Measure(AtBattery(battryCImage, mHandels_Batt), CalculateBatteryResistance());
}
void Circuit5::MoveWireToR1CurrentPoint() {
    // There is no battery current point in this circuit, so the unnumbered wire circle and handle
    // belong to R1, and the numbered ones run one behind the resistor: R2 uses Wire1 and R5 uses
    // Wire4.
    Measure(Through(resistor1CurrentPoint.get(), wireCImage, mHandels_Wire),
            CalculateCurrentAcrossResistor(1));
}
void Circuit5::MoveWireToR2CurrentPoint() {
    Measure(Through(resistor2CurrentPoint.get(), wireOneCImage, mHandels_Wire1),
            CalculateCurrentAcrossResistor(2));
}
void Circuit5::MoveWireToR3CurrentPoint() {
    Measure(Through(resistor3CurrentPoint.get(), wireTwoCImage, mHandels_Wire2),
            CalculateCurrentAcrossResistor(3));
}
void Circuit5::MoveWireToR4CurrentPoint() {
    Measure(Through(resistor4CurrentPoint.get(), wireThreeCImage, mHandels_Wire3),
            CalculateCurrentAcrossResistor(4));
}
void Circuit5::MoveWireToR5CurrentPoint() {
    Measure(Through(resistor5CurrentPoint.get(), wireFourCImage, mHandels_Wire4),
            CalculateCurrentAcrossResistor(5));
}

bool Circuit5::ValidateCircuit(float enteredVoutValue) {
    const float i = CalculateTotalResistance();
    const float expected = R(resistor5.get()) * i;
    // The answer is written before the R5 step, which is skipped below when R5 is missing or
    // destroyed, so the written values do not depend on that step.
    WriteAnswer(expected, i);
    if (resistor5 && !resistor5->isDestroyed) MoveWireToResistor5();
    // Compares with the local value, so the verdict is the same whether or not the R5 step ran.
    ShowVerdict(AnswerMatches(enteredVoutValue, expected));
    return true;
}

void Circuit5::ValidateSimplification(float) {
    engine::Log::Warning("Circuit5: the simplification check is not implemented");
}

}  // namespace PotentialDivider
