/*
 * Extends the series layout to three resistors, with one measuring action and one calculation for
 * each point.
 */
#pragma once
// Circuit 2: R1, R2 and R3 in series across the battery; the question is the voltage across R3.
#include "experiments/physics/potential_divider/Circuit.h"

namespace PotentialDivider {

class Circuit2 : public Lab::Thin<Circuit2, Circuit, "Circuit2"> {
  public:
    // These references are the source for Collect(), which hands them to the base class as raw
    // pointers on each call.
    engine::Ref<Battery> battery;
    engine::Ref<Resistor> resistor1, resistor2, resistor3;
    engine::Ref<CurrentPoint> currentPoint1;
    engine::Ref<engine::GameObject> resOneCImage, resTwoCImage, resThreeImage, battryCImage, wireCImage;
    engine::Ref<engine::GameObject> mHandels_Wire, mHandels_Batt, mHandels_Res1, mHandels_Res2, mHandels_Res3;

    bool ValidateCircuit(float enteredVoutValue) override;
    std::string Question() const override { return "What is V<sub>3</sub>Out?"; }

    void MoveWireToResistor1();
    void MoveWireToResistor2();
    void MoveWireToResistor3();
    void MoveWireToBattery();
    void MoveWireToCurrentPoint();
    Readings CalculateResistance1() const;
    Readings CalculateResistance2() const;
    Readings CalculateResistance3() const;
    Readings CalculateBatteryResistance() const;
    Readings CalculateCurrentAcrossCircuit() const;
    float CalculateVoltageOut() const;

  protected:
    // Lists every circle and probe, because Measure clears old marks only on what it finds here.
    Parts Collect() const override;

  private:
    // Shared denominator of the voltage and current calculations, recomputed from the resistors on
    // each call so that a replacement counts at once.
    float S() const;
};

}  // namespace PotentialDivider
