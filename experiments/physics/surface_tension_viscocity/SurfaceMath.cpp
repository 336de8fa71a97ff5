#include "experiments/physics/surface_tension_viscocity/SurfaceMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/NumberText.h"

namespace Surface_Tension_Viscocity {

namespace {
constexpr float kPi = 3.1415927f;

constexpr std::array<float, 5> kFilmTension = {0.072f, 0.03f, 0.0634f, 0.5f, 0.022f};

struct LookRow {
    int length;
    const char* state;
    float blend;
};
constexpr std::array<LookRow, 6> kFilmLooks = {{{5, "10cm", 45}, {6, "11cm", 66}, {7, "12cm", 75},
                                                {8, "13cm", 87}, {9, "14cm", 95}, {10, "15cm", 100}}};

constexpr std::array<CapillaryLiquid, 5> kCapillary = {{{"Water", 10, 0.072f, 1000, 100, 0, 0.01949f, 3.99f},
                                                        {"Oil", 30, 0.03f, 900, 100, 25, 0.01949f, 3.99f},
                                                        {"Glycerine", 25, 0.0634f, 1260, 100, 35, 0.01949f, 3.99f},
                                                        {"Mercury", 130, 0.5f, 13600, 0, 100, 0.01092f, 2.5f},
                                                        {"Soap", 8, 0.022f, 1200, 100, 0, 0.01949f, 3.99f}}};

// Column scales by the rise key in tenths of a centimetre, -10 to 30.
constexpr std::array<float, 31> kRiseScale = {0.66f, 0.72f, 0.75f, 0.82f, 0.88f, 0.93f, 0.98f, 1.03f,
                                              1.08f, 1.12f, 1.20f, 1.22f, 1.28f, 1.34f, 1.39f, 1.43f,
                                              1.50f, 1.54f, 1.58f, 1.66f, 1.74f, 1.76f, 1.80f, 1.85f,
                                              1.90f, 1.95f, 2.00f, 2.01f, 2.09f, 2.15f, 2.21f};
constexpr std::array<float, 10> kFallScale = {2.16f, 2.10f, 2.01f, 1.99f, 1.95f,
                                              1.91f, 1.85f, 1.80f, 1.76f, 1.70f};

constexpr std::array<DepthStep, 8> kDepths = {{{0.1191f, 0.1f, 0.01f},
                                               {0.0774f, 0.9f, 0.02f},
                                               {0.0371f, 1.4f, 0.03f},
                                               {-0.0057f, 1.9f, 0.04f},
                                               {-0.0442f, 2.47f, 0.05f},
                                               {-0.0852f, 2.92f, 0.06f},
                                               {-0.1259f, 3.45f, 0.07f},
                                               {-0.1658f, 3.99f, 0.08f}}};
constexpr std::array<OilSample, 6> kOil = {{{825, 0.1425f, 0, 1, 0.76034f, 0, 0.00003f, 90},
                                             {875, 0.95f, 0, 1, 0.76034f, 0, 0.00002f, 30},
                                             {825, 0.09f, 1, 1, 0.5383f, 0, 0.00004f, 180},
                                             {875, 0.6f, 1, 1, 0.5383f, 0, 0.00003f, 80},
                                             {825, 0.095f, 2, 0.35849f, 0.1926f, 0, 0.00002f, 50},
                                             {875, 1.3f, 2, 0.35849f, 0.1926f, 0, 0.00001f, 25}}};
constexpr std::array<float, 5> kBallDensity = {7850, 10500, 2600, 19300, 8940};
constexpr std::array<BallSize, 3> kBallSizes = {{{0.002f, 1, "2"}, {0.005f, 1.2f, "5"}, {0.008f, 1.6f, "8"}}};
constexpr std::array<UseCase, 3> kUseCases = {{{"10", "100 km", 100, "0 d", "10 d", 10, 25, 13.5f, 5, 90},
                                               {"3", "5000 km", 5000, "0 m", "3 m", 3, 0, 40, 30, 180},
                                               {"1", "25 km", 25, "0 y", "1 y", 1, 25, 15, 10, 45}}};
}  // namespace

std::optional<OilSample> OilSampleOf(int caseOil) {
    if (caseOil < 0 || caseOil >= static_cast<int>(kOil.size())) return std::nullopt;
    return kOil[static_cast<size_t>(caseOil)];
}

std::optional<CaseOil> SampleOfRun(bool caseA, bool caseB, bool caseC, bool hot) {
    const int base = caseA ? 0 : caseB ? 2 : caseC ? 4 : -1;
    if (base < 0) return std::nullopt;
    return static_cast<CaseOil>(base + (hot ? 0 : 1));
}

std::optional<float> BallDensity(int material) {
    if (material < 0 || material >= static_cast<int>(kBallDensity.size())) return std::nullopt;
    return kBallDensity[static_cast<size_t>(material)];
}

std::optional<BallSize> BallSizeOf(float sliderValue) {
    for (size_t i = 0; i < kBallSizes.size(); ++i)
        if (sliderValue == static_cast<float>(i)) return kBallSizes[i];
    return std::nullopt;
}

float TerminalVelocity(float radius, float ballDensity, float oilDensity, float viscosity) {
    return radius * (2 * radius) * (ballDensity - oilDensity) * 10 / (viscosity * 9);
}

float ViscosityFrom(float radius, float ballDensity, float oilDensity, float velocity) {
    return radius * (2 * radius) * (ballDensity - oilDensity) * 10 / velocity / 9;
}

std::optional<UseCase> UseCaseOf(const std::string& buttonName) {
    for (const UseCase& u : kUseCases)
        if (buttonName == u.name) return u;
    return std::nullopt;
}

float WingArea(float mass, float liftSpeedKmh, float fractionPercent, float airDensity) {
    const float weight = mass * 10;
    const float speed = liftSpeedKmh * 5 / 18;
    const float deltaP = speed * (fractionPercent * airDensity * speed) / 100;
    return engine::Round(weight / deltaP);
}

float LiftOffSpeed(float weight, float cosAngle, float area, float airDensity, float fractionPercent) {
    const float deltaP = (weight / cosAngle) / area;
    const float square = deltaP * 100 / (airDensity * fractionPercent);
    return engine::Round(std::sqrt(square) * 3.6f);
}

std::optional<float> AirDensityAt(float altitude) {
    constexpr std::pair<float, float> kAir[] = {{2000, 1}, {4000, 0.8f}, {6000, 0.65f}, {8000, 0.52f}, {10000, 0.4f},
                                                {12000, 0.33f}};
    for (const auto& [h, rho] : kAir)
        if (altitude == h) return rho;
    return std::nullopt;
}

std::optional<float> FilmSurfaceTension(int liquid) {
    if (liquid < 0 || liquid >= static_cast<int>(kFilmTension.size())) return std::nullopt;
    return kFilmTension[liquid];
}

FilmRange FilmBalanceRange(float surfaceTension, int length) {
    FilmRange r;
    const float metres = 2.0f * static_cast<float>(length) / 100.0f;
    r.mass = static_cast<int>(surfaceTension * metres / 9.8f * 1000000.0f);
    r.min = static_cast<int>(0.75f * static_cast<float>(r.mass));
    r.max = static_cast<int>(1.25f * static_cast<float>(r.mass));
    r.step = static_cast<float>(r.max - r.min) * 0.125f;
    return r;
}

std::optional<FilmLook> FilmLookFor(int length) {
    for (const LookRow& row : kFilmLooks)
        if (row.length == length) return FilmLook{row.state, row.blend};
    return std::nullopt;
}

bool FilmAnswerRight(float surfaceTension, float typed) {
    const float expected = surfaceTension * 1000.0f;
    return WithinBand(expected, typed, expected * 0.02f);
}

std::optional<CapillaryLiquid> CapillaryLiquidOf(int index) {
    if (index < 0 || index >= static_cast<int>(kCapillary.size())) return std::nullopt;
    return kCapillary[index];
}

float CapillaryRise(const CapillaryLiquid& liquid, float radius) {
    return 2.0f * liquid.surfaceTension * std::cos(liquid.angle * kPi / 180.0f) / (liquid.density * 10.0f * radius);
}

float RiseKey(float riseCm) {
    const float key = std::round(riseCm * 10.0f) / 10.0f;
    return key == 0.0f ? 0.0f : key;
}

std::optional<float> ColumnScale(float key) {
    const long tenths = std::lround(key * 10.0f);
    if (tenths >= 0 && tenths <= 30) return kRiseScale[static_cast<size_t>(tenths)];
    if (tenths <= -1 && tenths >= -10) return kFallScale[static_cast<size_t>(-tenths - 1)];
    return std::nullopt;
}

std::string MarkerName(float key) { return engine::ShortestFloat(RiseKey(key)); }

int BubbleExcessPressure(const CapillaryLiquid& liquid, float radius, float depth) {
    const float outside = depth * liquid.density * 10.0f + 101000.0f;
    const float inside = outside + 2.0f * liquid.surfaceTension / radius;
    return engine::RoundToInt(inside - outside);
}

std::optional<DepthStep> DepthStepOf(float sliderValue) {
    for (int i = 1; i <= 8; ++i)
        if (sliderValue == static_cast<float>(i)) return kDepths[static_cast<size_t>(i - 1)];
    return std::nullopt;
}

bool WithinBand(float expected, float typed, float band) { return expected - band < typed && typed < expected + band; }

float OilLevelFraction(float level) { return std::clamp((level + 0.7f) / 1.4f, 0.0f, 1.0f); }

}  // namespace Surface_Tension_Viscocity
