/*
 * Moves the main camera between four fixed views and handles zooming and panning. CameraSwitch
 * reads the view poses from marker objects once in Start, and each view button then sends the
 * camera to a stored pose through Glide, which also records whether the top view is chosen.
 * MouseMovement does its work in LateUpdate, and only while the UI manager's cameraIsOnTop is set.
 */
#include "experiments/physics/potential_divider/CameraSwitch.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/potential_divider/InstructionDataScriptPotentialDivider.h"
#include "experiments/physics/potential_divider/UIManager.h"

namespace PotentialDivider {

using engine::Input;

void CameraSwitch::Start() {
    Thin::Awake();
    auto capture = [](const engine::Ref<engine::GameObject>& marker, engine::Vector3& position,
                      engine::Vector3& euler) {
        // A missing marker is reported and its stored pose stays untouched, so the other views
        // still work.
        if (!marker) {
            kit::ReportMissing("a view marker of CameraSwitch");
            return;
        }
        position = marker->transform()->localPosition;
        euler = marker->transform()->eulerAngles();
    };
    capture(frontCamGO, frontCamPosition, frontCamRotation);
    capture(topCamGO, topCamPostition, topCamRotation);
    capture(leftCameGO, leftCamPosition, leftCamRotation);
    capture(rightCameGO, rightCamPosition, rightCamRotation);
    // The opening view is the lab's, not the student's press: the tour's front-view step waits.
    Glide(frontCamPosition, frontCamRotation, false, "Front View");
}

void CameraSwitch::Glide(engine::Vector3 position, engine::Vector3 euler, bool top, const char* caption) {
    // Update zooms only while this flag is set, so every change of view has to pass through here
    // to keep the flag true to the view.
    isTopViewSelected = top;
    if (UIManager* ui = UIManager::instance.get()) ui->cameraIsShowingInfo = false;
    if (mainCam) {
        // The move and the turn get the same camRotationSpeed, which keeps them in step.
        engine::DOMove(mainCam->transform(), position, camRotationSpeed);
        engine::DORotate(mainCam->transform(), euler, camRotationSpeed);
    }
    NameView(caption);
}

void CameraSwitch::NameView(const char* caption) {
    if (CamView) kit::SetText(CamView.get(), caption);
}

void CameraSwitch::CameraFrontView() {
    Glide(frontCamPosition, frontCamRotation, false, "Front View");
    // Only the front view reports to the tour, and only when Guided gives one.
    if (auto* tour = InstructionDataScriptPotentialDivider::Guided()) tour->FrontViewTaken();
}
void CameraSwitch::CameraTopView() { Glide(topCamPostition, topCamRotation, true, "Top View"); }
void CameraSwitch::CameraLeftView() { Glide(leftCamPosition, leftCamRotation, false, "Left View"); }
void CameraSwitch::CameraRightView() { Glide(rightCamPosition, rightCamRotation, false, "Right View"); }

void CameraSwitch::Update() {
    if (!isTopViewSelected) return;
    engine::Camera* cam = engine::Camera::main();
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (!cam || wheel == 0) return;
    // The step is one degree per frame however far the wheel turned: a field of view of 40 becomes
    // 41 for a negative wheel value, which zooms out, and 39 for a positive one.
    cam->fieldOfView = std::clamp(cam->fieldOfView + (wheel < 0 ? 1.f : -1.f), zoomMinLimit, zoomMaxLimit);
}

// ---- the top view's pan and zoom ----

void MouseMovement::Start() {
    if (!engine::Prefs::HasKey("seenMobileInputInfo")) engine::Prefs::SetInt("seenMobileInputInfo", 0);
    // The flag is kept in the preferences, so the message comes up once and not again on later
    // visits while they last.
    if (engine::Prefs::GetInt("seenMobileInputInfo") == 0) {
        kit::Show(mobileControlMessage, true);
        engine::Prefs::SetInt("seenMobileInputInfo", 1);
    }
    engine::Vector3 e = transform()->eulerAngles();
    // The names cross over: xAngle holds the turn about the y axis and yAngle the tilt about x.
    // Writing them back with z = 0 removes any roll.
    xAngle = e.y;
    yAngle = e.x;
    transform()->SetEulerAngles({yAngle, xAngle, 0});
}

float MouseMovement::ClampAngle(float angle, float min, float max) {
    // Only one full turn is taken off, so 370 becomes 10, but 800 becomes 440 and is then cut to
    // max.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void MouseMovement::Zoom(float deltaMagnitudeDiff, float speed) {
    if (engine::Camera* cam = engine::Camera::main())
        cam->fieldOfView =
            std::clamp(cam->fieldOfView + deltaMagnitudeDiff * speed, ZoomMinBound, ZoomMaxBound);
}

void MouseMovement::LateUpdate() {
    UIManager* ui = UIManager::instance.get();
    if (!ui || !ui->cameraIsOnTop) return;
    if (engine::Application::platform() == engine::RuntimePlatform::Android) {
        if (Input::touchCount >= 2) {
            engine::Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
            // Taking each finger's last movement away gives the previous gap. If it was 200 and is
            // now 240, Zoom gets -40 and, with a positive speed, narrows the view, so spreading
            // the fingers zooms in.
            const float before =
                ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
            const float now = (a.position - b.position).magnitude();
            Zoom(before - now, TouchZoomSpeed);
        }
        // On Android the mouse code below is skipped, even with fewer than two fingers down.
        return;
    }
    // The press sets the starting point, so the first drag frame does not jump by the distance
    // from an older position.
    if (Input::GetMouseButtonDown(1)) lastPosition = Input::mousePosition;
    if (Input::GetMouseButton(1) && !kit::PointerFlag::IsSet(kModule)) {
        engine::Vector3 delta = Input::mousePosition - lastPosition;
        // A drag of 100 pixels shifts the camera by 0.1 units.
        transform()->Translate({delta.x * 0.001f, delta.y * 0.001f, 0});
        lastPosition = Input::mousePosition;
    }
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (engine::Camera* cam = engine::Camera::main(); cam && wheel != 0)
        cam->fieldOfView = std::clamp(cam->fieldOfView + (wheel < 0 ? 1.f : -1.f), 20.f, 60.f);
}

}  // namespace PotentialDivider
