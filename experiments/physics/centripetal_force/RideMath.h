#pragma once
// The merry-go-round's numbers, apart from the scene: the centripetal force a rider needs, the most
// the seat's friction gives, the platform's turn, and the thrown rider's pushes until it rests.
#include <optional>

namespace CentripetalForce {

inline constexpr float kMyu = 0.602f;  // the seat's coefficient of friction

// F = m v^2 / r (newtons); 0 for a radius of 0 or less, where no rider sits.
float CentripetalForceOf(float mass, float speed, float radius);
// The largest friction force the seat gives: |mu m g|.
float FrictionLimit(float mass, float gravityY);
// The rider slides off when the force needed is larger than the friction can give.
bool RiderFalls(float centripetal, float friction);
// The degrees the platform turns in `dt` seconds: 3 F per second.
float TurnDegrees(float centripetal, float dt);
// The mass shown for a slider value s within [smin, smax]: 30 kg at the minimum, 50 kg at the top.
float NormalizedMass(float s, float smin, float smax);

// The thrown rider's speed after one physics step: 0.5 m/s less each step, so it comes to 1 or
// below (and rest) within a few steps from any start.
float NextDummySpeed(float u);
// One push of the thrown rider at speed u: (across, along) velocity changes. A quotient whose
// divisor (a - 9 or fx - 9) is within 1e-4 of 0 has no value, and that direction gets no push.
struct DummyPush {
    float x = 0, z = 0;
};
DummyPush DummyPushAt(float u, float radius, float mass);

}  // namespace CentripetalForce
