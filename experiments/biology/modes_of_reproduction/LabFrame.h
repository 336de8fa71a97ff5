#pragma once
// Modes of Reproduction: the module's name, the kit's camera family under this module's names, and
// the activity pattern every activity of the module follows (Activity.h).
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace Modes_Of_Reproduction {

inline constexpr char kModule[] = "Modes_Of_Reproduction";
using Lab = kit::Module<kModule>;

// The explorer's camera: the kit's base copy of the orbit-and-zoom camera, its four views and the
// pointer guard that keeps a press on a panel from turning the bench.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

}  // namespace Modes_Of_Reproduction
