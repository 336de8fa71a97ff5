#pragma once
// Seasons: the module's name and the guidance steps its code reports by their names in the scene.
#include "experiments/kit/frame/ModuleFrame.h"

namespace Seasons {

inline constexpr char kModule[] = "Seasons";
using Lab = kit::Module<kModule>;

inline const Lab::Step kFocusStep{"FocusSunAndEarth"};
inline const Lab::Step kStopRevolutionStep{"StopRevolution"};
inline const Lab::Step kRestoreRevolutionStep{"RestoreRevolution"};
inline const Lab::Step kStopSpinStep{"StopSpin"};
inline const Lab::Step kRestoreSpinStep{"RestoreSpin"};
inline const Lab::Step kCheckSeasonStep{"CheckSeason"};
inline const Lab::Step kCountryStep{"ChooseCountry"};
inline const Lab::Step kSeasonResetStep{"ResetSeason"};

}  // namespace Seasons
