#pragma once
// The friction benches' arithmetic, apart from the scene so that tables of cases can test it: the
// slab surfaces of the concept bench, the limiting load and its forces, the coefficient quiz's
// tolerance, the playground's normal reaction and friction under a pull or a push at an angle, and
// the friction graph's pixel mapping. g is 10 on both benches.
#include <optional>
#include <string>

namespace Static_Kinetic_Friction {

inline constexpr float kG = 10;

// The concept bench's slabs, by the slab buttons' names.
enum class Slab { Granate = 0, Water = 1, Grease = 2 };
struct SlabSurface {
    float staticMu, kineticMu, speed;
};
SlabSurface SurfaceOf(Slab slab);
// "granate", "water" or "grease"; anything else is no slab.
std::optional<Slab> SlabNamed(const std::string& name);

// mu * M1 * g rounded to a whole newton, halves to the even neighbour (7.5 -> 8, 4.5 -> 4).
int RoundedFrictionForce(float mu, float M1);
// The hanging load moves the block once it exceeds the limit M1 * mu_s (in mass units).
inline bool LoadMovesBlock(float m2, float M1, float staticMu) { return m2 > M1 * staticMu; }

// The quiz accepts an answer within 5 % of the true coefficient, bounds included. An entry that is
// not a number is wrong.
bool WithinFivePercent(const std::string& answer, float truth);
// The plain number form of a value (0.43, 0.1, 8).
std::string PlainNumber(float v);

// The playground's physics step: F > 0 pulls by the rope, F < 0 pushes with the hand, at theta
// degrees above the horizontal, on a block of mass m with static coefficient mu.
struct PlaygroundForces {
    float N = 0, f = 0;
    float along = 0;      // F cos(theta), the part along the floor (as a positive number)
    float across = 0;     // F sin(theta), the part across it (as a positive number)
    bool lifts = false;   // the pull's upward part exceeds the weight
    bool moves = false;   // the part along the floor exceeds the limiting friction
};
PlaygroundForces PlaygroundStep(float m, float thetaDegrees, float F, float mu);

// The graph: slider values 0.2 .. 3.0 over 0 .. 600 pixels.
inline float GraphX(float v) { return (v - 0.2f) / 2.8f * 600.f; }

}  // namespace Static_Kinetic_Friction
