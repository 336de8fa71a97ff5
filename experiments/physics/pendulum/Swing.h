#pragma once
// The physics of the lab's pendulums and the tables its benches read: a bob on a light string
// swinging about its pivot (theta'' = -(g / L) sin theta - b theta'), its period for small swings
// (2 pi sqrt(L / g)), the planets of the gravity bench and the readings' texts.
#include <string>
#include <vector>

namespace Pendulum {

// One swing's state: the angle from the vertical and the angular speed, in degrees and degrees
// per second; positive angles lie towards +x.
struct Swing {
    float angle = 0;
    float speed = 0;
};

// Moves `s` on by `dt` seconds under gravity `g` (m/s^2) on a string of `length` metres, the
// speed damped by `drag` per second (air, friction). Substeps keep the period true at any frame
// rate. A string of no length or no gravity leaves the bob moving as it was (in space it keeps
// turning, undamped by gravity).
void StepSwing(Swing& s, float g, float length, float drag, float dt);

// The small-swing period in seconds; 0 without gravity (it never comes back).
float Period(float length, float g);
// The period as a board shows it: three decimals, or "NA" without gravity.
std::string PeriodText(float length, float g);

struct Planet {
    std::string name;
    float gravity;  // m/s^2
};
// The gravity bench's planets, in its chooser's order (option 0..4).
const std::vector<Planet>& Planets();
// The planet of option `option`, or null outside 0..4.
const Planet* PlanetOf(int option);

// The gravity bench's boards for a 1 m pendulum: gravity as written ("3.72", "0") and the period.
std::string GravityText(float g);

// What the reading table writes: the length in metres ("1.2 m"), the mass in grams ("300 gm"),
// the friction ("Low", "Medium", "High").
std::string LengthCell(float metres);
std::string MassCell(float sliderValue);
std::string FrictionCell(float sliderValue);
// The drag of the friction slider's value: 0 for none, then 0.75 and 1.5 per second.
float DragOf(float frictionValue);
// The bob's size for the mass slider's value 1..5 (1.0 .. 1.4); other values keep `current`.
float BobScaleOf(float massValue, float current);

// A bob's energies in joules: kinetic from its speed along its path (m/s), potential from its
// height above the lowest point at `angle` degrees on a string of `length` metres.
struct Energy {
    float kinetic = 0, potential = 0;
    float total() const { return kinetic + potential; }
};
Energy EnergyOf(float massKg, float g, float length, float angle, float speed);

// The hand-over at a touch of two neighbouring cradle balls of equal mass: an elastic collision
// swaps their speeds when they close on each other (the lower-numbered ball on the left);
// returns whether they did.
bool HandOver(Swing& left, Swing& right);

}  // namespace Pendulum
