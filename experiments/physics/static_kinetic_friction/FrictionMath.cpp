/*
 * Computes the benches' friction values from its arguments alone, with no scene access or stored
 * state, so the same input gives the same result in any call order.
 */
#include "experiments/physics/static_kinetic_friction/FrictionMath.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace Static_Kinetic_Friction {

SlabSurface SurfaceOf(Slab slab) {
    switch (slab) {
        case Slab::Water: return {0.3f, 0.2f, 4};
        case Slab::Grease: return {0.15f, 0.1f, 6};
        case Slab::Granate: break;
    }
    return {0.43f, 0.35f, 2};
}

std::optional<Slab> SlabNamed(const std::string& name) {
    if (name == "granate") return Slab::Granate;
    if (name == "water") return Slab::Water;
    if (name == "grease") return Slab::Grease;
    return std::nullopt;
}

int RoundedFrictionForce(float mu, float M1) {
    // In double, so that 0.15 * 5 * 10 is the half it reads as and rounds to the even neighbour.
    double v = static_cast<double>(mu) * M1 * kG;
    // The first rounding clears float error: 0.35 * 3 * 10 arrives just under 10.5, becomes 10.5
    // and then goes to 10.
    double r = std::nearbyint(std::round(v * 1e4) / 1e4);
    return static_cast<int>(r);
}

bool WithinFivePercent(const std::string& answer, float truth) {
    if (answer.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(answer.c_str(), &end);
    while (end && *end == ' ') ++end;
    // Trailing spaces pass, but other leftover text, infinity and NaN do not.
    if (!end || *end != '\0' || !std::isfinite(v)) return false;
    double lo = truth - 0.05 * truth, hi = truth + 0.05 * truth;
    // 0.43 as a float lies slightly above 0.43, so without this margin a typed 0.4085 would miss
    // the lower bound.
    const double eps = 1e-6;
    return v >= lo - eps && v <= hi + eps;
}

std::string PlainNumber(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

PlaygroundForces PlaygroundStep(float m, float thetaDegrees, float F, float mu) {
    PlaygroundForces p;
    // Without a force everything stays zero, N included.
    if (F == 0) return p;
    const float rad = thetaDegrees * 3.1415927f / 180.f;
    const float weight = kG * m;
    // With m = 2, 30 degrees and mu = 0.4, a pull of 10 gives N = 15 and f = 6, below 8.66, so the
    // block moves; a push of 10 gives N = 25 and f = 10, and it rests.
    p.N = weight - F * std::sin(rad);
    p.f = mu * p.N;
    p.along = std::fabs(F) * std::max(std::cos(rad), 0.f);
    p.across = std::fabs(F) * std::sin(rad);
    if (F > 0) {
        if (F * std::sin(rad) > weight) {
            p.N = p.f = 0;
            p.lifts = true;
        } else {
            p.moves = p.f < F * std::cos(rad);
        }
    } else {
        p.moves = p.f < -F * std::cos(rad);
    }
    return p;
}

}  // namespace Static_Kinetic_Friction
