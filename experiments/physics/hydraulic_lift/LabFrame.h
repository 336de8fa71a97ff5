#pragma once
// The hydraulic lift: the module's name and the guidance steps its code reports, by their names in
// the scene (in the order the guidance shows them).
#include "experiments/kit/frame/ModuleFrame.h"

namespace HydraulicLift {

inline constexpr char kModule[] = "HydraulicLift";
using Lab = kit::Module<kModule>;

inline const Lab::Step kBasementStep{"Basement"};          // the basement view (or the car chosen there)
inline const Lab::Step kPress150Step{"Press150"};          // the piston pressed with 150 N
inline const Lab::Step kChoose200Step{"Choose200"};        // 200 N chosen
inline const Lab::Step kFirst200Step{"FirstPress200"};     // the three presses with 200 N
inline const Lab::Step kSecond200Step{"SecondPress200"};
inline const Lab::Step kThird200Step{"ThirdPress200"};
inline const Lab::Step kGaugeShownStep{"ShowGauge"};       // the pressure gauge brought out
inline const Lab::Step kGaugeOnPistonStep{"GaugeOnPiston"};  // the gauge touching piston 1
inline const Lab::Step kWatchLiftStep{"WatchLift"};        // where guidance resumes after a reset
inline const Lab::Step kVanBasementStep{"VanBasement"};    // the van chosen in the basement view
inline const Lab::Step kVanAreaStep{"VanArea"};            // the area of piston 2 changed for the van
inline const Lab::Step kVan250Step{"Van250"};              // 250 N chosen for the van
inline const Lab::Step kVanPressStep{"VanPress"};          // the piston pressed under the van

}  // namespace HydraulicLift
