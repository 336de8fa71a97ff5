/*
 * Computes the ride's numbers from the arguments alone, so no call depends on an earlier one.
 * Inputs that would divide by zero get a fixed result instead.
 */
#include "experiments/physics/centripetal_force/RideMath.h"

#include <cmath>

namespace CentripetalForce {

float CentripetalForceOf(float mass, float speed, float radius) {
    return radius > 0 ? mass * speed * speed / radius : 0.f;
}

float FrictionLimit(float mass, float gravityY) { return std::fabs(kMyu * mass * gravityY); }

// Equality holds the rider: a need of exactly the limit is no fall.
bool RiderFalls(float centripetal, float friction) { return std::fabs(centripetal) > friction; }

float TurnDegrees(float centripetal, float dt) { return dt * 3.f * centripetal; }

float NormalizedMass(float s, float smin, float smax) {
    if (smax <= smin) return 30.f;
    return 30.f + (s - smin) / (smax - smin) * (50.f - 30.f);
}

float NextDummySpeed(float u) { return u - 0.5f; }

namespace {
// |q / (q - 9)|, or 0 where q is 9 and the quotient has no value.
float Share(float q) {
    float d = q - 9.f;
    return std::fabs(d) < 1e-4f ? 0.f : std::fabs(q / d);
}
}  // namespace

// At u = 2, radius 2 and mass 30, a is 2, so x = |60 / 51| = 1.18 and z = |2 / -7| = 0.29.
DummyPush DummyPushAt(float u, float radius, float mass) {
    if (radius <= 0) return {};
    float a = u * u / radius;
    return {Share(a * mass), Share(a)};
}

}  // namespace CentripetalForce
