/*
 * Adds up the heat, the heat per gram and the heating time over four phases and writes each
 * running total on the matching graph's mark. The Calculate methods pair a slot with an amount
 * from HeatOfPhase or EnergyPerUnitMassOfPhase, and Add does the rounding, storing and marking.
 * Only slot 1 starts a sum afresh, so the slots of a run have to be called in rising order, and a
 * run that starts at slot 3 needs ResetValues first.
 */
#include "experiments/physics/specific_and_latent_heat/Calculations.h"

#include <cmath>

#include "experiments/physics/specific_and_latent_heat/BunsenBurner.h"
#include "experiments/physics/specific_and_latent_heat/SliderHandler.h"
#include "experiments/physics/specific_and_latent_heat/TempVsEPUMGraph.h"
#include "experiments/physics/specific_and_latent_heat/TempVsHeatGraph.h"
#include "experiments/physics/specific_and_latent_heat/TempVsTimeGraph.h"

namespace SpecificAndLatentHeat {

namespace {
// Where each graph's mark stands off its newest point, by slot (1..4).
constexpr float kHeatOffsets[5] = {0, 0, 0, -0.052f, 0};
// In both tables entry 0 is filler, so that the slot number is the index; the time graph's marks
// use kHeatOffsets too.
constexpr float kEnergyOffsets[5] = {0, 0, 0.015f, -0.052f, 0.015f};

bool LowFlame() { return BunsenBurner::instance ? BunsenBurner::instance->LowFlame() : true; }
}  // namespace

float Calculations::RoundTenth(float value) { return std::nearbyint(value * 10.f) * 0.1f; }

float Calculations::Count() const {
    return SliderHandler::instance ? SliderHandler::instance->no_OnSlider : 0.f;
}

// For n = 1 with the default constants the four slots give 4.08, 33.4, 41.8 and 223 kJ; an unknown
// slot gives 0.
float Calculations::HeatOfPhase(int slot, float n) const {
    switch (slot) {
        case 1:
            return n * mass * s_Ice * tempDifference1 / kgValue;
        case 2:
            return n * mass * l_Ice / kgValue;
        case 3:
            // Starting at 20 instead of 0 leaves a rise of 80, so one unit takes 33.44 kJ instead
            // of 41.8.
            return n * mass * s_Water * (tempDifference2 - waterStartTemperature) / kgValue;
        case 4:
            return n * mass * l_Water / kgValue;
    }
    return 0;
}

float Calculations::EnergyPerUnitMassOfPhase(int slot) const {
    switch (slot) {
        case 1:
            return s_Ice * tempDifference1;
        case 2:
            return l_Ice;
        case 3:
            return s_Water * (tempDifference2 - waterStartTemperature);
        case 4:
            return l_Water;
    }
    return 0;
}

// The heat, per-gram and time sums share these four fields, so a field holds the amount of
// whichever calculation ran last for its slot. Slots outside 1 to 3 land in latentHeatOfWater.
float& Calculations::AmountField(int slot) {
    switch (slot) {
        case 1:
            return specificHeatOfIce;
        case 2:
            return latentHeatOfIce;
        case 3:
            return specificHeatOfWater;
        default:
            return latentHeatOfWater;
    }
}

void Calculations::Add(float& sum, int slot, float amount, TemperatureGraph* graph, float markOffset) {
    // The melting's amount is rounded before it is added; the others are added as they are.
    if (slot == 2) amount = RoundTenth(amount);
    AmountField(slot) = amount;
    // The stored total is already rounded, so the next phase builds on the rounded value: 4.08
    // becomes 4.1, then 33.4 brings it to 37.5 and 41.8 to 79.3.
    sum = RoundTenth(slot == 1 ? amount : sum + amount);
    if (graph) graph->PlaceMark(slot, sum, markOffset);
}

void Calculations::CalculateSpecificHeatOfIce() {
    Add(xValueCalculatedHeat, 1, HeatOfPhase(1, Count()), TempVsHeatGraph::instance.get(), kHeatOffsets[1]);
}
void Calculations::CalculateLatentHeatOfIce() {
    Add(xValueCalculatedHeat, 2, HeatOfPhase(2, Count()), TempVsHeatGraph::instance.get(), kHeatOffsets[2]);
}
void Calculations::CalculateSpecificHeatOfWater() {
    Add(xValueCalculatedHeat, 3, HeatOfPhase(3, Count()), TempVsHeatGraph::instance.get(), kHeatOffsets[3]);
}
void Calculations::CalculateLatentHeatOfWater() {
    Add(xValueCalculatedHeat, 4, HeatOfPhase(4, Count()), TempVsHeatGraph::instance.get(), kHeatOffsets[4]);
}
void Calculations::CalculateSpecificHeatOfIce_EPUM() {
    Add(xValueCalculateEPUM, 1, EnergyPerUnitMassOfPhase(1), TempVsEPUMGraph::instance.get(),
        kEnergyOffsets[1]);
}
void Calculations::CalculateLatentHeatOfIce_EPUM() {
    Add(xValueCalculateEPUM, 2, EnergyPerUnitMassOfPhase(2), TempVsEPUMGraph::instance.get(),
        kEnergyOffsets[2]);
}
void Calculations::CalculateSpecificHeatOfWater_EPUM() {
    Add(xValueCalculateEPUM, 3, EnergyPerUnitMassOfPhase(3), TempVsEPUMGraph::instance.get(),
        kEnergyOffsets[3]);
}
void Calculations::CalculateLatentHeatOfWater_EPUM() {
    Add(xValueCalculateEPUM, 4, EnergyPerUnitMassOfPhase(4), TempVsEPUMGraph::instance.get(),
        kEnergyOffsets[4]);
}
// Time is summed and rounded on its own, not taken from the heat total: one unit at the low flame
// gives 0.4 and then 0.4 + 3.3 = 3.7, where 37.5 / 10 would be 3.75.
void Calculations::CalculateTimeSpecificHeatOfIce() {
    Add(xValueCalculateTime, 1, HeatOfPhase(1, Count()) / FlameRate(LowFlame()),
        TempVsTimeGraph::instance.get(), kHeatOffsets[1]);
}
void Calculations::CalculateTimeLatentHeatOfIce() {
    Add(xValueCalculateTime, 2, HeatOfPhase(2, Count()) / FlameRate(LowFlame()),
        TempVsTimeGraph::instance.get(), kHeatOffsets[2]);
}
void Calculations::CalculateTimeSpecificHeatOfWater() {
    Add(xValueCalculateTime, 3, HeatOfPhase(3, Count()) / FlameRate(LowFlame()),
        TempVsTimeGraph::instance.get(), kHeatOffsets[3]);
}
void Calculations::CalculateTimeLatentHeatOfWater() {
    Add(xValueCalculateTime, 4, HeatOfPhase(4, Count()) / FlameRate(LowFlame()),
        TempVsTimeGraph::instance.get(), kHeatOffsets[4]);
}

// The constants and waterStartTemperature keep their values here.
void Calculations::ResetValues() {
    specificHeatOfIce = latentHeatOfIce = specificHeatOfWater = latentHeatOfWater = 0;
    xValueCalculatedHeat = xValueCalculateTime = xValueCalculateEPUM = 0;
}

}  // namespace SpecificAndLatentHeat
