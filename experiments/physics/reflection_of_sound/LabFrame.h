#pragma once
// Reflection of Sound: the module's name and the guidance steps its code reports, by their names in
// the scene, activity by activity (the echo, the hall, the sonar).
#include "experiments/kit/frame/ModuleFrame.h"

namespace ReflectionOfSound {

inline constexpr char kModule[] = "ReflectionOfSound";
using Lab = kit::Module<kModule>;

// The echo.
inline const Lab::Step kShoutFirst{"ShoutFirst"};
inline const Lab::Step kAddMountains{"AddMountains"};
inline const Lab::Step kShoutAtMountains{"ShoutAtMountains"};
inline const Lab::Step kMoveMountain{"MoveMountain"};
inline const Lab::Step kAddTrees{"AddTrees"};
inline const Lab::Step kTopView{"TopView"};
inline const Lab::Step kShoutInTopView{"ShoutInTopView"};
inline const Lab::Step kWatchRays{"WatchRays"};
// The hall.
inline const Lab::Step kSoftWalls{"SoftWalls"};
inline const Lab::Step kShoutInHall{"ShoutInHall"};
inline const Lab::Step kAnyWall{"AnyWall"};
inline const Lab::Step kHallSize{"HallSize"};
// The sonar.
inline const Lab::Step kUnderWater{"UnderWater"};
inline const Lab::Step kSeaBedPanel{"SeaBedPanel"};
inline const Lab::Step kSeaBedObject{"SeaBedObject"};
inline const Lab::Step kPressShip{"PressShip"};
inline const Lab::Step kSonarSound{"SonarSound"};
inline const Lab::Step kSubmarineFound{"SubmarineFound"};
inline const Lab::Step kObserveSonar{"ObserveSonar"};
inline const Lab::Step kFormula{"Formula"};

}  // namespace ReflectionOfSound
