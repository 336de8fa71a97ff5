/*
 * Works out the readings of two resistors in series and turns each measuring action into a call to
 * the shared Measure. Resistances come through R(), so a destroyed resistor drops out of the
 * total. Some actions also report to the guidance steps and the guided tour, and the answer check
 * reuses the second resistor's measurement to show its result.
 */
#include "experiments/physics/potential_divider/Circuit1.h"

#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/potential_divider/AppManager.h"
#include "experiments/physics/potential_divider/CircuitParts.h"
#include "experiments/physics/potential_divider/InstructionDataScriptPotentialDivider.h"

namespace PotentialDivider {

Circuit::Parts Circuit1::Collect() const {
    Parts p;
    p.battery = battery.get();
    p.resistors = {resistor1.get(), resistor2.get()};
    p.currentPoints = {currentPoint1.get()};
    p.circles = {resOneCImage.get(), resTwoCImage.get(), battryCImage.get(), wireCImage.get()};
    p.handles = {mHandels_Wire.get(), mHandels_Batt.get(), mHandels_Res1.get(), mHandels_Res2.get()};
    return p;
}

// Marks left from an earlier measurement are cleared before the buttons appear, so the top view
// opens with no point highlighted.
void Circuit1::EnableClickBelowResistor() {
    OriginalWhiteCircleBColor();
    Circuit::EnableClickBelowResistor();
}

float Circuit1::S() const { return R(resistor1.get()) + R(resistor2.get()); }

Readings Circuit1::CalculateResistance1() const { return SeriesAcross(R(resistor1.get()), S(), V()); }
Readings Circuit1::CalculateResistance2() const { return SeriesAcross(R(resistor2.get()), S(), V()); }
Readings Circuit1::CalculateBatteryResistance() const { return BatteryStep(); }
Readings Circuit1::CalculateCurrentAcrossCircuit() const { return SeriesCurrent(V(), S()); }
// The second resistor's share of the battery voltage: 100 and 200 across 9 V give 200 / 300 * 9 =
// 6 V.
float Circuit1::CalculateVoltageOut() const { return R(resistor2.get()) / S() * V(); }

void Circuit1::MoveWireToResistor1() {
    Measure(Across(resistor1.get(), resOneCImage, mHandels_Res1), CalculateResistance1());
    kit::ReportStep(kMeasureResistor);
    // Told only after Measure has run, so the tour moves on with the reading already stored.
    // Guided() may give null, and then nothing is told.
    if (auto* tour = InstructionDataScriptPotentialDivider::Guided()) tour->FirstResistorMeasured();
}

void Circuit1::MoveWireToResistor2() {
    Measure(Across(resistor2.get(), resTwoCImage, mHandels_Res2), CalculateResistance2());
    kit::ReportStep(kMeasureResistor);
}

void Circuit1::MoveWireToBattery() {
    Measure(AtBattery(battryCImage, mHandels_Batt), CalculateBatteryResistance());
}

void Circuit1::MoveWireToCurrentPoint() {
    Measure(Through(currentPoint1.get(), wireCImage, mHandels_Wire), CalculateCurrentAcrossCircuit());
    if (auto* tour = InstructionDataScriptPotentialDivider::Guided()) tour->CircuitCurrentMeasured();
}

// Stores the expected answer, then measures the second resistor if it is intact. That measurement
// overwrites the stored readings, resets the highlights and reports a guidance step, so the meter
// text must be set after it. The verdict compares with the local value, not with the shared
// reading.
bool Circuit1::ValidateCircuit(float enteredVoutValue) {
    const float expected = CalculateVoltageOut();
    WriteAnswer(expected, V() / S());
    if (resistor2 && !resistor2->isDestroyed) {
        MoveWireToResistor2();
        ShowAnswerOnMeter(AppManager::voltageOut);
    }
    ShowVerdict(AnswerMatches(enteredVoutValue, expected));
    return true;
}

}  // namespace PotentialDivider
