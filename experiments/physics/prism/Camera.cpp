/*
 * Drives the bench camera in two modes, chosen each frame by whether the main camera is
 * orthographic. In the normal view the kit's orbit camera does the work under the profile set in
 * the constructor. In the flat view LateUpdate adds its own frame, where the wheel resizes the
 * picture and a drag pans it. The zoom slider serves both modes, so its value is a field of view
 * in one and an orthographic size in the other. The preset glides are separate and tween whichever
 * transform they were given.
 */
#include "experiments/physics/prism/Camera.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/prism/GameManager.h"
#include "experiments/physics/prism/Light.h"

namespace Prism {

using engine::Input;
using engine::Vector3;

namespace {
// The measuring view's pan box and its distance from the bench.
constexpr float kPanMinX = -2.8f, kPanMaxX = -2.1f, kPanMinY = -0.3f, kPanMaxY = 0.3f, kViewZ = -6.96f;
}  // namespace

MouseMovement::MouseMovement() {
    kit::CameraProfile p;
    p.touch = kit::CameraProfile::When::OnAndroid;
    p.hint = kit::CameraProfile::When::Always;
    p.radiusFromFirstFrameZ = true;
    p.wheelNeedsFlag = false;
    p.continuousZoom = false;  // the controller writes zoomFromUI; this copy does not read it
    p.tourHooks = false;
    p.minZoomV = 20;
    // ReduceWidthLR in GameManager.cpp puts the same 20 to 70 on the zoom slider, so change the
    // limits in both places.
    p.maxZoomV = 70;
    UseProfile(p);
    TouchZoomSpeed = 0.05f;
}

void MouseMovement::Start() {
    OrbitZoomCamera::Start();
    // Set without notifying, so that showing the current field of view does not call
    // SliderValueChanged.
    if (cameraZoomInOutSlider)
        if (engine::Camera* cam = engine::Camera::main()) cameraZoomInOutSlider->SetValueWithoutNotify(cam->fieldOfView);
}

// False also when there is no main camera, which is why OrthographicFrame can use the camera
// without testing it.
bool MouseMovement::FrameSuspended() const {
    engine::Camera* cam = engine::Camera::main();
    return cam && cam->orthographic;
}

void MouseMovement::LateUpdate() {
    OrbitZoomCamera::LateUpdate();
    if (FrameSuspended()) OrthographicFrame();
}

void MouseMovement::SliderValueChanged(float value) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    if (cam->orthographic)
        cam->orthographicSize = value;
    else
        cam->fieldOfView = value;
}

void MouseMovement::SetOrthographicSize(float size) {
    engine::Camera* cam = engine::Camera::main();
    // The beam lines follow the size so that they look equally thin at each zoom: a size of 0.3
    // gives a width of 0.003.
    v = std::clamp(size, camMinZoomValue, camMaxZoomValue);
    cam->orthographicSize = v;
    if (cameraZoomInOutSlider) cameraZoomInOutSlider->SetValueWithoutNotify(v);
    if (LightSource* light = LightSource::instance.get())
        for (auto& lr : light->lineRenderers)
            if (lr) lr->startWidth = lr->endWidth = v / 100;
}

void MouseMovement::OrthographicFrame() {
    engine::Camera* cam = engine::Camera::main();
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    // The wheel works before the protractor test below, so only the pan depends on the protractor.
    // From 0.2 one step back gives 0.3; at 0.4 the clamp holds it.
    if (wheel < 0) SetOrthographicSize(cam->orthographicSize + 0.1f);
    if (wheel > 0) SetOrthographicSize(cam->orthographicSize - 0.1f);
    GameManager* gm = GameManager::instance.get();
    // Without the protractor out the close-up holds still.
    if (!gm || !gm->protractorObj || !gm->protractorObj->activeInHierarchy()) {
        panning_ = false;
        return;
    }
    engine::Transform* t = cam->transform();
    const bool guarded = kit::PointerFlag::IsSet(bus) || kit::PartGrab::Held();
    if (Input::GetMouseButtonDown(0)) {
        // The guard is read at the press: a drag that begins on a guarded spot never pans, even
        // after the pointer leaves it.
        panning_ = !guarded;
        if (panning_) touchStart = cam->ScreenToWorldPoint(Input::mousePosition);
    }
    if (Input::GetMouseButton(0) && panning_ && !guarded) {
        // The camera moves by the gap between the pressed world point and the one now under the
        // pointer, which brings the pressed point back there. touchStart therefore stays fixed for
        // the whole drag. An x of -2.0 is held at -2.1.
        Vector3 p = t->position() + (touchStart - cam->ScreenToWorldPoint(Input::mousePosition));
        t->SetPosition({std::clamp(p.x, kPanMinX, kPanMaxX), std::clamp(p.y, kPanMinY, kPanMaxY), kViewZ});
    }
    if (!Input::GetMouseButton(0)) panning_ = false;
}

void CameraController::SetCamera(int i) {
    if (!cameraTrans || i < 0 || i >= static_cast<int>(cameraTargets.size()) || !cameraTargets[i]) {
        kit::ReportMissing("camera preset " + std::to_string(i), this);
        return;
    }
    // Both tweens share one duration, so position and rotation arrive together.
    engine::DOMove(cameraTrans.get(), cameraTargets[i]->position(), moveDuration);
    engine::DORotate(cameraTrans.get(), cameraTargets[i]->eulerAngles(), moveDuration);
}

}  // namespace Prism
