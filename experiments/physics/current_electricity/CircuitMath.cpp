/*
 * Holds the arithmetic of the electricity benches: the wire's circuit, the polarity and diagram
 * choices, answer comparison, the metre bridge and number texts. The functions keep no state and
 * take plain values. Resistivities pass between them in units of 1e-8 ohm metre, so a factor of
 * 1e8 or 1e4 marks a change of units.
 */
#include "experiments/physics/current_electricity/CircuitMath.h"

#include <cmath>
#include <cstdio>

#include "experiments/kit/number/Decimal.h"
#include "experiments/kit/number/NumberFormat.h"

namespace CurrentElectricity {

namespace {
struct Material {
    const char* name;
    float rhoE8;
};
// In the order the bench compares them.
constexpr Material kMaterials[] = {{"Copper", 1.7f},    {"Gold", 2.4f}, {"Silver", 1.6f},
                                   {"Aluminium", 2.8f}, {"Iron", 9.7f}, {"Tungsten", 5.6f}};
}  // namespace

std::optional<float> Resistivity(std::string_view material) {
    for (const auto& m : kMaterials)
        if (material == m.name) return m.rhoE8;
    return std::nullopt;
}

// Undoes the step in SolveWire that gives R, so for copper it returns about 1.7 again.
float WireCircuit::ResistivityFromR() const { return length > 0 ? R * area / length * 1e8f : 0.f; }

WireCircuit SolveWire(std::string_view material, float lengthSlider, float diameterSlider, float rheostat,
                      float supplySlider) {
    WireCircuit c;
    c.rhoE8 = Resistivity(material).value_or(0.f);
    c.length = lengthSlider;
    c.radius = diameterSlider * 0.25f / 1000.f;
    c.area = c.radius * (c.radius * 3.14f);
    float rho = static_cast<float>(static_cast<double>(c.rhoE8) * 1e-8);
    // A zero area would give an unbounded resistance: the wire then carries nothing.
    c.R = c.area > 0 ? c.length / c.area * rho : 0.f;
    // The added 1 keeps the divisor above zero when the rheostat and R are both 0.
    c.I = supplySlider * 4.f / (rheostat + 1.f + c.R);
    c.V = c.I * c.R;
    return c;
}

Piece PieceNamed(std::string_view n) {
    if (n.find("Battery") != std::string_view::npos) return Piece::Battery;
    if (n.find("Ammeter") != std::string_view::npos) return Piece::Ammeter;
    if (n.find("Voltmeter") != std::string_view::npos) return Piece::Voltmeter;
    return Piece::Other;
}

// With the battery on C all three flags must agree. With another piece there, its flag must equal
// the battery's and the third must differ: true, flag1 false, flag2 true is correct. The key state
// follows the battery's flag whether or not the verdict is correct.
KeyVerdict CheckPolarity(Piece onC, bool flagOnC, bool flag1, bool flag2) {
    KeyVerdict v;
    if (onC == Piece::Battery) {
        v.correct = flagOnC == flag1 && flag1 == flag2;
        v.keyState = flagOnC ? "plug key 1_R" : "plug kye 0";
    } else {
        // flag2 is the battery's, flag1 the remaining piece's.
        v.correct = flag2 == flagOnC && flag2 != flag1;
        v.keyState = flag2 ? "plug kye 0" : "plug key 1_R";
    }
    return v;
}

// Each piece on C owns two diagrams, and anything but the tested piece on A takes the second:
// battery on C with Other on A gives 1.
int ChooseDiagram(Piece onC, Piece onA) {
    switch (onC) {
        case Piece::Battery:
            return onA == Piece::Voltmeter ? 0 : 1;
        case Piece::Ammeter:
            return onA == Piece::Voltmeter ? 2 : 3;
        case Piece::Voltmeter:
            return onA == Piece::Ammeter ? 4 : 5;
        case Piece::Other:
            break;
    }
    return 0;
}

// Compares in decimal, so binary rounding does not decide a borderline answer; a difference equal
// to the tolerance passes. `tolerance` must be valid decimal text. A value with no decimal form
// never matches.
bool WithinAsDecimals(float a, float b, const char* tolerance) {
    auto x = kit::Decimal::FromFloat(a), y = kit::Decimal::FromFloat(b);
    if (!x || !y) return false;
    auto d = kit::Decimal::Subtract(*x, *y);
    if (!d) return false;
    return (d->negative() ? -*d : *d) <= *kit::Decimal::Parse(tolerance);
}

bool ReadingMatches(float entered, float computed) { return WithinAsDecimals(entered, computed, "0.0005"); }

// Zero at the balance point: left 2 and right 3 balance at l = 40, since 2 - 40 * 5 / 100 = 0.
// Below that length the result is positive, above it negative.
float BridgeDeflection(float left, float right, float l) { return left - l * (left + right) / 100.f; }

std::optional<float> BridgeResistance(float R, float l, bool wireInLeftGap) {
    // Either end of the wire would make one of the divisors zero; the negated test also turns away
    // NaN.
    if (!(l > 0 && l < 100)) return std::nullopt;
    // With R = 3 and l = 40, a wire in the left gap has 3 * 40 / 60 = 2 ohms, in the right gap
    // 4.5.
    return wireInLeftGap ? R * l / (100.f - l) : R * (100.f - l) / l;
}

float Combined(float X, int n, bool series) {
    if (n < 2) return X;
    return series ? X * static_cast<float>(n) : X / static_cast<float>(n);
}

float WireResistivityE8(float ohms, float diameterMm, float lengthCm) {
    if (!(lengthCm > 0)) return 0.f;
    // Ohm mm² per cm is 1e-4 ohm metre, hence 1e4 in units of 1e-8. For 2 ohms, 0.4 mm and 50 cm
    // this gives about 50.3.
    return ohms * 3.14159265f * diameterMm * diameterMm / (4.f * lengthCm) * 1e4f;
}

// The same relation solved for length, so the factor is again 1e4. A resistivity of 0 or less
// gives 0.
float WireLengthCm(float ohms, float diameterMm, float rhoE8) {
    if (!(rhoE8 > 0)) return 0.f;
    return ohms * 3.14159265f * diameterMm * diameterMm / (4.f * rhoE8) * 1e4f;
}

std::string General(float value) { return kit::FormatGeneral(value); }

std::string Reading(float value, const char* unit) {
    char b[48];
    // snprintf cuts text that would overrun the buffer and still ends it properly; 1.23456 with
    // "V" reads "1.235 V".
    std::snprintf(b, sizeof b, "%.3f %s", static_cast<double>(value), unit);
    return b;
}

}  // namespace CurrentElectricity
