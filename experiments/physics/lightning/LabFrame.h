#pragma once
// Lightning: the module's name, the setups as the screen and the environment number them, the sign
// of a charge, the guidance steps its code reports by name, and the module's dice.
#include <random>

#include "engine/core/Math.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace Lightning {

inline constexpr char kModule[] = "Lightning";
using Lab = kit::Module<kModule>;

// The setup as the screen controller and the cloud groups see it.
enum class CloudType { WithinCloud = 0, CloudToCloud = 1, CloutToGround = 2 };
// The same setups as the environment numbers them, with no setup at all first.
enum class CloudSetUpTypeEnum { None = 0, WithinCloud = 1, CloudToCloud = 2, CloudToGround = 3 };
enum class ChargeTypeEnum { Positive = 0, Negative = 1 };

inline const Lab::Step kChooseSetup{"ChooseSetup"};  // a setup opened
inline const Lab::Step kClickClouds{"ClickClouds"};  // the build-up started by a click on the clouds
inline const Lab::Step kStrike{"Strike"};            // the first strike

// Uniform draws of the module: a float range includes both ends, an integer range [a, b) gives a to
// b - 1. Seeded once per process; tests reseed it to repeat a run.
std::mt19937& Dice();
float RandomRange(float a, float b);
int RandomRange(int a, int b);
engine::Vector3 RandomInsideUnitSphere();

}  // namespace Lightning
