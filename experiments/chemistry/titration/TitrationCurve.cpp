/*
 * Computes the pH, indicator colour and end point of a titration from the arguments alone; no
 * state is kept, so calls may come in any order. PH turns millilitres and mol/L into moles,
 * chooses a formula by which side is in excess, and leaves surplus strong acid or base to
 * StrongExcess. The pH it returns is what IndicatorColour and HasChanged take, and the volume from
 * EquivalenceMl is what Judge measures a stop against.
 */
#include "experiments/chemistry/titration/TitrationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NumberText.h"

namespace Titration {

namespace {
// The pH of water with an excess of strong acid (d > 0, mol/L) or strong base (d < 0): both
// ions of water counted, so the curve passes 7 smoothly.
float StrongExcess(double d) {
    // The positive root of h * h - d * h - Kw = 0. Double precision matters for d < 0: at d =
    // -0.05 the root is about 2e-13 (pH 12.7), a difference float would round to zero, leaving
    // log10(0).
    const double h = (d + std::sqrt(d * d + 4.0 * kKw)) / 2.0;
    return static_cast<float>(-std::log10(h));
}
}  // namespace

// 10 ml of 0.12 M acid against 0.1 M base gives 12 ml; AcidMolarityFrom runs the same relation
// backwards.
float EquivalenceMl(const Pair& p, float acidMl) {
    return p.baseMolarity > 0 ? acidMl * p.acidMolarity / p.baseMolarity : 0;
}

float AcidMolarityFrom(const Pair& p, float acidMl, float baseMl) {
    return acidMl > 0 ? p.baseMolarity * baseMl / acidMl : 0;
}

float PH(const Pair& p, float acidMl, float baseMl) {
    baseMl = std::max(baseMl, 0.f);
    const double volume = (acidMl + baseMl) / 1000.0;  // litres
    if (volume <= 0) return 7;
    const double acid = p.acidMolarity * acidMl / 1000.0;  // moles
    const double base = p.baseMolarity * baseMl / 1000.0;
    if (!p.weakAcid && !p.weakBase) return StrongExcess((acid - base) / volume);
    if (p.weakAcid) {
        // Ethanoic acid against sodium hydroxide.
        const double ka = kKa;
        // With no base the ratio in the buffer formula below would be log10(0), so the acid's own
        // dissociation is solved instead: 0.1 M gives pH 2.88.
        if (base <= 0) {
            const double c = acid / volume;
            return static_cast<float>(-std::log10((-ka + std::sqrt(ka * ka + 4 * ka * c)) / 2));
        }
        // At half neutralisation the ratio is 1 and the pH equals pKa, 4.74.
        if (base < acid) return static_cast<float>(-std::log10(ka) + std::log10(base / (acid - base)));
        if (base > acid) return StrongExcess(-(base - acid) / volume);
        // Reached only when the moles are exactly equal, where both neighbouring formulas fail to
        // describe the salt: 10 ml against 10 ml at 0.1 M leaves 0.05 M and pH 8.72.
        const double salt = acid / volume;  // the ethanoate ion takes water's proton
        return static_cast<float>(14 + std::log10(std::sqrt(kKw / ka * salt)));
    }
    // Hydrochloric acid against ammonia.
    const double kb = kKb;
    if (base < acid) return StrongExcess((acid - base) / volume);
    // The buffer formula gives pOH, hence the 14 minus: 20 ml of base on 10 ml of acid, both 0.1
    // M, gives 14 - 4.74 = 9.26.
    if (base > acid) return static_cast<float>(14 - (-std::log10(kb) + std::log10(acid / (base - acid))));
    const double salt = acid / volume;  // the ammonium ion gives its proton to water
    return static_cast<float>(-std::log10(std::sqrt(kKw / kb * salt)));
}

engine::Color IndicatorColour(Indicator indicator, float ph) {
    auto blend = [](engine::Color a, engine::Color b, float t) {
        t = std::clamp(t, 0.f, 1.f);
        return engine::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    };
    if (indicator == Indicator::Phenolphthalein) {
        const engine::Color clear{1, 1, 1, 0.5f}, pink{1, 0, 0.84f, 0.6f};
        return ph < 8.2f ? clear : blend(clear, pink, (ph - 8.2f) / 1.8f);
    }
    const engine::Color red{0.9f, 0.1f, 0.1f, 0.7f}, orange{1, 0.5f, 0.1f, 0.7f}, yellow{1, 0.9f, 0.15f, 0.7f};
    if (ph < 3.1f) return red;
    if (ph >= 4.4f) return yellow;
    // Each half of the range is stretched to a full blend, so pH 3.75 (t = 0.5) is pure orange.
    const float t = (ph - 3.1f) / 1.3f;
    return t < 0.5f ? blend(red, orange, t * 2) : blend(orange, yellow, (t - 0.5f) * 2);
}

// The thresholds come to pH 8.38 and 3.23. They repeat the ranges in IndicatorColour, so the two
// must be changed together.
bool HasChanged(Indicator indicator, float ph) {
    return indicator == Indicator::Phenolphthalein ? ph >= 8.2f + 0.1f * 1.8f : ph >= 3.1f + 0.1f * 1.3f;
}

// Both limits count as the end point: with 10 ml and a tolerance of 0.5, stops at 9.5 and 10.5 are
// AtEndPoint.
Stop Judge(float baseMl, float equivalenceMl, float tolerance) {
    if (baseMl < equivalenceMl - tolerance) return Stop::Before;
    if (baseMl > equivalenceMl + tolerance) return Stop::Past;
    return Stop::AtEndPoint;
}

std::string Reading(float value) { return engine::FormatFixed(value, 1); }

}  // namespace Titration
