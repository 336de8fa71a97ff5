/*
 * Applies the series rules to three resistors: one shared total feeds the voltage, current and
 * answer calculations, and each measuring action hands its result to the base class's Measure. The
 * answer check ends by measuring the third resistor, so the bench shows the point the question is
 * about.
 */
#include "experiments/physics/potential_divider/Circuit2.h"

#include "experiments/physics/potential_divider/AppManager.h"
#include "experiments/physics/potential_divider/CircuitParts.h"

namespace PotentialDivider {

Circuit::Parts Circuit2::Collect() const {
    Parts p;
    p.battery = battery.get();
    // The order matters: CompleteAnimation takes k = 3 to mean the third entry.
    p.resistors = {resistor1.get(), resistor2.get(), resistor3.get()};
    p.currentPoints = {currentPoint1.get()};
    p.circles = {resOneCImage.get(), resTwoCImage.get(), resThreeImage.get(), battryCImage.get(),
                 wireCImage.get()};
    p.handles = {mHandels_Wire.get(), mHandels_Batt.get(), mHandels_Res1.get(), mHandels_Res2.get(),
                 mHandels_Res3.get()};
    return p;
}

// With 100, 200 and 300 and the second one destroyed, the total is 100 + 0 + 300 = 400.
float Circuit2::S() const { return (R(resistor1.get()) + R(resistor2.get())) + R(resistor3.get()); }

Readings Circuit2::CalculateResistance1() const { return SeriesAcross(R(resistor1.get()), S(), V()); }
Readings Circuit2::CalculateResistance2() const { return SeriesAcross(R(resistor2.get()), S(), V()); }
Readings Circuit2::CalculateResistance3() const { return SeriesAcross(R(resistor3.get()), S(), V()); }
Readings Circuit2::CalculateBatteryResistance() const { return BatteryStep(); }
Readings Circuit2::CalculateCurrentAcrossCircuit() const { return SeriesCurrent(V(), S()); }
// For 100, 200 and 300 across 12 V this is 300 / 600 * 12 = 6 V.
float Circuit2::CalculateVoltageOut() const { return R(resistor3.get()) / S() * V(); }

void Circuit2::MoveWireToResistor1() {
    Measure(Across(resistor1.get(), resOneCImage, mHandels_Res1), CalculateResistance1());
}
void Circuit2::MoveWireToResistor2() {
    Measure(Across(resistor2.get(), resTwoCImage, mHandels_Res2), CalculateResistance2());
}
void Circuit2::MoveWireToResistor3() {
    Measure(Across(resistor3.get(), resThreeImage, mHandels_Res3), CalculateResistance3());
}
void Circuit2::MoveWireToBattery() {
    Measure(AtBattery(battryCImage, mHandels_Batt), CalculateBatteryResistance());
}
void Circuit2::MoveWireToCurrentPoint() {
    Measure(Through(currentPoint1.get(), wireCImage, mHandels_Wire), CalculateCurrentAcrossCircuit());
}

bool Circuit2::ValidateCircuit(float enteredVoutValue) {
    const float expected = CalculateVoltageOut();
    WriteAnswer(expected, V() / S());
    // A destroyed third resistor has no point to measure, so the bench keeps its current marks.
    // The expected values are already stored and the verdict still follows.
    if (resistor3 && !resistor3->isDestroyed) {
        MoveWireToResistor3();
        ShowAnswerOnMeter(AppManager::voltageOut);
    }
    ShowVerdict(AnswerMatches(enteredVoutValue, expected));
    return true;
}

}  // namespace PotentialDivider
