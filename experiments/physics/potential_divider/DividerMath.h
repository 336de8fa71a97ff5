#pragma once
// The readings of the six divider circuits. Every formula keeps the grouping the lab's meter is
// computed with, in single precision, so the expected answer is exactly the number the meter holds.
// The branch currents of the parallel circuits go through the exact decimal type.
#include <optional>
#include <string>

namespace PotentialDivider {

// The three shared readings: the meter shows one of them.
struct Readings {
    float voltageOut = 0;
    float batteryCurrent = 0;
    float resistanceValue = 0;
};

// The battery measured: its voltage and its own current value.
Readings BatteryReading(float v, float ibat);
// Series circuits (S the sum of the resistances, in the circuit's grouping).
Readings SeriesAcross(float rk, float s, float v);  // Rk / S * V across resistor k
Readings SeriesCurrent(float v, float s);           // V / S through the loop
// Two and three resistors in parallel.
float Parallel2(float r1, float r2);
float Parallel3(float r1, float r2, float r3);
// V / P in decimals (V and P taken at seven significant digits): 0 when P is zero, nothing when
// P (or V) is not a number the decimal type holds (an infinite or undefined combination).
std::optional<float> DecimalCurrent(float v, float p);

// Circuit 5: the pairs R12 and R34 and the current I = V / ((R12 + R34) + R5).
struct Circuit5Values {
    float r12, r34, current;
};
Circuit5Values SolveCircuit5(float v, float r1, float r2, float r3, float r4, float r5);
// Circuit 6: R23, the branches A = R1 + R23 and B = R4 + R5, and the total T.
struct Circuit6Values {
    float r23, a, b, total;
};
Circuit6Values SolveCircuit6(float r1, float r2, float r3, float r4, float r5, float r6);

// The answer check: right when the typed value lies within half a unit of the meter's last shown
// digit (0.005) of the expected one, compared in decimals; an expected value that is not a number
// the decimal type holds is never matched.
bool AnswerMatches(float entered, float expected);

// A reading as the meter shows it: the general format ("6.666667"), or two decimals ("0.45");
// an infinite reading reads "Infinity", an undefined one "no reading".
std::string MeterNumber(float value, bool twoDecimals);

}  // namespace PotentialDivider
