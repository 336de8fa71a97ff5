#pragma once
// The diver scene as a module of the kit's frame: its scene prefix "PEKE", its thin classes (each
// with its own `instance`, the last one awoken) and the guidance steps it reports. The scene has no
// tabbed lab, so it has no settings record.
#include "experiments/kit/frame/ModuleFrame.h"

namespace PEKE {

inline constexpr char kModule[] = "PEKE";
using Lab = kit::Module<kModule>;

// The guidance steps the diver's controls report, in the order a student meets them.
inline const Lab::Step kFormulaShown{"FormulaShown"};  // the formula and values shown
inline const Lab::Step kMassChosen{"MassChosen"};      // a mass button
inline const Lab::Step kHeightChosen{"HeightChosen"};  // a platform by the slider or its buttons
inline const Lab::Step kDived{"Dived"};                // the dive
inline const Lab::Step kPaused{"Paused"};              // the fall paused
inline const Lab::Step kImageShown{"ImageShown"};      // ten seconds after play resumes

}  // namespace PEKE
