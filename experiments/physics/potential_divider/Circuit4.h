/*
 * Declares the three-branch parallel circuit: references to its parts, markers and handles, the
 * measuring steps, and the calculations behind them. Update runs the short-circuit check with
 * state stored here, while the calculations are const and leave the circuit unchanged.
 */
#pragma once
// Circuit 4: R1, R2 and R3 in parallel across the battery; the question is the current through R3.
// Replacing a resistor by a wire shorts the battery (it explodes once).
#include "experiments/physics/potential_divider/Circuit.h"

namespace PotentialDivider {

class Circuit4 : public Lab::Thin<Circuit4, Circuit, "Circuit4"> {
  public:
    engine::Ref<Battery> battery;
    engine::Ref<Resistor> resistor1, resistor2, resistor3;
    engine::Ref<CurrentPoint> batteryCurrentPoint, resistor1CurrentPoint, resistor2CurrentPoint,
        resistor3CurrentPoint;
    engine::Ref<engine::GameObject> resOneCImage, resTwoCImage, resThreeImage, battryCImage, wireCImage,
        wireOneCImage, wireTwoCImage, wireThreeCImage;
    // Kept as a member, together with checkStatus, because the check runs again on each Update and
    // needs its state to last between frames.
    bool isCheckedForShortCircuit = false;
    engine::Ref<engine::GameObject> mHandels_Wire, mHandels_Wire1, mHandels_Wire2, mHandels_Wire3,
        mHandels_Batt, mHandels_Res1, mHandels_Res2, mHandels_Res3;
    engine::Coroutine checkStatus;

    void Update() override { CheckShortCircuit(isCheckedForShortCircuit, checkStatus); }
    bool ValidateCircuit(float enteredVoutValue) override;
    std::string Question() const override { return "What is I<sub>3</sub>Out?"; }

    void MoveWireToResistor1();
    void MoveWireToResistor2();
    void MoveWireToResistor3();
    void MoveWireToBattery();
    void MoveWireToBatteryCurrentPoint();
    void MoveWireToR1CurrentPoint();
    void MoveWireToR2CurrentPoint();
    void MoveWireToR3CurrentPoint();
    // The per-resistor results are optional because they depend on a decimal division that can
    // fail. The two battery readings below use no such division and always return a value.
    std::optional<Readings> CalculateResistance1() const;
    std::optional<Readings> CalculateResistance2() const;
    std::optional<Readings> CalculateResistance3() const;
    Readings CalculateBatteryResistance() const;
    Readings CalculateCurrentAcrossBattery() const;
    std::optional<Readings> CalculateCurrentAcrossResistor1() const;
    std::optional<Readings> CalculateCurrentAcrossResistor2() const;
    std::optional<Readings> CalculateCurrentAcrossResistor3() const;
    // A zero divisor gives 0, not an empty result. Empty means that an operand could not be
    // converted to decimal or that the division itself failed.
    static std::optional<float> SafeDivision(float a, float b) { return DecimalCurrent(a, b); }

  protected:
    Parts Collect() const override;

  private:
    float P() const;
    // Current through one of the parallel resistors, or none if the total current cannot be
    // computed.
    std::optional<float> Branch(const Resistor* r) const;
};

}  // namespace PotentialDivider
