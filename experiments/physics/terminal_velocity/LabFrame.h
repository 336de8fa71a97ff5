#pragma once
// The sky-dive: the module's name, and the guidance steps its code reports by their names in the
// scene (in the order the guidance shows them).
#include "experiments/kit/frame/ModuleFrame.h"

namespace TerminalVelocity {

inline constexpr char kModule[] = "TerminalVelocity";
using Lab = kit::Module<kModule>;

inline const Lab::Step kMassStep{"Mass"};                  // a mass chosen
inline const Lab::Step kJumpStep{"Jump"};                  // the aircraft's door opened
inline const Lab::Step kEnlargeGraphStep{"EnlargeGraph"};  // the graph view enlarged
inline const Lab::Step kShrinkGraphStep{"ShrinkGraph"};    // and shrunk back

}  // namespace TerminalVelocity
