#pragma once
// The plant tissue explorer: the kit's tissue family under the names this module's scenes use, with
// the plant module's profile: the explorer's own classes and the animal half, which the tissue
// modules both hold.
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/tissue/AnimalTissueFrame.h"
#include "experiments/kit/tissue/TissueFrame.h"

namespace Tissues {

inline constexpr char kModule[] = "Tissues";  // the namespace, letter for letter
inline kit::TissueProfile Settings() { return kit::TissueProfile::Plants(kModule); }
using Lab = kit::Module<kModule, Settings>;

// The screens, labels, guided mode, tour, hooks, locks, cues and camera.
using Explorer = kit::TissueFrame<Lab>;
// The slides, the microscope view, the tissue groups and their back button.
using Animal = kit::AnimalTissueFrame<Lab>;

}  // namespace Tissues
