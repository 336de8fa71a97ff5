#pragma once
// The animal tissue explorer's frame: the kit's tissue family under the names this module's scene
// uses, with the animal copy's settings (labels over the zoomed image, the field of view of a type,
// the back button's list of child buttons).
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/tissue/AnimalTissueFrame.h"

namespace Tissues_Animals {

inline constexpr char kModule[] = "Tissues_Animals";
inline kit::AnimalTissueSettings Settings() { return kit::AnimalTissueSettings::Animals(); }
using Lab = kit::Module<kModule, Settings>;

using Animal = kit::AnimalTissueFrame<Lab>;

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {};

}  // namespace Tissues_Animals
