#pragma once
// The inset cameras of the optical benches. An inset camera draws straight onto the screen, in its
// own rectangle over the main view, so it must draw only while the panel that frames it is shown
// (in its place the panel may show a drawn picture); and an inset that looks where the student's
// eye looks takes the main camera's pose every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit {

// Shows `camera` exactly when `wanted` and `panel` is shown, and `fallback` (if any) exactly when
// it is not. Returns whether the camera draws. A missing camera or panel draws nothing.
bool ShowInsetCamera(engine::GameObject* camera, engine::GameObject* panel, bool wanted,
                     engine::GameObject* fallback = nullptr);

// Takes `target`'s world position and rotation every frame, after the frame's moves.
class FollowPose : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> target;
    void LateUpdate() override;
};

}  // namespace kit
