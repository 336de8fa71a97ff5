#pragma once
// Forces: the module's name, and the guidance steps its code reports by their names in the scene.
#include "experiments/kit/frame/ModuleFrame.h"

namespace forces {

inline constexpr char kModule[] = "forces";
using Lab = kit::Module<kModule>;

inline const Lab::Step kPressStep{"Press"};
inline const Lab::Step kResetStep{"Reset"};

}  // namespace forces
