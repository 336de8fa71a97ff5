/*
 * Turns slider values into the rows of the crane and Young's modulus tables, and judges typed
 * answers against a cell. Rounding is part of the results: the crane's strain starts from the
 * already rounded extension cell, and the Young's mean from readings rounded to four decimals.
 * Rows are positional, so a column's index is its meaning to whoever reads it. The functions keep
 * no changing state and can be called in any order.
 */
#include "experiments/physics/elasticity/StressMath.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace Elasticity {

Cell CellOf(float value) {
    char buf[40];
    // Going through decimal text drops the digits a float shows once widened: 0.1f is
    // 0.100000001490116 as a double, prints as 0.1 and comes back as the double nearest 0.1.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return std::strtod(buf, nullptr);
}

std::string CellText(Cell value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    std::string s = buf;
    // %.15g turns to an exponent below 0.0001 and from 1e15 up. 0.00001234 prints as 1.234e-05, is
    // printed again as 0.000012340000000 and is trimmed to 0.00001234.
    if (s.find_first_of("eE") == std::string::npos) return s;
    // Plain digits for the few readings that would print with an exponent.
    std::snprintf(buf, sizeof buf, "%.15f", value);
    s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::optional<Cell> ParseCell(std::string_view text) {
    std::string t(text);
    size_t a = t.find_first_not_of(" \t"), b = t.find_last_not_of(" \t");
    if (a == std::string::npos) return std::nullopt;
    t = t.substr(a, b - a + 1);
    size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    bool digit = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') digit = true;
        else if (t[i] == '.' && !point) point = true;
        else return std::nullopt;
    }
    // Catches a lone sign or point such as "-."; ".5" and "5." hold a digit and pass, while "1e5"
    // has already failed in the loop.
    if (!digit) return std::nullopt;
    return std::strtod(t.c_str(), nullptr);
}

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
    const float shifted = static_cast<float>(extCell * static_cast<double>(1e-11f));
    // The two powers of ten cancel, so the strain is the extension cell over the length, still in
    // units of 10^-11. Starting from ext instead could change the last digit.
    const float strain = shifted / LengthColumn(w) * 1e11f;
    return {1, static_cast<Cell>(materialCode), CellOf(LengthColumn(w)), CellOf(w.R * 10.f), CellOf(mass),
            extCell, CellOf(stress), CellOf(strain), CellOf(w.Y - deviation)};
}

namespace {
double Load(int kg) {
    static const double g[5] = {0, 9.8, 19.6, 29.4, 39.2};
    // Any other kg counts as no load, which also keeps the index inside g.
    return kg >= 1 && kg <= 4 ? g[kg] : 0;
}
double Cell15(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return std::strtod(buf, nullptr);
}
}  // namespace

double YoungExtension(const YoungWire& w, int kg) {
    const float len = 0.25f * w.L, rad = 0.2f * w.R;
    const double r = static_cast<double>(rad) * 0.001;
    return (static_cast<double>(len) * Load(kg)) / (1e9 * std::numbers::pi * r * r * w.D) * 1000;
}

// Takes R without the 0.2 of YoungExtension. The radius is five times larger, so the same wire and
// load give 1/25 of that extension.
double ScaleExtension(const YoungWire& w, int kg) {
    const float len = 0.25f * w.L;
    const double r = static_cast<double>(w.R) * 0.001;
    return (static_cast<double>(len) * Load(kg)) / (1e9 * std::numbers::pi * r * r * w.D) * 1000;
}

float RoundTo(float value, int digits) {
    const float scale = std::pow(10.f, static_cast<float>(digits));
    // RoundTo(0.125f, 2) scales to 12.5, goes to the even 12 and returns 0.12.
    return std::nearbyint(value * scale) / scale;
}

std::vector<Cell> YoungLoadingRow(const YoungWire& w, int kg) {
    return {static_cast<Cell>(kg), static_cast<Cell>(kg), CellOf(RoundTo(static_cast<float>(YoungExtension(w, kg)), 4)),
            0, 0, 0};
}

// Needs kg from 1 to 4 and nonzero L and R, since the modulus divides by the extension.
std::vector<Cell> YoungFullRow(const YoungWire& w, int kg) {
    const double e = YoungExtension(w, kg);
    const float r4 = RoundTo(static_cast<float>(e), 4);
    const float r4hundredth = RoundTo(static_cast<float>(e / 100), 4);
    // The two branches can differ in the last digit. With e = 1.23456 the first rounds 1.2222144
    // to 1.2222, the second takes 1.2346 - 0.0123 = 1.2223.
    const float unloading = kg <= 2 ? RoundTo(static_cast<float>(e - e / 100), 4) : r4 - r4hundredth;
    const float mean = (r4 + (r4 - r4hundredth)) * 0.5f;
    const float len = 0.25f * w.L, rad = 0.2f * w.R;
    const double r = static_cast<double>(rad) * 0.001;
    // Undoes YoungExtension with the unrounded e, so the result is D again but for rounding: 200
    // for a D of 200.
    const double modulus = (static_cast<double>(len) * Load(kg)) / (e * std::numbers::pi * r * r) / 1e6;
    return {static_cast<Cell>(kg), static_cast<Cell>(kg), CellOf(r4), CellOf(unloading), CellOf(mean), Cell15(modulus)};
}

}  // namespace Elasticity

namespace Elasticity {
std::optional<bool> AnswerMatches(std::string_view typed, Cell expected) {
    auto value = ParseCell(typed);
    if (!value) return std::nullopt;
    if (*value == expected) return true;
    std::string t(typed);
    int decimals = 0, significant = 0;
    bool after = false, leading = true;
    for (char c : t) {
        if (c == '.') after = true;
        if (c < '0' || c > '9') continue;
        if (after) ++decimals;
        if (c != '0') leading = false;
        if (!leading) ++significant;
    }
    // Zeros after the first nonzero digit count: "0.0120" has three significant digits and four
    // decimals, so it matches 0.01204. Shorter answers match only by exact value, above.
    if (significant < 3) return false;
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(expected * scale) / scale == std::nearbyint(*value * scale) / scale;
}
}  // namespace Elasticity
