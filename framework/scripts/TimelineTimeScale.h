#pragma once
// Plays its object's timeline at `timeScale` times its normal rate, from the moment it starts.
#include "engine/core/Behaviour.h"

namespace engine {
class PlayableDirector;
}

namespace framework {

class TimelineTimeScale : public engine::Behaviour {
  public:
    float timeScale = 1;

    void Awake() override;
    void OnDestroy() override;
    // Applies `timeScale` to a timeline that is playing (call it after changing the value).
    void SetSpeed();

  private:
    engine::Ref<engine::PlayableDirector> director_;
    int playedListener_ = -1;
};

}  // namespace framework
