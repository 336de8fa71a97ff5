#pragma once
// The heat taken by the beaker's contents up to each change of phase, per gram and in all, and the
// heating time it means for the flame: each a running sum rounded to one decimal, written on the
// matching graph's x-axis mark of its slot (1: the ice warmed to 0 °C, 2: melted, 3: the water
// warmed to 100 °C, 4: boiled away).
//
// The water warms from the temperature it starts at: from 0 °C after melting, from 20 °C in the
// water run (80 degrees, not 100).
#include "engine/core/Behaviour.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace SpecificAndLatentHeat {

class TemperatureGraph;

class Calculations : public Lab::Thin<Calculations, engine::Behaviour, "Calculations"> {
  public:
    float mass = 100;  // grams per unit of the chosen count
    float s_Ice = 2.04f, s_Water = 4.18f, l_Ice = 334, l_Water = 2230;
    float tempDifference1 = 20;       // the ice's rise, -20 °C to 0 °C
    float tempDifference2 = 100;      // the water's rise from 0 °C
    float waterStartTemperature = 0;  // where the water's rise starts (20 °C in the water run)
    float kgValue = 1000;
    float specificHeatOfIce = 0, latentHeatOfIce = 0, specificHeatOfWater = 0, latentHeatOfWater = 0;
    float xValueCalculatedHeat = 0, xValueCalculateTime = 0, xValueCalculateEPUM = 0;

    // One decimal, halves to the even tenth (0.85 gives 0.8), in float arithmetic.
    static float RoundTenth(float value);
    // The heat of each phase for n units (kJ), and per gram (J/g).
    float HeatOfPhase(int slot, float n) const;
    float EnergyPerUnitMassOfPhase(int slot) const;
    // The heating time of an amount of heat at the flame: 10 (low flame) or 20 kJ per unit of time.
    static float FlameRate(bool lowFlame) { return lowFlame ? 10.f : 20.f; }

    void CalculateSpecificHeatOfIce();
    void CalculateLatentHeatOfIce();
    void CalculateSpecificHeatOfWater();
    void CalculateLatentHeatOfWater();
    void CalculateSpecificHeatOfIce_EPUM();
    void CalculateLatentHeatOfIce_EPUM();
    void CalculateSpecificHeatOfWater_EPUM();
    void CalculateLatentHeatOfWater_EPUM();
    void CalculateTimeSpecificHeatOfIce();
    void CalculateTimeLatentHeatOfIce();
    void CalculateTimeSpecificHeatOfWater();
    void CalculateTimeLatentHeatOfWater();
    // The seven results back to 0 (the bench's reset).
    void ResetValues();

  private:
    float Count() const;
    // The running sum `sum` with `amount` added (replacing it for slot 1), rounded; the amount kept
    // in its slot's field; the mark of `graph` at `slot` written.
    void Add(float& sum, int slot, float amount, TemperatureGraph* graph, float markOffset);
    float& AmountField(int slot);
};

}  // namespace SpecificAndLatentHeat
