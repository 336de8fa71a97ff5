#pragma once
// The buoyancy lab's numbers, apart from the scene: the liquids and objects of the spring balance
// with their densities and masses, the buoyant force and the two readings at each immersion step,
// the mark the balance's pointer shows, the cargo ship's displacement table, the answers its
// questions accept, and a boat's density from its mass and mesh volume. Readings round to whole
// grams with halves going to the even neighbour.
#include <optional>
#include <string>
#include <vector>

namespace Archimedes {

enum class Liquids { Glycerin = 0, Water = 1, Groundnut_Oil = 2, Salt_Water = 3, Mercury = 4, Null = 5 };
enum class Balls { Iron = 0, Gold = 1, Wood = 2, Null = 3 };

inline constexpr int kLiquidCount = 5;
// Density in g/cm^3 (0 for Null or a value outside the table).
float LiquidDensity(Liquids l);
std::string LiquidName(Liquids l);
// The liquid's colour index among the lab's liquid materials (-1 for none).
int LiquidMaterial(Liquids l);
float BallDensity(Balls b);
int BallMass(Balls b);  // grams
// The pickable object of that name ("Iron-ball", "Golden_Cube", "Wooden_Box"), or nullopt.
std::optional<Balls> BallNamed(const std::string& objectName);
std::string BallObjectName(Balls b);

// An object sinks when the liquid is less dense than it is.
bool Sinks(Balls b, Liquids l);

// Whole grams, halves to the even neighbour (96.5 -> 96, 97.5 -> 98).
int RoundHalfEven(double value);

// The immersed share of the object, in percent, at a slider step: 20, 40, 60, 80, 100 for 1..5,
// 0 for any other step.
float ImmersedPercent(int step);

// One immersion step of a sinking object: the buoyant force (the weight of the liquid the immersed
// part displaces), what the spring balance reads (weight in air less the buoyant force) and the
// weighing scale's target (the collecting beaker's 100 g plus the displaced liquid).
struct Immersion {
    double buoyantForce = 0;   // grams-weight
    double springReading = 0;  // grams
    double scaleReading = 100;
};
Immersion Immerse(Balls b, Liquids l, int step);

// The mark of the balance's scale the pointer stands at for a reading: the reading rounded when a
// mark carries that value, else the multiple of 4 at or below it. `marks` are the scale's values.
int PointerMark(double reading, const std::vector<int>& marks);

// The share of a floating object's volume under the surface (its density over the liquid's,
// never above 1).
float FloatingShare(Balls b, Liquids l);

// The cargo ship: the density given to the floating ship for a displacement (mass / liquid density,
// rounded to whole grams, halves to even); nullopt for a displacement the table lacks, which
// leaves the ship as it was.
std::optional<float> ShipDensityFor(double displacement);
int DisplacementKey(double displacement);

// The hull's own volume, cm^3: in the basin the table floats the ship up to 2000 cm^3 of water and
// sinks it from 2095, so once the water it would need is more than this the hull is wholly under and
// pushes aside no more than itself.
constexpr double kShipHullVolume = 2050;
// The water the ship really pushes aside, as its readout shows it: what its weight needs while it
// floats, its hull's volume once it has sunk.
int WaterDisplaced(double displacement);

// The four questions: whether an answer text is right (a number in the panel's range; empty or not
// a number is wrong), and the answer revealed by the hint.
enum class Question { One = 0, Two = 1, Three = 2, Four = 3 };
bool AnswerAccepted(Question q, const std::string& text);
std::string RevealedAnswer(Question q);

// A boat of the displacement set: its density from its rigid body's mass and the volume its mesh
// encloses (scaled by its local scale), and the relative density the readout shows.
float BoatDensity(float mass, float meshVolume);
float RelativeDensity(float density, float waterDensity, float adjustFactor);

}  // namespace Archimedes
