#pragma once
// Fish Farming: the module's name and the farming game's fish profile (five stages: the method, the
// fishery, the oxygen with the pH and salinity, the clarity and the hardness of the water).
#include "experiments/kit/farming/FarmMachinery.h"
#include "experiments/kit/farming/FarmProfile.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace FishFarming {

inline constexpr char kModule[] = "FishFarming";
using Lab = kit::Module<kModule>;
// The farm's orbit camera holds still while a water slider is dragged.
using Machinery = kit::FarmMachinery<Lab, kit::FarmCamera::Variant::Suspend>;

}  // namespace FishFarming
