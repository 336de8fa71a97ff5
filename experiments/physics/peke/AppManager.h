#pragma once
// The diver scene's play/pause state.
#include "experiments/physics/peke/LabFrame.h"

namespace PEKE {

enum class States { Play = 0, Pause = 1 };

class AppManager : public Lab::Thin<AppManager, engine::Behaviour, "AppManager"> {
  public:
    States gameState = States::Play;
    // Play when the scene has no app manager yet.
    static bool Playing() { return !instance || instance->gameState == States::Play; }
};

}  // namespace PEKE
