/*
 * Advances a swing in small time steps and turns lengths, gravity and slider values into periods,
 * energies, drags and table texts. The functions keep no state between calls: a caller owns its
 * Swing and passes it in, and the only lasting data is the constant planet table. Angles and
 * speeds are stored in degrees and converted to radians just for the trigonometry.
 */
#include "experiments/physics/pendulum/Swing.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "experiments/kit/number/NumberFormat.h"

namespace Pendulum {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kDeg = kPi / 180.f;
constexpr int kSubsteps = 20;
}  // namespace

void StepSwing(Swing& s, float g, float length, float drag, float dt) {
    if (dt <= 0) return;
    const float h = dt / kSubsteps;
    // Doubles hold the running values so that rounding does not build up over the substeps; a
    // frame of 0.02 s is walked in 20 steps of 0.001 s.
    double theta = s.angle * kDeg, omega = s.speed * kDeg;
    const double k = length > 0 ? g / length : 0;
    for (int i = 0; i < kSubsteps; ++i) {
        // Semi-implicit Euler: the speed first, then the angle from the new speed (energy stays bounded).
        omega += (-k * std::sin(theta) - drag * omega) * h;
        theta += omega * h;
    }
    s.angle = static_cast<float>(theta / kDeg);
    s.speed = static_cast<float>(omega / kDeg);
}

float Period(float length, float g) {
    if (g <= 0 || length <= 0) return 0;
    return 2 * kPi * std::sqrt(length / g);
}

std::string PeriodText(float length, float g) {
    if (g <= 0 || length <= 0) return "NA";
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", static_cast<double>(Period(length, g)));
    return b;
}

const std::vector<Planet>& Planets() {
    static const std::vector<Planet> table = {
        {"Mars", 3.72f}, {"Mercury", 3.59f}, {"Moon", 1.64f}, {"Jupiter", 25.58f}, {"Space", 0.f}};
    return table;
}

// The result points into the static table, so it stays valid for the whole run and must not be
// deleted.
const Planet* PlanetOf(int option) {
    const auto& t = Planets();
    return option >= 0 && option < static_cast<int>(t.size()) ? &t[static_cast<size_t>(option)] : nullptr;
}

std::string GravityText(float g) { return kit::FormatGeneral(g); }

std::string LengthCell(float metres) { return kit::FormatGeneral(metres) + " m"; }

std::string MassCell(float sliderValue) { return kit::FormatGeneral(sliderValue * 100) + " gm"; }

std::string FrictionCell(float v) {
    if (v == 0) return "Low";
    if (v == 1) return "Medium";
    return "High";
}

float DragOf(float v) {
    if (v == 1) return 0.75f;
    if (v == 2) return 1.5f;
    return 0;
}

float BobScaleOf(float v, float current) {
    const int n = static_cast<int>(v);
    // The cast drops the fraction, so 2.5 becomes 2, fails the comparison and keeps the current
    // size; 3 passes and gives 1.2.
    if (static_cast<float>(n) != v || n < 1 || n > 5) return current;
    return 1.f + 0.1f * static_cast<float>(n - 1);
}

Energy EnergyOf(float m, float g, float length, float angle, float speed) {
    Energy e;
    e.kinetic = 0.5f * m * speed * speed;
    // For 0.1 kg, g = 9.8, 1 m and 60 degrees this is 0.98 x (1 - 0.5) = 0.49 J.
    e.potential = m * g * length * (1 - std::cos(angle * kDeg));
    return e;
}

bool HandOver(Swing& left, Swing& right) {
    // Closing: the left ball moves right faster than the right one.
    if (left.speed <= right.speed) return false;
    std::swap(left.speed, right.speed);
    return true;
}

}  // namespace Pendulum
