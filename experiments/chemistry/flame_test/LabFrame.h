#pragma once
// Flame test: the module's name, and the guidance steps its code reports or jumps to by their names
// in the scene.
#include "experiments/kit/atoms/AtomModel.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace FlameTest {

inline constexpr char kModule[] = "FlameTest";
using Lab = kit::Module<kModule>;

// The guidance, in the scene's order. A learn-mode sodium pick reports kSodiumChosen and lands on
// kLightBurner; any other salt reports kOtherSaltChosen and lands on kOtherSaltBurner, which stands
// for the whole test (the burner's, wire's and flame's later reports are below the counter there
// and leave it where it is). The steps the bench's own hints already word show no hint of theirs.
inline const Lab::Step kSelectSalt{"SelectSalt"};
inline const Lab::Step kSodiumChosen{"SodiumChosen"};
inline const Lab::Step kLightBurner{"LightBurner"};
inline const Lab::Step kDipWire{"DipWire"};
inline const Lab::Step kHoldInFlame{"HoldInFlame"};
inline const Lab::Step kOtherSaltChosen{"OtherSaltChosen"};
inline const Lab::Step kOtherSaltBurner{"OtherSaltBurner"};
// Where the guidance rests once the flame has died down: the inference and its Reset, or the quiz's
// panel and then its scores, say what comes next, so no hint of its own beside them.
inline const Lab::Step kFlameSeen{"FlameSeen"};

// The plates' salt name the learn-mode guidance singles out.
inline constexpr char kSodiumSalt[] = "Sodium Salt";
// How many plates the learn bench shows (the first ones in `plates`); the rest appear in the quiz.
inline constexpr int kLearnPlates = 5;
// Questions in one quiz.
inline constexpr int kQuizQuestions = 10;

// A dish's name card, turned to face the camera late each frame, so the side views read it too
// (leaning back towards the front view it stood edge-on from the sides).
class NameCard : public Lab::Thin<NameCard, kit::ReadFromCamera, "NameCard"> {};

}  // namespace FlameTest
