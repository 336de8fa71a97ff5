/*
 * Runs a lab's second camera beside the main controller, which it finds through the shared `bus`
 * channel. It publishes itself there when enabled, borrows the main controller's zoom controls at
 * start, and runs the inherited orbit and zoom in each late update. The four views go through
 * View, which either jumps by way of Turn or starts the Glide coroutine, depending on
 * glideSeconds.
 */
#include "experiments/kit/holders/SecondCamera.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/holders/HolderCamera.h"

namespace kit {

void SecondCamera::OnEnable() { Publish(bus, this); }

bool SecondCamera::InTour() const {
    HolderCamera* main = HolderCamera::Of(bus);
    return main && main->instructionstart;
}

void SecondCamera::Start() {
    if (!InTour() && !orbitInTour) OrbittingToggle = true;
    // Must come before HolderOrbit::Start, which writes the camera's field of view to the slider.
    // Without a main controller, this one keeps its own references.
    if (HolderCamera* main = HolderCamera::Of(bus)) {
        cameraZoomInOutSlider = main->cameraZoomInOutSlider;
        cameraZoomInButton = main->cameraZoomInButton;
        cameraZoomOutButton = main->cameraZoomOutButton;
    }
    HolderOrbit::Start();
}

void SecondCamera::LateUpdate() {
    // Closed before LatePaths, so a drag in this same frame already finds the orbit off.
    if (InTour() && !orbitInTour) OrbittingToggle = false;
    LatePaths();
}

void SecondCamera::Turn(engine::GameObject* pose, engine::Vector3 euler) {
    if (freezerotatebutton || !mainCam || !mainCam->activeInHierarchy()) return;
    StopAllCoroutines();
    if (pose) mainCam->transform()->localPosition = pose->transform()->localPosition;
    engine::DORotate(mainCam->transform(), euler, camMoveSpeed);
}

void SecondCamera::View(engine::GameObject* pose, engine::Vector3 jumpEuler, engine::Vector3 glideEuler) {
    if (glideSeconds <= 0) return Turn(pose, jumpEuler);
    if (freezerotatebutton || !mainCam || !mainCam->activeInHierarchy()) return;
    // Ends a glide still under way, or two would pull the camera toward different poses.
    StopAllCoroutines();
    viewRoutine = StartCoroutine(Glide(engine::Ref<engine::GameObject>(pose), glideEuler));
}

engine::Routine SecondCamera::Glide(engine::Ref<engine::GameObject> pose, engine::Vector3 euler) {
    float elapsed = 0;
    // The camera is checked again on each frame, as it may be destroyed while the glide waits.
    while (elapsed < glideSeconds && mainCam) {
        engine::Transform* cam = mainCam->transform();
        if (pose) {
            engine::Vector3 now = cam->localPosition;
            float f = std::clamp(elapsed / glideSeconds, 0.f, 1.f);
            // The fraction applies to the way still left, not to the whole way. From 0 toward 8, a
            // step at 0.25 reaches 2, and the next at 0.5 covers half of the remaining 6 and
            // reaches 5.
            cam->localPosition = now + (pose->transform()->localPosition - now) * f;
        }
        cam->SetLocalEulerAngles(euler);
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
}

void SecondCamera::FrontView() { View(camFrontPos.get(), {0, frontroto, 0}, {0, 180, 0}); }
void SecondCamera::RightView() { View(camRightPos.get(), {0, rightroto, 0}, {0, 270, 0}); }
void SecondCamera::LeftView() { View(camLeftPos.get(), {0, leftroto, 0}, {0, 90, 0}); }
void SecondCamera::TopView() { View(camTopPos.get(), {80, 180, 0}, {90, 90, 0}); }

void SecondCamera::ValueSliderCheck(float v) { SetFieldOfView(mainCam.get(), v); }

}  // namespace kit
