#pragma once
// Circuit 6: three branches in parallel across the battery: R1 with the pair R2 | R3, R4 with R5,
// and R6 alone; the question is the current through R6.
#include "experiments/physics/potential_divider/Circuit.h"

namespace PotentialDivider {

class Circuit6 : public Lab::Thin<Circuit6, Circuit, "Circuit6"> {
  public:
    engine::Ref<Battery> battery;
    engine::Ref<Resistor> resistor1, resistor2, resistor3, resistor4, resistor5, resistor6;
    engine::Ref<SimplifiedResistor> resistor23;
    engine::Ref<CurrentPoint> batteryCurrentPoint, r1CurrentPoint, r2CurrentPoint, r3CurrentPoint,
        r4_5CurrentPoint, r6CurrentPoint;
    engine::Ref<engine::GameObject> resOneCImage, resTwoCImage, resThreeImage, resFourCImage, resFiveCImage,
        resSixCImage, resSevenCImage, resSevenCImage_1, battryCImage, wireCImage, wireOneCImage,
        wireTwoCImage, wireThreeCImage, wireFourCImage, wireFiveCImage;
    float r23 = 0, totalResistance = 0;
    engine::Ref<engine::GameObject> mHandels_Wire, mHandels_Wire1, mHandels_Wire2, mHandels_Wire3,
        mHandels_Wire4, mHandels_Wire5, mHandels_Batt, mHandels_Res1, mHandels_Res2, mHandels_Res3,
        mHandels_Res4, mHandels_Res5, mHandels_Res6, mHandels_Res7, mHandels_Res7_1;

    void EnableClickBelowResistor() override;
    bool ValidateCircuit(float enteredVoutValue) override;
    void ValidateSimplification(float) override;
    std::string Question() const override { return "What is I<sub>6</sub>Out?"; }

    void MoveWireToResistor1();
    void MoveWireToResistor2();
    void MoveWireToResistor3();
    void MoveWireToResistor4();
    void MoveWireToResistor5();
    void MoveWireToResistor6();
    void MoveWireToResistor23();
    void MoveWireToBattery();
    void MoveWireToBatteryCurrentPoint();
    void MoveWireToR1CurrentPoint();
    void MoveWireToR2CurrentPoint();
    void MoveWireToR3CurrentPoint();
    void MoveWireToR4_5CurrentPoint();
    void MoveWireToR6CurrentPoint();
    // R23, the two branches and the total, kept in r23, totalResistance and the pair's resistance.
    Circuit6Values CalculateTotalResistance();
    Readings CalculateResistance(int k);  // across resistor k (1..6)
    Readings CalculateResistance23();
    Readings CalculateBatteryResistance() const;
    Readings CalculateCurrentAcrossBattery();
    Readings CalculateCurrentAcrossR1();
    Readings CalculateCurrentAcrossR(int k);  // k = 2 or 3
    Readings CalculateCurrentAcrossR4_5();
    Readings CalculateCurrentAcrossR6();
    // The wire of R6's current point back in place (1.6 s after R3's current is measured).
    void EnableProbs();

  protected:
    Parts Collect() const override;

  private:
    Resistor* Nth(int k) const;
    engine::Routine EnableProbsLater();
};

}  // namespace PotentialDivider
