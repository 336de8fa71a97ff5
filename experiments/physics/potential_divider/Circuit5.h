#pragma once
// Circuit 5: the pair R1 | R2, then the pair R3 | R4, then R5, in series across the battery; the
// question is the voltage across R5.
#include "experiments/physics/potential_divider/Circuit.h"

namespace PotentialDivider {

class Circuit5 : public Lab::Thin<Circuit5, Circuit, "Circuit5"> {
  public:
    engine::Ref<Battery> battery;
    engine::Ref<Resistor> resistor1, resistor2, resistor3, resistor4, resistor5;
    engine::Ref<SimplifiedResistor> resistor12, resistor34;
    engine::Ref<CurrentPoint> resistor1CurrentPoint, resistor2CurrentPoint, resistor3CurrentPoint,
        resistor4CurrentPoint, resistor5CurrentPoint;
    float r12 = 0, r34 = 0;
    engine::Ref<engine::GameObject> resOneCImage, resTwoCImage, resThreeImage, resFourCImage, resFiveCImage,
        resSixCImage, resSixCImage_1, resSevenCImage, resSevenCImage_1, battryCImage, wireCImage,
        wireOneCImage, wireTwoCImage, wireThreeCImage, wireFourCImage;
    engine::Ref<engine::GameObject> mHandels_Wire, mHandels_Wire1, mHandels_Wire2, mHandels_Wire3,
        mHandels_Wire4, mHandels_Batt, mHandels_Res1, mHandels_Res2, mHandels_Res3, mHandels_Res4,
        mHandels_Res5, mHandels_Res6, mHandels_Res6_1, mHandels_Res7, mHandels_Res7_1;

    bool ValidateCircuit(float enteredVoutValue) override;
    void ValidateSimplification(float) override;
    std::string Question() const override { return "What is V<sub>5</sub>out?"; }

    void MoveWireToResistor1();
    void MoveWireToResistor2();
    void MoveWireToResistor3();
    void MoveWireToResistor4();
    void MoveWireToResistor5();
    void MoveWireToResistor12();
    void MoveWireToResistor34();
    void MoveWireToBattery();
    void MoveWireToR1CurrentPoint();
    void MoveWireToR2CurrentPoint();
    void MoveWireToR3CurrentPoint();
    void MoveWireToR4CurrentPoint();
    void MoveWireToR5CurrentPoint();
    // The pairs and the loop current, kept in r12, r34 and the pairs' resistance.
    float CalculateTotalResistance();
    float CalculateVoltageOut();
    Readings CalculateResistance(int k);  // across resistor k (1..5)
    Readings CalculateResistance12();
    Readings CalculateResistance34();
    Readings CalculateBatteryResistance() const;
    Readings CalculateCurrentAcrossResistor(int k);  // at resistor k's current point

  protected:
    Parts Collect() const override;

  private:
    Resistor* Nth(int k) const;
};

}  // namespace PotentialDivider
