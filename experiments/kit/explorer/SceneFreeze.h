#pragma once
// Freezes and resumes the whole scene with its video (a module's VideoPlayerInitControl): the pause
// sets the time scale to 0, so every story, delayed call and timed wait holds, and pauses the
// scene's published video panel; the play sets the time scale to 1 and plays that video on.
#include <string>

#include "engine/core/Behaviour.h"

namespace kit {

class SceneFreeze : public engine::Behaviour {
  public:
    std::string bus;  // the module's channel, where its published video panel is found

    void ScenePause();
    void ScenePlay();
};

}  // namespace kit
