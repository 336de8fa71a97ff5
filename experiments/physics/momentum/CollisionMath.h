#pragma once
// The bench's physics on paper: one run's before and after values from the two cars' masses and
// velocities, the mode and the collision time; the wheel spin rate of a velocity; the readouts'
// rounding and number format.
#include <string>

namespace Momentum {

// The bench's mode.
enum class PHYSICS_STATE { ELASTIC = 0, INELASTIC = 1, NEWTONS_LAW2 = 2 };

struct CarValues {
    float mass = 0, velocity = 0, momentum = 0, kinetic = 0;
};

struct RunValues {
    CarValues before[2], after[2];
    float beforeTotalMomentum = 0, afterTotalMomentum = 0;  // rounded to whole kg m/s
    float beforeTotalKinetic = 0, afterTotalKinetic = 0;
    float netForce = 0;  // on car 0, signed
};

// The shortest collision time the net force divides by: a shorter one counts as this.
inline constexpr float kShortestCollisionTime = 1;

// One run: the after velocities of an elastic or inelastic collision (the law-two mode is
// inelastic), the momenta and energies before and after, and the net force on car 0, its change
// of momentum over the collision time in whole seconds (never under kShortestCollisionTime).
RunValues CalculateRun(PHYSICS_STATE mode, const float mass[2], const float velocity[2], float collisionTime);

// Rounds to the nearest whole number, halves away from zero (2.5 gives 3, -2.5 gives -3).
float RoundHalfAway(float v);

// The wheels' spin rate for a velocity: 60 one way at a crawl, else 15 per whole m/s.
int SpinRate(float velocity);

// A readout in the bench's own format, the same on every device: digits grouped by threes with
// ",", "." before the decimals; whole numbers with none, others with two ("N0" / "N2").
std::string FormatGrouped(double value, int decimals);
// A readout's text: whole values with no decimals, others with two.
std::string FormatReading(float value);

}  // namespace Momentum
