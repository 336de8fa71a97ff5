#pragma once
// Circuit 3: R1 and R2 in parallel across the battery; the question is the current through R2.
// Replacing a resistor by a wire shorts the battery (it explodes once).
#include "experiments/physics/potential_divider/Circuit.h"

namespace PotentialDivider {

class Circuit3 : public Lab::Thin<Circuit3, Circuit, "Circuit3"> {
  public:
    engine::Ref<Battery> battery;
    engine::Ref<Resistor> resistor1, resistor2;
    engine::Ref<CurrentPoint> batteryCurrentPoint, resistor1CurrentPoint, resistor2CurrentPoint;
    bool isCheckedForShortCircuit = false;
    engine::Ref<engine::GameObject> resOneCImage, resTwoCImage, battryCImage, wireCImage, wireOneCImage,
        wireTwoCImage;
    engine::Ref<engine::GameObject> mHandels_Wire, mHandels_Wire1, mHandels_Wire2, mHandels_Batt,
        mHandels_Res1, mHandels_Res2;
    engine::Coroutine checkStatus;

    void Update() override { CheckShortCircuit(isCheckedForShortCircuit, checkStatus); }
    bool ValidateCircuit(float enteredVoutValue) override;
    std::string Question() const override { return "What is I<sub>2</sub>Out?"; }
    // Its animations end without showing leads again.
    void CompleteAnimation(int) override {}

    void MoveWireToResistor1();
    void MoveWireToResistor2();
    void MoveWireToBattery();
    void MoveWireToBatteryCurrentPoint();
    void MoveWireToResistor1CurrentPoint();
    void MoveWireToResistor2CurrentPoint();
    Readings CalculateResistance1() const;
    Readings CalculateResistance2() const;
    Readings CalculateBatteryResistance() const;
    Readings CalculateCurrentAcrossBattery() const;
    std::optional<Readings> CalculateCurrentAcrossResistor1() const;
    std::optional<Readings> CalculateCurrentAcrossResistor2() const;
    // a / b, zero when b is zero (nothing when either is no decimal number).
    static std::optional<float> SafeDivision(float a, float b) { return DecimalCurrent(a, b); }

  protected:
    Parts Collect() const override;

  private:
    float P() const;
    std::optional<Readings> BranchCurrent(const Resistor* r) const;
};

}  // namespace PotentialDivider
