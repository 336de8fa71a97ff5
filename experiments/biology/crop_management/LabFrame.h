#pragma once
// Crop Management: the module's name, its farming game, the farm's machines and hand tools, and the
// view control that turns the farm camera.
#include "experiments/kit/farming/FarmMachinery.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace CropManagement {

inline constexpr char kModule[] = "CropManagement";
using Lab = kit::Module<kModule>;
using Machinery = kit::FarmMachinery<Lab>;

// The guidance steps the game reports (by the names in the crop profile).
inline const Lab::Step kOpenedFarm{"OpenedFarm"};
inline const Lab::Step kPlayedStage{"PlayedStage"};
inline const Lab::Step kScoreBoard{"ScoreBoard"};

}  // namespace CropManagement
