#include "experiments/physics/momentum/CollisionMath.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Momentum {

RunValues CalculateRun(PHYSICS_STATE mode, const float mass[2], const float velocity[2], float collisionTime) {
    RunValues r;
    float M = 0, P = 0;
    for (int i = 0; i < 2; ++i) {
        CarValues& c = r.before[i];
        c.mass = mass[i];
        c.velocity = velocity[i];
        c.momentum = c.mass * c.velocity;
        c.kinetic = 0.5f * c.mass * c.velocity * c.velocity;
        M += c.mass;
        P += c.momentum;
    }
    float v[2];
    if (M <= 0) {
        v[0] = velocity[0];
        v[1] = velocity[1];
    } else if (mode == PHYSICS_STATE::ELASTIC) {
        const float d = velocity[1] - velocity[0];
        v[1] = (P - mass[0] * d) / M;
        v[0] = d + v[1];
    } else {
        v[0] = v[1] = P / M;
    }
    for (int i = 0; i < 2; ++i) {
        CarValues& c = r.after[i];
        c.mass = mass[i];
        c.velocity = v[i];
        c.momentum = c.mass * v[i];
        c.kinetic = 0.5f * c.mass * v[i] * v[i];
    }
    // The time in whole seconds, as the collision-time control steps it; under a second it would
    // divide by zero (or blow the force up), so it counts as the shortest time the control offers.
    float seconds = std::trunc(collisionTime);
    if (!(seconds >= kShortestCollisionTime)) seconds = kShortestCollisionTime;
    r.netForce = v[0] != 0 ? (r.after[0].momentum - r.before[0].momentum) / seconds : 0;
    r.beforeTotalMomentum = RoundHalfAway(r.before[0].momentum + r.before[1].momentum);
    r.afterTotalMomentum = RoundHalfAway(r.after[0].momentum + r.after[1].momentum);
    r.beforeTotalKinetic = r.before[0].kinetic + r.before[1].kinetic;
    r.afterTotalKinetic = r.after[0].kinetic + r.after[1].kinetic;
    return r;
}

float RoundHalfAway(float v) { return std::round(v); }

int SpinRate(float velocity) {
    const int n = static_cast<int>(std::trunc(velocity));
    if (std::fabs(velocity) <= 3) return n > 0 ? -60 : 60;
    return -15 * n;
}

std::string FormatGrouped(double value, int decimals) {
    if (!std::isfinite(value)) return "-";
    // The digits come from printf in the "C" form whatever the device's locale, then are grouped
    // here: a reading reads the same on every device, and a test can say what it reads.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(value));
    std::string digits(buf), frac;
    if (auto dot = digits.find_first_of(".,"); dot != std::string::npos) {
        frac = "." + digits.substr(dot + 1);
        digits.resize(dot);
    }
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    const bool negative = value < 0 && (grouped != "0" || frac.find_first_not_of(".0") != std::string::npos);
    return (negative ? "-" : "") + grouped + frac;
}

std::string FormatReading(float value) {
    // Whole when it reads whole at two decimals: a sum of two rounded halves (486.11 + 17,013.89)
    // lands a hair off the whole number and would read "17,500.00" beside a "17,500".
    const double hundredths = std::round(static_cast<double>(value) * 100);
    return FormatGrouped(value, std::fmod(hundredths, 100) == 0 ? 0 : 2);
}

}  // namespace Momentum
