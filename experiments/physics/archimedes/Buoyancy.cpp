/*
 * Answers the lab's numeric questions from constant tables, keeping no state that changes between
 * calls. An enum's value is its row index, so the rows must stay in the enum's order. `Row` turns
 * Null and out-of-range values into a null pointer, which the getters turn into 0, -1 or an empty
 * text, and Sinks, Immerse and FloatingShare build on those getters.
 */
#include "experiments/physics/archimedes/Buoyancy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace Archimedes {

namespace {
struct LiquidRow {
    const char* name;
    float density;
    int material;
};
// The last column is a colour index, not the row number: Salt Water is row 3 with colour 4,
// Mercury row 4 with colour 3.
constexpr LiquidRow kLiquids[] = {{"Glycerin", 1.26f, 1},
                                  {"Water", 1.0f, 0},
                                  {"Groundnut Oil", 0.91f, 2},
                                  {"Salt Water", 1.2f, 4},
                                  {"Mercury", 13.6f, 3}};

struct BallRow {
    const char* object;
    int mass;
    float density;
};
constexpr BallRow kBalls[] = {
    {"Iron-ball", 100, 7.8f}, {"Golden_Cube", 200, 19.3f}, {"Wooden_Box", 40, 0.8f}};

const LiquidRow* Row(Liquids l) {
    int i = static_cast<int>(l);
    return i >= 0 && i < kLiquidCount ? &kLiquids[i] : nullptr;
}
const BallRow* Row(Balls b) {
    int i = static_cast<int>(b);
    return i >= 0 && i < 3 ? &kBalls[i] : nullptr;
}

// Displacement (whole grams) -> the density given to the floating ship.
const std::map<int, float>& Table() {
    static const std::map<int, float> table = {
        {833, 1.75f}, {952, 1.9f},   {1000, 2.2f},  {1143, 2.7f}, {1200, 3.f},   {1238, 3.25f}, {1300, 3.8f},
        {1333, 4.f},  {1400, 4.7f},  {1524, 5.55f}, {1600, 5.9f}, {1619, 6.f},   {1667, 6.2f},  {1700, 6.35f},
        {1714, 6.3f}, {1800, 6.6f},  {1810, 6.7f},  {1900, 6.8f}, {1905, 6.85f}, {1917, 6.86f}, {2000, 7.f},
        {2095, 7.2f}, {2190, 7.27f}, {2200, 7.3f},  {2300, 9.f}};
    return table;
}

struct Range {
    float lo, hi;
    // With false the lower bound itself is wrong: 970 fails question One, while 370 passes
    // question Three. The upper bound is accepted in each row.
    bool loIncluded;
    const char* revealed;
};
constexpr Range kAnswers[] = {
    {970, 1030, false, "1000"}, {570, 630, false, "600"}, {370, 430, true, "400"}, {270, 330, true, "300"}};
}  // namespace

float LiquidDensity(Liquids l) { return Row(l) ? Row(l)->density : 0.f; }
std::string LiquidName(Liquids l) { return Row(l) ? Row(l)->name : ""; }
int LiquidMaterial(Liquids l) { return Row(l) ? Row(l)->material : -1; }
float BallDensity(Balls b) { return Row(b) ? Row(b)->density : 0.f; }
int BallMass(Balls b) { return Row(b) ? Row(b)->mass : 0; }
std::string BallObjectName(Balls b) { return Row(b) ? Row(b)->object : ""; }

std::optional<Balls> BallNamed(const std::string& name) {
    for (int i = 0; i < 3; ++i)
        if (name == kBalls[i].object) return static_cast<Balls>(i);
    return std::nullopt;
}

bool Sinks(Balls b, Liquids l) { return LiquidDensity(l) < BallDensity(b); }

// `nearbyint` follows the current floating-point rounding mode, so halves go to even only while
// the default mode is in force.
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

float ImmersedPercent(int step) { return step >= 1 && step <= 5 ? 20.f * step : 0.f; }

Immersion Immerse(Balls b, Liquids l, int step) {
    Immersion r;
    const double mass = BallMass(b), solid = BallDensity(b);
    if (solid <= 0) return r;
    // Mass over density is the object's volume. Iron in water at step 5: 100 / 7.8 = 12.82 cm^3,
    // so the force is 12.82, the spring reads 87.18 and the scale 112.82.
    r.buoyantForce = ImmersedPercent(step) / 100.0 * LiquidDensity(l) * (mass / solid);
    r.springReading = mass - r.buoyantForce;
    r.scaleReading = r.buoyantForce + 100;
    return r;
}

int PointerMark(double reading, const std::vector<int>& marks) {
    const int r = RoundHalfEven(reading);
    if (std::find(marks.begin(), marks.end(), r) != marks.end()) return r;
    // The double modulo keeps the remainder at 0 to 3 for negative readings too, so this rounds
    // down: 87 gives 84 and -3 gives -4.
    return r - ((r % 4) + 4) % 4;
}

float FloatingShare(Balls b, Liquids l) {
    const float liquid = LiquidDensity(l);
    // Null has density 0, so the division is skipped and the object counts as wholly under.
    if (liquid <= 0) return 1.f;
    return std::min(1.f, BallDensity(b) / liquid);
}

int DisplacementKey(double displacement) { return RoundHalfEven(displacement); }

int WaterDisplaced(double displacement) { return DisplacementKey(std::min(displacement, kShipHullVolume)); }

std::optional<float> ShipDensityFor(double displacement) {
    // Infinity and NaN have no int value, so they must be turned away before the key is made.
    if (!std::isfinite(displacement)) return std::nullopt;
    auto it = Table().find(DisplacementKey(displacement));
    if (it == Table().end()) return std::nullopt;
    return it->second;
}

bool AnswerAccepted(Question q, const std::string& text) {
    int i = static_cast<int>(q);
    if (i < 0 || i > 3 || text.empty()) return false;
    char* end = nullptr;
    const double x = std::strtod(text.c_str(), &end);
    // Spaces round the number are forgiven; anything else in the field makes it no number.
    while (end && (*end == ' ' || *end == '\t')) ++end;
    // `strtod` also reads words such as "inf" and "nan", hence the finiteness test after the check
    // for leftover characters.
    if (!end || *end != '\0' || end == text.c_str() || !std::isfinite(x)) return false;
    const Range& r = kAnswers[i];
    return (r.loIncluded ? x >= r.lo : x > r.lo) && x <= r.hi;
}

std::string RevealedAnswer(Question q) {
    int i = static_cast<int>(q);
    return i >= 0 && i <= 3 ? kAnswers[i].revealed : "";
}

float BoatDensity(float mass, float meshVolume) {
    if (meshVolume <= 0) return 0.f;
    return mass / (meshVolume * 1.55f);
}

float RelativeDensity(float density, float waterDensity, float adjustFactor) {
    // The adjustment shifts the water's density before dividing: 2.4 in water of 1.2 with 0.2
    // gives 2.4. A divisor of 0 or less gives 0.
    const float divisor = waterDensity - adjustFactor;
    return divisor > 0 ? density / divisor : 0.f;
}

}  // namespace Archimedes
