#include "experiments/kit/holders/SecondCamera.h"

#include "engine/tween/TransformTweens.h"
#include "experiments/kit/holders/HolderCamera.h"

namespace kit {

void SecondCamera::OnEnable() { Publish(bus, this); }

bool SecondCamera::InTour() const {
    HolderCamera* main = HolderCamera::Of(bus);
    return main && main->instructionstart;
}

void SecondCamera::Start() {
    if (!InTour()) OrbittingToggle = true;
    if (HolderCamera* main = HolderCamera::Of(bus)) {
        cameraZoomInOutSlider = main->cameraZoomInOutSlider;
        cameraZoomInButton = main->cameraZoomInButton;
        cameraZoomOutButton = main->cameraZoomOutButton;
    }
    HolderOrbit::Start();
}

void SecondCamera::LateUpdate() {
    if (InTour()) OrbittingToggle = false;
    LatePaths();
}

void SecondCamera::Turn(engine::GameObject* pose, engine::Vector3 euler) {
    if (freezerotatebutton || !mainCam || !mainCam->activeInHierarchy()) return;
    StopAllCoroutines();
    if (pose) mainCam->transform()->localPosition = pose->transform()->localPosition;
    engine::DORotate(mainCam->transform(), euler, camMoveSpeed);
}

void SecondCamera::FrontView() { Turn(camFrontPos.get(), {0, frontroto, 0}); }
void SecondCamera::RightView() { Turn(camRightPos.get(), {0, rightroto, 0}); }
void SecondCamera::LeftView() { Turn(camLeftPos.get(), {0, leftroto, 0}); }
void SecondCamera::TopView() { Turn(camTopPos.get(), {80, 180, 0}); }

void SecondCamera::ValueSliderCheck(float v) { SetFieldOfView(mainCam.get(), v); }

}  // namespace kit
