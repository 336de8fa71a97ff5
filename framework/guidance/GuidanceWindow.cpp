/*
 * Plays window animations by state name, skipping immediate repeats.
 */
#include "framework/guidance/GuidanceWindow.h"

#include "engine/core/GameObject.h"

namespace framework {

void GuidanceWindow::PlayAnimation(const std::string& stateName) {
    if (stateName == lastPlayedAnimClip) return;
    if (auto* a = containerAnimator.get()) a->Play(stateName);
    // Recorded even without an animator, so a repeat is skipped then too.
    lastPlayedAnimClip = stateName;
}

void GuidanceWindow::ActivateIfInactive() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

}  // namespace framework
