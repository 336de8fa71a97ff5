/*
 * Holds the circuit formulas, the answer check and the text for meter values, as free functions
 * without shared state. The circuit solvers build on Parallel2, while DecimalCurrent and
 * AnswerMatches go through decimal arithmetic and handle failed conversions.
 */
#include "experiments/physics/potential_divider/DividerMath.h"

#include <cmath>

#include "experiments/kit/number/Decimal.h"
#include "experiments/kit/number/NumberFormat.h"

namespace PotentialDivider {

using kit::Decimal;

Readings BatteryReading(float v, float ibat) { return {v, ibat, 0}; }

// The resistor takes its share rk / s of the voltage: 10 of 20 at 9 V gives 4.5.
Readings SeriesAcross(float rk, float s, float v) { return {rk / s * v, 0, rk}; }

Readings SeriesCurrent(float v, float s) { return {0, v / s, 0}; }

float Parallel2(float r1, float r2) { return (r1 * r2) / (r1 + r2); }

// Uses products rather than reciprocals, so one zero resistor among nonzero ones gives 0 without a
// division by zero.
float Parallel3(float r1, float r2, float r3) {
    return ((r1 * r2) * r3) / ((r1 * r2) + ((r2 * r3) + (r1 * r3)));
}

std::optional<float> DecimalCurrent(float v, float p) {
    std::optional<Decimal> dv = Decimal::FromFloat(v), dp = Decimal::FromFloat(p);
    if (!dv || !dp) return std::nullopt;
    // Zero resistance counts as zero current here, while a failed conversion gives no value.
    if (dp->IsZero()) return 0.f;
    std::optional<Decimal> q = Decimal::Divide(*dv, *dp);
    if (!q) return std::nullopt;
    return q->ToFloat();
}

Circuit5Values SolveCircuit5(float v, float r1, float r2, float r3, float r4, float r5) {
    Circuit5Values c;
    c.r12 = Parallel2(r1, r2);
    c.r34 = Parallel2(r3, r4);
    c.current = v / ((c.r12 + c.r34) + r5);
    return c;
}

Circuit6Values SolveCircuit6(float r1, float r2, float r3, float r4, float r5, float r6) {
    Circuit6Values c;
    c.r23 = Parallel2(r2, r3);
    c.a = r1 + c.r23;
    c.b = r4 + r5;
    // The three-branch product formula of Parallel3, applied to a, b and r6.
    c.total = (r6 * (c.a * c.b)) / ((c.a * c.b) + ((c.b * r6) + (c.a * r6)));
    return c;
}

bool AnswerMatches(float entered, float expected) {
    std::optional<Decimal> x = Decimal::FromFloat(entered), e = Decimal::FromFloat(expected);
    if (!x || !e) return false;
    std::optional<Decimal> diff = Decimal::Subtract(*x, *e);
    if (!diff) return false;
    const Decimal half = *Decimal::FromParts(5, 3, false);  // 0.005
    Decimal size = diff->negative() ? -*diff : *diff;
    // The limit is inclusive. For an expected 4.5, an entry of 4.504 passes and 4.51 fails.
    return size <= half;
}

std::string MeterNumber(float value, bool twoDecimals) {
    // NaN and infinity are caught first, so only finite values reach the number formatters.
    if (std::isnan(value)) return "no reading";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return twoDecimals ? kit::FormatNumber(value, "F2") : kit::FormatGeneral(value);
}

}  // namespace PotentialDivider
