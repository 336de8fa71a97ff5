/*
 * Derives one flag that drives the camera and its fallback in opposition, and copies a target's
 * pose in LateUpdate, leaving the follower where it stands while no target is set.
 */
#include "experiments/kit/optics/InsetCamera.h"

#include "engine/core/Transform.h"

namespace kit {

bool ShowInsetCamera(engine::GameObject* camera, engine::GameObject* panel, bool wanted,
                     engine::GameObject* fallback) {
    const bool draws = wanted && camera && panel && panel->activeInHierarchy();
    if (camera) camera->SetActive(draws);
    if (fallback) fallback->SetActive(!draws);
    return draws;
}

void FollowPose::LateUpdate() {
    if (!target) return;
    transform()->SetPosition(target->transform()->position());
    transform()->SetRotation(target->transform()->rotation());
}

}  // namespace kit
