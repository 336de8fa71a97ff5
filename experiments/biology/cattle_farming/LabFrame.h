#pragma once
// Cattle Farming: the module's name, its game (the kit's farming game on the cattle cards), the
// farm camera with its views and the guided tour of the camera.
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/farming/FarmGame.h"
#include "experiments/kit/farming/FarmMachinery.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace CattleFarming {

inline constexpr char kModule[] = "CattleFarming";
using Lab = kit::Module<kModule>;

// The game: breed, housing, feed and health care, each scored for health and productivity.
class GameManager : public Lab::Thin<GameManager, kit::FarmGame, "GameManager"> {
  public:
    GameManager() { profile = kit::FarmProfile::Cattle(); }
};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {};

// The farm's family: the screen manager that relays the tab buttons, the pause button, the
// billboard.
using Machinery = kit::FarmMachinery<Lab>;

}  // namespace CattleFarming
