#include "experiments/physics/elasticity/StressMath.h"

#include <cmath>
#include <numbers>

namespace Elasticity {

Cell CellOf(float value) { return kit::Decimal::FromFloat(value).value_or(kit::Decimal{}); }

Cell CellOfInt(long long value) { return kit::Decimal::FromInt(value); }

std::string CellText(const Cell& value) { return value.ToString(); }

std::optional<Cell> ParseCell(std::string_view text) { return kit::Decimal::Parse(text); }

std::string MaterialName(int code) {
    switch (code) {
        case 1: return "Stainless Steel";
        case 2: return "Tungsten";
        case 3: return "Aluminium";
        case 4: return "Copper";
        default: return {};
    }
}

float CrossSection(const Wire& w) {
    const float r = w.R * 10.f * 0.5f;
    return r * r * std::numbers::pi_v<float>;
}

float LengthColumn(const Wire& w) { return w.L * 10.f * 0.001f; }

float Extension(const Wire& w, float load) {
    return load / CrossSection(w) * LengthColumn(w) / (w.Y * 1e9f) * 1e11f;
}

std::vector<Cell> CraneRow(const Wire& w, int materialCode, float mass, float load, float deviation) {
    const float ext = Extension(w, load);
    const Cell extCell = CellOf(ext);
    const float stress = load / CrossSection(w);
    // The strain goes through the extension's cell, as the table holds it.
    const auto shifted = kit::Decimal::Multiply(extCell, CellOf(1e-11f));
    const float strain = (shifted ? shifted->ToFloat() : 0.f) / LengthColumn(w) * 1e11f;
    return {CellOfInt(1), CellOfInt(materialCode), CellOf(LengthColumn(w)), CellOf(w.R * 10.f), CellOf(mass),
            extCell, CellOf(stress), CellOf(strain), CellOf(w.Y - deviation)};
}

namespace {
double Load(int kg) {
    static const double g[5] = {0, 9.8, 19.6, 29.4, 39.2};
    return kg >= 1 && kg <= 4 ? g[kg] : 0;
}
Cell Cell15(double v) { return kit::Decimal::FromDouble(v).value_or(kit::Decimal{}); }
}  // namespace

double YoungExtension(const YoungWire& w, int kg) {
    const float len = 0.25f * w.L, rad = 0.2f * w.R;
    const double r = static_cast<double>(rad) * 0.001;
    return (static_cast<double>(len) * Load(kg)) / (1e9 * std::numbers::pi * r * r * w.D) * 1000;
}

double ScaleExtension(const YoungWire& w, int kg) {
    const float len = 0.25f * w.L;
    const double r = static_cast<double>(w.R) * 0.001;
    return (static_cast<double>(len) * Load(kg)) / (1e9 * std::numbers::pi * r * r * w.D) * 1000;
}

float RoundTo(float value, int digits) {
    const float scale = std::pow(10.f, static_cast<float>(digits));
    return std::nearbyint(value * scale) / scale;
}

std::vector<Cell> YoungLoadingRow(const YoungWire& w, int kg) {
    return {CellOfInt(kg), CellOfInt(kg), CellOf(RoundTo(static_cast<float>(YoungExtension(w, kg)), 4)), Cell{}, Cell{},
            Cell{}};
}

std::vector<Cell> YoungFullRow(const YoungWire& w, int kg) {
    const double e = YoungExtension(w, kg);
    const float r4 = RoundTo(static_cast<float>(e), 4);
    const float r4hundredth = RoundTo(static_cast<float>(e / 100), 4);
    const float unloading = kg <= 2 ? RoundTo(static_cast<float>(e - e / 100), 4) : r4 - r4hundredth;
    const float mean = (r4 + (r4 - r4hundredth)) * 0.5f;
    const float len = 0.25f * w.L, rad = 0.2f * w.R;
    const double r = static_cast<double>(rad) * 0.001;
    const double modulus = (static_cast<double>(len) * Load(kg)) / (e * std::numbers::pi * r * r) / 1e6;
    return {CellOfInt(kg), CellOfInt(kg), CellOf(r4), CellOf(unloading), CellOf(mean), Cell15(modulus)};
}

}  // namespace Elasticity

namespace Elasticity {
std::optional<bool> AnswerMatches(std::string_view typed, const Cell& expected) {
    auto value = ParseCell(typed);
    if (!value) return std::nullopt;
    if (*value == expected) return true;
    int significant = 0;
    bool leading = true;
    for (char c : typed) {
        if (c < '0' || c > '9') continue;
        if (c != '0') leading = false;
        if (!leading) ++significant;
    }
    if (significant < 3) return false;
    return expected.Rounded(value->scale()) == *value;
}
}  // namespace Elasticity
