#pragma once
// Electrolysis: the kit's electrolysis bench with its six cases (a brass key plated with copper, a
// brass spoon plated with silver, molten lead bromide, alumina in molten cryolite, brine and
// acidified water), the bench camera, and the guidance steps its pieces report by name.
#include "experiments/kit/electrolysis/ElectroFrame.h"

namespace Electrolysis {

inline constexpr char kModule[] = "Electrolysis";
kit::ElectroProfile Settings();
using Lab = kit::Module<kModule, Settings>;
using Bench = kit::ElectroFrame<Lab>;

// The guidance steps, in the order of the scene's guidance.
inline const Lab::Step kOpenPlating{"OpenPlating"};
inline const Lab::Step kZoomIn{"ZoomIn"};
inline const Lab::Step kCopperPlate{"CopperPlate"};
inline const Lab::Step kCopperRodDown{"CopperRodDown"};
inline const Lab::Step kCopperPowerOn{"CopperPowerOn"};
inline const Lab::Step kCopperRodUp{"CopperRodUp"};
inline const Lab::Step kSilverPlate{"SilverPlate"};
inline const Lab::Step kSilverRodDown{"SilverRodDown"};
inline const Lab::Step kSilverPowerOn{"SilverPowerOn"};
inline const Lab::Step kSilverRodUp{"SilverRodUp"};
inline const Lab::Step kOpenLead{"OpenForLeadBromide"};
inline const Lab::Step kLeadRodDown{"LeadRodDown"};
inline const Lab::Step kLeadPowerOn{"LeadPowerOn"};
inline const Lab::Step kLeadBurner{"LeadBurner"};
inline const Lab::Step kLeadGas{"LeadGas"};
inline const Lab::Step kLeadRodUp{"LeadRodUp"};
inline const Lab::Step kOpenAlumina{"OpenForAlumina"};
inline const Lab::Step kAluminaPlate{"AluminaPlate"};
inline const Lab::Step kAluminaRodDown{"AluminaRodDown"};
inline const Lab::Step kAluminaPowerOn{"AluminaPowerOn"};
inline const Lab::Step kAluminaRodUp{"AluminaRodUp"};
inline const Lab::Step kOpenBrine{"OpenForBrine"};
inline const Lab::Step kBrinePowerOn{"BrinePowerOn"};
inline const Lab::Step kBrineAnodeTest{"BrineAnodeTest"};
inline const Lab::Step kBrineCathodeTest{"BrineCathodeTest"};
inline const Lab::Step kOpenWater{"OpenForWater"};
inline const Lab::Step kWaterPowerOn{"WaterPowerOn"};
inline const Lab::Step kWaterAnodeTest{"WaterAnodeTest"};
inline const Lab::Step kWaterCathodeTest{"WaterCathodeTest"};

}  // namespace Electrolysis
