/*
 * Solves three parallel branches and supplies readings for their resistors, the R2 and R3 pair,
 * the battery and the current points. CalculateTotalResistance stores the pair and total
 * resistances and returns the branch resistances, from which the reading methods derive currents
 * by dividing the voltage by a branch. Measuring the R3 current also starts a delayed step that
 * shows the wire at R6's current point. ValidateCircuit writes and measures the R6 current before
 * judging the answer.
 */
#include "experiments/physics/potential_divider/Circuit6.h"

#include "engine/core/Log.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/number/NumberFormat.h"
#include "experiments/physics/potential_divider/AppManager.h"
#include "experiments/physics/potential_divider/CircuitParts.h"

namespace PotentialDivider {

Circuit::Parts Circuit6::Collect() const {
    Parts p;
    p.battery = battery.get();
    p.resistors = {resistor1.get(), resistor2.get(), resistor3.get(),
                   resistor4.get(), resistor5.get(), resistor6.get()};
    // Only R2 and R3 form a pair with a combined resistor. R4 and R5 are in series and share one
    // current point, r4_5CurrentPoint.
    p.pairs = {{resistor23.get(), resistor2.get(), resistor3.get()}};
    p.currentPoints = {batteryCurrentPoint.get(), r1CurrentPoint.get(),   r2CurrentPoint.get(),
                       r3CurrentPoint.get(),      r4_5CurrentPoint.get(), r6CurrentPoint.get()};
    p.circles = {resOneCImage.get(),    resTwoCImage.get(),   resThreeImage.get(),  resFourCImage.get(),
                 resFiveCImage.get(),   resSixCImage.get(),   resSevenCImage.get(), resSevenCImage_1.get(),
                 battryCImage.get(),    wireCImage.get(),     wireOneCImage.get(),  wireTwoCImage.get(),
                 wireThreeCImage.get(), wireFourCImage.get(), wireFiveCImage.get()};
    p.handles = {mHandels_Wire.get(),  mHandels_Wire1.get(), mHandels_Wire2.get(), mHandels_Wire3.get(),
                 mHandels_Wire4.get(), mHandels_Wire5.get(), mHandels_Batt.get(),  mHandels_Res1.get(),
                 mHandels_Res2.get(),  mHandels_Res3.get(),  mHandels_Res4.get(),  mHandels_Res5.get(),
                 mHandels_Res6.get(),  mHandels_Res7.get(),  mHandels_Res7_1.get()};
    return p;
}

// Takes a 1-based number; anything outside 1 to 6 gives a null pointer.
Resistor* Circuit6::Nth(int k) const {
    const Resistor* all[] = {resistor1.get(), resistor2.get(), resistor3.get(),
                             resistor4.get(), resistor5.get(), resistor6.get()};
    return k >= 1 && k <= 6 ? const_cast<Resistor*>(all[k - 1]) : nullptr;
}

void Circuit6::EnableClickBelowResistor() {
    engine::Log::Info("Circuit6: measuring buttons shown");
    Circuit::EnableClickBelowResistor();
}

// In the result, a is R1 plus the pair and b is R4 plus R5. With six resistors of 10, r23 is 5, a
// is 15, b is 20 and the total is 3000 / 650, about 4.62.
Circuit6Values Circuit6::CalculateTotalResistance() {
    Circuit6Values c = SolveCircuit6(R(resistor1.get()), R(resistor2.get()), R(resistor3.get()),
                                     R(resistor4.get()), R(resistor5.get()), R(resistor6.get()));
    r23 = c.r23;
    totalResistance = c.total;
    // Keeps the combined resistor object in step with r23, when one is set.
    if (resistor23) resistor23->resistance = r23;
    engine::Log::Info("Circuit6: total resistance " + kit::FormatGeneral(totalResistance));
    return c;
}

Readings Circuit6::CalculateResistance(int k) {
    // Refreshes r23 as well as returning the branches, so it has to run before the pair's voltage
    // is worked out below.
    const Circuit6Values c = CalculateTotalResistance();
    const float rk = R(Nth(k)), v = V();
    // R1 carries the current of its whole branch, v / a. At 9 V with resistors of 10 that is 0.6
    // A, so R1 shows 6 V.
    if (k == 1) return {rk * (v / c.a), 0, rk};
    // R2 and R3 share the voltage left over from R1: 5 * 0.6 = 3 V, which with R1's 6 V makes up
    // the 9 V of the branch.
    if (k <= 3) return {r23 * (v / c.a), 0, rk};
    // R4 and R5 carry the same current v / b, so each takes a part of the voltage in proportion to
    // its own resistance.
    if (k <= 5) return {rk * (v / c.b), 0, rk};
    // R6 is alone in its branch, so its voltage works out as the full battery voltage, apart from
    // float rounding.
    return {rk * (v / rk), 0, rk};
}

Readings Circuit6::CalculateResistance23() {
    const Circuit6Values c = CalculateTotalResistance();
    return {r23 * (V() / c.a), V() / c.a, r23};
}

Readings Circuit6::CalculateBatteryResistance() const { return BatteryStep(); }

// The current from all branches together. At 9 V with resistors of 10 it is about 1.95 A, the sum
// of 0.6, 0.45 and 0.9.
Readings Circuit6::CalculateCurrentAcrossBattery() {
    const Circuit6Values c = CalculateTotalResistance();
    return {0, V() / c.total, 0};
}

Readings Circuit6::CalculateCurrentAcrossR1() {
    const Circuit6Values c = CalculateTotalResistance();
    return {0, V() / c.a, 0};
}

// Holds only for k = 2 or 3, because it divides the pair's voltage by the chosen resistor: 3 V /
// 10 = 0.3 A, half of the branch's 0.6 A when the two are equal.
Readings Circuit6::CalculateCurrentAcrossR(int k) {
    const Circuit6Values c = CalculateTotalResistance();
    return {0, (r23 * (V() / c.a)) / R(Nth(k)), 0};
}

Readings Circuit6::CalculateCurrentAcrossR4_5() {
    const Circuit6Values c = CalculateTotalResistance();
    return {0, V() / c.b, 0};
}

Readings Circuit6::CalculateCurrentAcrossR6() {
    // The result is not needed for R6, whose current depends only on the voltage and its own
    // resistance. The call still refreshes r23, the stored total and the combined resistor, as the
    // other readings do.
    CalculateTotalResistance();
    return {0, V() / R(resistor6.get()), 0};
}

void Circuit6::MoveWireToResistor1() {
    Measure(Across(resistor1.get(), resOneCImage, mHandels_Res1), CalculateResistance(1));
}
void Circuit6::MoveWireToResistor2() {
    Measure(Across(resistor2.get(), resTwoCImage, mHandels_Res2), CalculateResistance(2));
}
void Circuit6::MoveWireToResistor3() {
    Measure(Across(resistor3.get(), resThreeImage, mHandels_Res3), CalculateResistance(3));
}
void Circuit6::MoveWireToResistor4() {
    Measure(Across(resistor4.get(), resFourCImage, mHandels_Res4), CalculateResistance(4));
}
void Circuit6::MoveWireToResistor5() {
    Measure(Across(resistor5.get(), resFiveCImage, mHandels_Res5), CalculateResistance(5));
}
void Circuit6::MoveWireToResistor6() {
    Measure(Across(resistor6.get(), resSixCImage, mHandels_Res6), CalculateResistance(6));
}
void Circuit6::MoveWireToResistor23() {
    Measure(AtPair(resSevenCImage, resSevenCImage_1, mHandels_Res7_1), CalculateResistance23());
}
void Circuit6::MoveWireToBattery() {
    Measure(AtBattery(battryCImage, mHandels_Batt), CalculateBatteryResistance());
}
void Circuit6::MoveWireToBatteryCurrentPoint() {
    Measure(Through(batteryCurrentPoint.get(), wireCImage, mHandels_Wire), CalculateCurrentAcrossBattery());
}
void Circuit6::MoveWireToR1CurrentPoint() {
    Measure(Through(r1CurrentPoint.get(), wireOneCImage, mHandels_Wire1), CalculateCurrentAcrossR1());
}
void Circuit6::MoveWireToR2CurrentPoint() {
    Measure(Through(r2CurrentPoint.get(), wireTwoCImage, mHandels_Wire2), CalculateCurrentAcrossR(2));
}
void Circuit6::MoveWireToR3CurrentPoint() {
    Measure(Through(r3CurrentPoint.get(), wireThreeCImage, mHandels_Wire3), CalculateCurrentAcrossR(3));
    // The coroutine waits on its own, so this method returns without waiting for R6's wire to be
    // shown.
    StartCoroutine(EnableProbsLater());
}
void Circuit6::MoveWireToR4_5CurrentPoint() {
    Measure(Through(r4_5CurrentPoint.get(), wireFourCImage, mHandels_Wire4), CalculateCurrentAcrossR4_5());
}
void Circuit6::MoveWireToR6CurrentPoint() {
    Measure(Through(r6CurrentPoint.get(), wireFiveCImage, mHandels_Wire5), CalculateCurrentAcrossR6());
}

void Circuit6::EnableProbs() {
    // Checked when the delay is over, so a missing R6 current point makes this do nothing.
    if (r6CurrentPoint) kit::Show(r6CurrentPoint->wire, true);
}

engine::Routine Circuit6::EnableProbsLater() {
    co_await engine::WaitForSeconds(1.6f);
    EnableProbs();
}

// The R6 current is calculated twice, once for Write and once inside the measuring step. The
// verdict comes last and reads AppManager::batteryCurrent instead of a local value. At 9 V with R6
// at 10 the current is 0.9 A.
bool Circuit6::ValidateCircuit(float enteredVoutValue) {
    Write(CalculateCurrentAcrossR6());
    MoveWireToR6CurrentPoint();
    ShowVerdict(AnswerMatches(enteredVoutValue, AppManager::batteryCurrent));
    return true;
}

void Circuit6::ValidateSimplification(float) {
    engine::Log::Warning("Circuit6: the simplification check is not implemented");
}

}  // namespace PotentialDivider
