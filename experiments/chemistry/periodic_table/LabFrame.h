#pragma once
// Periodic table: the module's name, and the guidance steps its code reports by their names in the scene.
#include "experiments/kit/frame/ModuleFrame.h"

namespace PeriodicTable {

inline constexpr char kModule[] = "PeriodicTable";
using Lab = kit::Module<kModule>;

// Hydrogen's card opened (the guidance's first ask), then any other element's.
inline const Lab::Step kOpenHydrogenStep{"OpenHydrogen"};
inline const Lab::Step kOpenElementStep{"OpenElement"};
// The jigsaw opened (the jigsaw's own question and line lead it from there).
inline const Lab::Step kOpenJigsawStep{"OpenJigsaw"};

}  // namespace PeriodicTable
