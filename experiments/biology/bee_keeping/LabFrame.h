#pragma once
// Bee Keeping: the module's name, its game (the kit's farming game on the bee cards), the
// farm camera with its views and the guided tour of the camera.
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/farming/FarmGame.h"
#include "experiments/kit/farming/FarmMachinery.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace BeeKeeping {

inline constexpr char kModule[] = "BeeKeeping";
using Lab = kit::Module<kModule>;

// The game: species, hive, forage and product, each scored for productivity.
class GameManager : public Lab::Thin<GameManager, kit::FarmGame, "GameManager"> {
  public:
    GameManager() { profile = kit::FarmProfile::Bee(); }
};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {};

// The farm's family: the screen manager that relays the tab buttons, the pause button, the
// billboard.
using Machinery = kit::FarmMachinery<Lab>;

}  // namespace BeeKeeping
