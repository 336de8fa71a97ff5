#include "framework/guidance/GuidanceWindow.h"

#include "engine/core/GameObject.h"
#include "framework/helpers/AnimatorCalls.h"

namespace framework {

void GuidanceWindow::PlayAnimation(const std::string& stateName) {
    if (stateName == lastPlayedAnimClip) return;
    PlayState(containerAnimator.get(), stateName);
    lastPlayedAnimClip = stateName;
}

void GuidanceWindow::ActivateIfInactive() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

}  // namespace framework
