/*
 * Sets up the bench's camera numbers as a profile and reports zooming in through ZoomedIn. The
 * base class does the zooming; the code here only looks at the input or the view around the base
 * call and then calls the hook.
 */
#include "experiments/kit/camera/SoundBenchCamera.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace kit {

using engine::Input;

CameraProfile SoundBenchProfile(float pinchMax) {
    CameraProfile p;
    p.touch = CameraProfile::When::OnAndroid;
    p.hint = CameraProfile::When::Always;
    p.pinchWithinBounds = true;
    p.pinchMarksScrolling = true;
    p.orbit = CameraProfile::MouseOrbit::Free;
    p.wheelNeedsFlag = false;
    p.wheelMarks = CameraProfile::MarksScrolling::Always;
    p.continuousZoom = false;
    p.zoomButtonsMarkScrolling = true;
    p.minZoomV = 20;
    p.maxZoomV = 70;
    p.zoomMaxBound = pinchMax;
    p.tourHooks = false;
    return p;
}

SoundBenchCamera::SoundBenchCamera() { UseProfile(SoundBenchProfile()); }

void SoundBenchCamera::LateUpdate() {
    // What the frame's input asks, read before the kit's frame acts on it.
    const bool touch = TouchFrame();
    // Touch and wheel exclude each other: the wheel is read only when this is not a touch frame.
    const bool pinch = touch && Input::touchCount >= 2;
    const bool wheelIn = !touch && Input::GetAxis("Mouse ScrollWheel") > 0;
    OrbitZoomCamera::LateUpdate();
    if (pinch) ZoomedIn(ZoomInput::Pinch);
    if (wheelIn) ZoomedIn(ZoomInput::Wheel);
}

void SoundBenchCamera::ZoomInButton() {
    const float before = fieldOfView();
    CameraZoomIn();
    // At a bound the view stays as it was, so the press is not reported.
    if (fieldOfView() != before) ZoomedIn(ZoomInput::Button);
}

}  // namespace kit
