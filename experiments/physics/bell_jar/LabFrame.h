#pragma once
// Sound needs a medium: the module's name, and the guidance steps its code reports by their names
// in the scene (the first step of each medium's block is where a reset puts the guidance back).
#include "experiments/kit/frame/ModuleFrame.h"

namespace BellJar {

inline constexpr char kModule[] = "BellJar";
using Lab = kit::Module<kModule>;

inline const Lab::Step kBellInAir{"BellInAir"};        // the bell's panel closed in air
inline const Lab::Step kCloseDome{"CloseDome"};        // the dome first down on the plate
inline const Lab::Step kPumpAirOut{"PumpAirOut"};      // the air first below a fifth of the pump's range
inline const Lab::Step kBellInWater{"BellInWater"};    // the bell's panel closed in water
inline const Lab::Step kRaiseWater{"RaiseWater"};      // the water raised round the bell
inline const Lab::Step kGoUnderWater{"GoUnderWater"};  // the view gone under the water
inline const Lab::Step kDropBall{"DropBall"};          // the falling ball started from its button

enum class SoundMedium { Air = 0, Water = 1, Solid = 2 };

}  // namespace BellJar
