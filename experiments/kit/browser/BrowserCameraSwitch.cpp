/*
 * Moves the camera to a delayed front view, to an eyepiece or to a given pose, by tweens lasting
 * camMoveSpeed. The front view also advances the guided tour when its conditions hold. Moves to a
 * pose run the BeforeSetCameraView hook and then MoveCameraTo, either at once or from a coroutine
 * once setViewDelay has passed.
 */
#include "experiments/kit/browser/BrowserCameraSwitch.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace kit {

void BrowserCameraSwitch::DelayedFrontView(float delayTime) {
    if (mainCam && camFrontPos) {
        engine::Transform* cam = mainCam->transform();
        engine::DOMove(cam, camFrontPos->transform()->localPosition, camMoveSpeed).SetDelay(delayTime);
        engine::DORotate(cam, camFrontPos->transform()->localEulerAngles(), camMoveSpeed).SetDelay(delayTime);
    }
    AfterViewMove(CameraView::Front);
    GuidedTour* tour = GuidedTour::Of(bus);
    // The camera move above is already queued; from here on only the tour step is decided. It
    // needs an active instruction and a preceding left view.
    if (!tour || !tour->isInstructionClick || !isLeftView) return;
    OrbitCamera* orbit = OrbitCamera::Of(bus);
    if (orbit && orbit->isOrbiting) return;
    // Clearing the flag makes the step happen once per left view: a second front view returns at
    // the check above.
    isLeftView = false;
    if (tour->frontClickI) tour->frontClickI->SetActive(false);
    if (tour->camZoomClickI) tour->camZoomClickI->SetActive(true);
    if (frontButton) frontButton->interactable = false;
    if (orbit) orbit->set_enabled(true);
}

void BrowserCameraSwitch::scopeView(engine::GameObject* eyePosition) {
    FrontView();
    if (!eyePosition || !mainCam) return;
    // Tweens still running on the camera are stopped so that they do not compete with the move to
    // the eye position.
    engine::DOKill(mainCam->transform());
    engine::DOMove(mainCam->transform(), eyePosition->transform()->position(), camMoveSpeed);
    if (camFrontPos)
        engine::DORotate(mainCam->transform(), camFrontPos->transform()->localEulerAngles(), camMoveSpeed);
}

void BrowserCameraSwitch::SetCameraView(engine::GameObject* target) {
    if (!target) return;
    // Zero or a negative delay moves within this call; 0.5 hands the same two steps to the
    // coroutine half a second later.
    if (setViewDelay <= 0) {
        BeforeSetCameraView(target);
        MoveCameraTo(target, camMoveSpeed, camMoveSpeed);
        return;
    }
    StartCoroutine(SetCameraViewLater(target));
}

engine::Routine BrowserCameraSwitch::SetCameraViewLater(engine::GameObject* target) {
    // The target may be destroyed during the wait, so a Ref is held across it and tested before
    // use.
    engine::Ref<engine::GameObject> pose(target);
    co_await engine::WaitForSeconds(setViewDelay);
    if (!pose) co_return;
    // The hook runs after the wait, directly before the move, in the same order as the undelayed
    // path.
    BeforeSetCameraView(pose.get());
    MoveCameraTo(pose.get(), camMoveSpeed, camMoveSpeed);
}

}  // namespace kit
