#pragma once
// The 3D cell viewer: the module's name and the kit classes it binds under its own names (the labels
// that turn to the viewer, tilting with it, and the pointer-over-overlay flag its camera reads).
#include "experiments/kit/browser/LabelsLookAtCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace FundamentalUnitCell {

inline constexpr char kModule[] = "FundamentalUnitCell";
using Lab = kit::Module<kModule>;

// The labels face the viewer along the whole direction, so a viewer above a label tilts it.
class LabelsLookAtCamera : public Lab::Thin<LabelsLookAtCamera, kit::LabelsLookAtCamera, "LabelsLookAtCamera"> {
  public:
    LabelsLookAtCamera() { upright = false; }
};

class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

}  // namespace FundamentalUnitCell
