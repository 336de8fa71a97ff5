/*
 * Turns a chosen view into a camera glide. ApplyRig takes the view's pose object from PoseFor and
 * hands it with the main camera to GlideToPose, which starts one tween for position and one for
 * rotation. Nothing waits for those tweens, so AfterViewMove runs while the camera is still on its
 * way.
 */
#include "experiments/kit/camera/CameraViews.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/common/Children.h"

namespace kit {

// These views are this switch's own poses: the tabbed lab's per-activity front pose never applies.
CameraViews::CameraViews() { activityUsingPoseObjects.assign(1, '\x1f'); }

void CameraViews::Start() {
    if (!markersByName) return;
    camFrontPos = FindActive("FrontPos", this);
    camLeftPos = FindActive("LeftPos", this);
    camRightPos = FindActive("RightPos", this);
    camTopPos = FindActive("TopPos", this);
}

engine::GameObject* CameraViews::PoseFor(CameraView view) const {
    switch (view) {
        case CameraView::Front:
            return camFrontPos.get();
        case CameraView::Right:
            return camRightPos.get();
        case CameraView::Top:
            return camTopPos.get();
        case CameraView::Left:
            return camLeftPos.get();
    }
    return nullptr;
}

void GlideToPose(engine::GameObject* camera, engine::GameObject* pose, float positionSeconds,
                 float rotationSeconds, std::function<void()> done) {
    if (!pose || !camera) return;
    // The pose's local values become world goals: a pose at local (0, 1, 0) under a parent at (5,
    // 0, 0) sends the camera to (0, 1, 0).
    engine::Tween move =
        engine::DOMove(camera->transform(), pose->transform()->localPosition, positionSeconds);
    // Tied to the position tween alone, so with a longer rotationSeconds the camera is still
    // turning when this runs. With a null pose or camera it never runs.
    if (done) move.OnComplete(std::move(done));
    engine::DORotate(camera->transform(), pose->transform()->localEulerAngles(), rotationSeconds);
}

void CameraViews::MoveCameraTo(engine::GameObject* pose, float positionSeconds, float rotationSeconds,
                               std::function<void()> done) {
    GlideToPose(mainCam.get(), pose, positionSeconds, rotationSeconds, std::move(done));
}

void CameraViews::ApplyRig(CameraView view) {
    MoveCameraTo(PoseFor(view), camMoveSpeed, camMoveSpeed);
    AfterViewMove(view);
}

}  // namespace kit
