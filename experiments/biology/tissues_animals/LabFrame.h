#pragma once
// The animal tissue explorer: the kit's tissue family under the names this module's scene uses, with
// the animal module's profile: the animal half and the explorer's own classes, which the tissue
// modules both hold, and the muscle model's stretch, this module's alone.
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/tissue/AnimalTissueFrame.h"
#include "experiments/kit/tissue/Cues.h"
#include "experiments/kit/tissue/TissueFrame.h"

namespace Tissues_Animals {

inline constexpr char kModule[] = "Tissues_Animals";  // the namespace, letter for letter
inline kit::TissueProfile Settings() {
    kit::TissueProfile p = kit::TissueProfile::Animals(kModule);
    p.restoresStartColour = true;  // this scene's tints multiply into its tabs' navy pictures
    return p;
}
using Lab = kit::Module<kModule, Settings>;

// The slides, the microscope view, the tissue groups and their back button.
using Animal = kit::AnimalTissueFrame<Lab>;
// The plant explorer's classes, the tour, the hooks, the locks, the cues and the camera.
using Explorer = kit::TissueFrame<Lab>;

class Streching_Unstreching_Script
    : public Lab::Thin<Streching_Unstreching_Script, kit::StretchToggle, "Streching_Unstreching_Script"> {};

}  // namespace Tissues_Animals
