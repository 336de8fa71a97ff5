/*
 * Pairs each measuring action of a two-resistor series circuit with a const calculation, so
 * readings can be computed without touching the bench.
 */
#pragma once
// Circuit 1: R1 and R2 in series across the battery; the question is the voltage across R2.
#include "experiments/physics/potential_divider/Circuit.h"

namespace PotentialDivider {

class Circuit1 : public Lab::Thin<Circuit1, Circuit, "Circuit1"> {
  public:
    engine::Ref<Battery> battery;
    engine::Ref<Resistor> resistor1, resistor2;
    engine::Ref<CurrentPoint> currentPoint1;
    engine::Ref<engine::GameObject> resOneCImage, resTwoCImage, battryCImage, wireCImage;
    engine::Ref<engine::GameObject> mHandels_Wire, mHandels_Batt, mHandels_Res1, mHandels_Res2;

    // Extends the base version by clearing old highlights first.
    void EnableClickBelowResistor() override;
    bool ValidateCircuit(float enteredVoutValue) override;
    std::string Question() const override { return "What is V<sub>2</sub>out?"; }

    void MoveWireToResistor1();
    void MoveWireToResistor2();
    void MoveWireToBattery();
    void MoveWireToCurrentPoint();
    Readings CalculateResistance1() const;
    Readings CalculateResistance2() const;
    Readings CalculateBatteryResistance() const;
    Readings CalculateCurrentAcrossCircuit() const;
    float CalculateVoltageOut() const;

  protected:
    // A new part must also be added here, or the base class will neither show, hide nor reset it.
    Parts Collect() const override;

  private:
    // Total series resistance, with a destroyed resistor counted as 0.
    float S() const;
};

}  // namespace PotentialDivider
