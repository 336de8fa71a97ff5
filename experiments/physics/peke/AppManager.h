#pragma once
// The diver scene's play/pause state.
#include "engine/core/Behaviour.h"

namespace PEKE {

enum class States { Play = 0, Pause = 1 };

class AppManager : public engine::Behaviour {
  public:
    static inline engine::Ref<AppManager> instance;
    States gameState = States::Play;
    void Start() override { instance = this; }
    // Play when the scene has no app manager yet.
    static bool Playing() { return !instance || instance->gameState == States::Play; }
};

}  // namespace PEKE
