/*
 * Fits the rest-pose orbit camera to three variants by building a profile for each, and turns
 * labels to the main camera. In the Suspend variant a flag gates the orbit: SliderValueChange sets
 * it, and LateUpdate skips the base update until the button is up.
 */
#include "experiments/kit/farming/FarmCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace kit {

namespace {

CameraProfile FarmOrbit(FarmCamera::Variant v) {
    CameraProfile p = CameraProfile::RestPoseOrbit(false);
    if (v == FarmCamera::Variant::Pinch) {
        // Two fingers step the zoom slider as the wheel does (spreading lowers it).
        p.touch = CameraProfile::When::WithTouch;
        p.sliderStepPinches = true;
        p.pinchSetsSlider = true;
        p.pinchWithinBounds = false;
    }
    return p;
}

}  // namespace

FarmCamera::FarmCamera(Variant v) { SetVariant(v); }

void FarmCamera::SetVariant(Variant v) {
    variant_ = v;
    UseProfile(FarmOrbit(v));
}

void FarmCamera::LateUpdate() {
    if (variant_ != Variant::Suspend) {
        RestPoseCamera::LateUpdate();
        return;
    }
    if (!onObject) RestPoseCamera::LateUpdate();
    // Tested after the orbit step, so the frame that finds the button up still skips the orbit,
    // which resumes on the next one.
    if (!engine::Input::GetMouseButton(0)) onObject = false;
}

void FarmCamera::SliderValueChange() {
    onObject = true;
    engine::Log::Info("Camera off");
}

void FarmBillboard::LateUpdate() {
    if (engine::Camera* cam = engine::Camera::main()) transform()->LookAt(cam->transform()->position());
}

}  // namespace kit
