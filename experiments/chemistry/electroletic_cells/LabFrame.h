#pragma once
// Galvanic and electrolytic cells: the galvanic cell of its own (a zinc and a copper half-cell the
// student joins with a salt bridge and wires through a bulb) beside the electrolytic cell, which is
// the kit's electrolysis bench in its cells form (zinc chloride between graphite electrodes, a power
// supply driving it). Two scene buttons switch between the views.
#include "experiments/kit/electrolysis/ElectroFrame.h"

namespace ElectroleticCells {

inline constexpr char kModule[] = "ElectroleticCells";
kit::ElectroProfile Settings();
using Lab = kit::Module<kModule, Settings>;
using Bench = kit::ElectroFrame<Lab>;

// The guidance steps, in the order of the scene's guidance.
inline const Lab::Step kStandDown{"StandDown"};
inline const Lab::Step kTubeIn{"TubeIn"};
inline const Lab::Step kStandUp{"StandUp"};
inline const Lab::Step kCompare{"Compare"};
inline const Lab::Step kPlateTip{"PlateTip"};
inline const Lab::Step kRodDown{"RodDown"};
inline const Lab::Step kPowerOn{"PowerOn"};
inline const Lab::Step kRodUp{"RodUp"};

}  // namespace ElectroleticCells
