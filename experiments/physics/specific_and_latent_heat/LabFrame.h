#pragma once
// The specific and latent heat lab: one bench where a beaker of ice (or, in the second run, of
// water) is heated to vapour, with three temperature graphs. The module's name, its guidance steps
// by name and the kit classes it binds under its own names.
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/labframe/ActivityInterface.h"
#include "experiments/kit/labframe/Model.h"

namespace SpecificAndLatentHeat {

inline constexpr char kModule[] = "SpecificAndLatentHeat";
using Lab = kit::Module<kModule>;
using Model = kit::Model;
using ActivityInterface = kit::ActivityInterface;

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

// The guidance steps, in the order a student meets them: the ice run, then the water run.
inline const Lab::Step kChooseIceBeaker{"ChooseIceBeaker"};
inline const Lab::Step kCountIceCubes{"CountIceCubes"};
inline const Lab::Step kAddIceCubes{"AddIceCubes"};
inline const Lab::Step kPlaceIceBeaker{"PlaceIceBeaker"};
inline const Lab::Step kIceThermometer{"IceThermometer"};
inline const Lab::Step kIceBurner{"IceBurner"};
inline const Lab::Step kIceFlameMode{"IceFlameMode"};
inline const Lab::Step kIceSet{"IceSet"};
inline const Lab::Step kIceHeatGraph{"IceHeatGraph"};
inline const Lab::Step kIceGraphOpened{"IceGraphOpened"};
inline const Lab::Step kIceGraphClosed{"IceGraphClosed"};
inline const Lab::Step kIceEnergyGraph{"IceEnergyGraph"};
inline const Lab::Step kIceTablet{"IceTablet"};
inline const Lab::Step kIceDone{"IceDone"};
inline const Lab::Step kChooseWaterBeaker{"ChooseWaterBeaker"};
inline const Lab::Step kWaterAmount{"WaterAmount"};
inline const Lab::Step kAddWater{"AddWater"};
inline const Lab::Step kPlaceWaterBeaker{"PlaceWaterBeaker"};
inline const Lab::Step kWaterThermometer{"WaterThermometer"};
inline const Lab::Step kWaterBurner{"WaterBurner"};
inline const Lab::Step kWaterFlameMode{"WaterFlameMode"};
inline const Lab::Step kWaterSet{"WaterSet"};
inline const Lab::Step kWaterHeatGraph{"WaterHeatGraph"};
inline const Lab::Step kWaterGraphOpened{"WaterGraphOpened"};
inline const Lab::Step kWaterGraphClosed{"WaterGraphClosed"};
inline const Lab::Step kWaterEnergyGraph{"WaterEnergyGraph"};
inline const Lab::Step kWaterTablet{"WaterTablet"};

// Reports the ice run's step, or the water run's when the water beaker was chosen last.
void ReportRunStep(const Lab::Step& ice, const Lab::Step& water);

}  // namespace SpecificAndLatentHeat
