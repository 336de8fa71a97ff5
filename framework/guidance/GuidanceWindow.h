#pragma once
// Shared by the animated guidance windows: an animation controller driven by state names, and the
// name of the state played last, so asking twice in a row for the same state plays it once.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"

namespace framework {

class GuidanceWindow : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> containerAnimator;
    std::string lastPlayedAnimClip;

    void PlayAnimation(const std::string& stateName);
    // Activates the window's object when it is inactive.
    void ActivateIfInactive();
};

}  // namespace framework
