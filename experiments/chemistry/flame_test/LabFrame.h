#pragma once
// Flame test: the module's name, and the guidance steps its code reports or jumps to by their names
// in the scene.
#include "experiments/kit/frame/ModuleFrame.h"

namespace FlameTest {

inline constexpr char kModule[] = "FlameTest";
using Lab = kit::Module<kModule>;

// The guidance, in the scene's order. A learn-mode sodium pick reports kSodiumChosen and lands on
// kLightBurner; any other salt reports kOtherSaltChosen and lands on kOtherSaltBurner, whose hint
// covers the whole test (the burner's, wire's and flame's later reports are below the counter
// there and leave it where it is).
inline const Lab::Step kSelectSalt{"SelectSalt"};
inline const Lab::Step kSodiumChosen{"SodiumChosen"};
inline const Lab::Step kLightBurner{"LightBurner"};
inline const Lab::Step kDipWire{"DipWire"};
inline const Lab::Step kHoldInFlame{"HoldInFlame"};
inline const Lab::Step kOtherSaltChosen{"OtherSaltChosen"};
inline const Lab::Step kOtherSaltBurner{"OtherSaltBurner"};

// The plates' salt name the learn-mode guidance singles out.
inline constexpr char kSodiumSalt[] = "Sodium Salt";
// How many plates the learn bench shows (the first ones in `plates`); the rest appear in the quiz.
inline constexpr int kLearnPlates = 5;
// Questions in one quiz.
inline constexpr int kQuizQuestions = 10;

}  // namespace FlameTest
