#pragma once
// Mole concept: the module's name, and the guidance steps its code reports or jumps to by their
// names in the scene. The guidance holds the three activities' steps in one list: mass, volume,
// balance.
#include "experiments/kit/frame/ModuleFrame.h"

namespace Mole {

inline constexpr char kModule[] = "Mole";
using Lab = kit::Module<kModule>;

// Mole by mass. A substance's press reports kChooseSubstance, so the guidance asks for the beaker
// next; the beaker's press reports kBeakerOnScale, so it asks for the zero button; the zero button
// reports kZeroScale, pointing at the substance then reports kReadName, and the last step asks for
// the answer; a right answer reports it, so the hint moves on to the weighing done. A gas jar opens
// its answer panel at once, so its press jumps to kTypeMass.
inline const Lab::Step kChooseSubstance{"ChooseSubstance"};
inline const Lab::Step kPutBeakerOnScale{"PutBeakerOnScale"};
inline const Lab::Step kBeakerOnScale{"BeakerOnScale"};
inline const Lab::Step kZeroScale{"ZeroScale"};
inline const Lab::Step kReadName{"ReadName"};
inline const Lab::Step kTypeMass{"TypeMass"};
inline const Lab::Step kWeighed{"Weighed"};

// Mole by volume: the conditions, the gas, the formula panel (its showing reports kVolumeFormula),
// then the answer, whose right one reports kTypeVolume.
inline const Lab::Step kChooseConditions{"ChooseConditions"};
inline const Lab::Step kChooseGas{"ChooseGas"};
inline const Lab::Step kVolumeFormula{"VolumeFormula"};
inline const Lab::Step kTypeVolume{"TypeVolume"};
inline const Lab::Step kFilled{"Filled"};

// Mole by balance: each dropdown's choice reports kChooseSubstances, the question's generation
// kGenerateQuestion, the formula panel's showing kBalanceFormula, then the answer, whose right one
// reports kTypeMasses.
inline const Lab::Step kChooseSubstances{"ChooseSubstances"};
inline const Lab::Step kPickOtherPan{"PickOtherPan"};
inline const Lab::Step kGenerateQuestion{"GenerateQuestion"};
inline const Lab::Step kReadQuestion{"ReadQuestion"};
inline const Lab::Step kBalanceFormula{"BalanceFormula"};
inline const Lab::Step kTypeMasses{"TypeMasses"};
inline const Lab::Step kBalanced{"Balanced"};

}  // namespace Mole
