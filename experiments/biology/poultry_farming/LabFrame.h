#pragma once
// Poultry Farming: the module's name and its game (the kit's farming game on the poultry cards).
#include "experiments/kit/farming/FarmGame.h"
#include "experiments/kit/farming/FarmMachinery.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace PoultryFarming {

inline constexpr char kModule[] = "PoultryFarming";
using Lab = kit::Module<kModule>;

// The game: breed, housing, feed and health care, each scored for health and productivity; the
// camera stays where the scene puts it, the wheel zooms.
class GameManager : public Lab::Thin<GameManager, kit::FarmGame, "GameManager"> {
  public:
    GameManager() { profile = kit::FarmProfile::Poultry(); }
};

// The farm's family: the orbit camera that turns round the yard (two fingers step its zoom), the
// pause button, the billboard.
using Machinery = kit::FarmMachinery<Lab, kit::FarmCamera::Variant::Pinch>;

}  // namespace PoultryFarming
