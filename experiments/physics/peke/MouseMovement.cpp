#include "experiments/physics/peke/MouseMovement.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/FieldAccess.h"
#include "experiments/physics/peke/Guidance.h"
#include "experiments/physics/peke/InstructionDataScriptPEKE.h"

namespace PEKE {

float MouseMovement::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return engine::Mathf::Clamp(angle, min, max);
}

bool MouseMovement::IsPointerOverUIObject() { return engine::EventSystem::IsPointerOverGameObject(); }

float MouseMovement::fieldOfView() const {
    auto v = kit::GetFloatField(gameObject()->GetComponent("Camera"), "fieldOfView");
    return v ? *v : 60.f;
}

void MouseMovement::SetFieldOfView(float fov) {
    kit::SetFloatField(gameObject()->GetComponent("Camera"), "fieldOfView", fov);
}

void MouseMovement::SetFovAndSlider(float fov) {
    SetFieldOfView(fov);
    if (cameraZoomInOutSlider) cameraZoomInOutSlider->set_value(fov);
}

bool MouseMovement::TouchPlatform() {
    return engine::Application::platform() == engine::RuntimePlatform::Android &&
           engine::Input::touchSupported;
}

void MouseMovement::Start() {
    engine::Vector3 angles = transform()->eulerAngles();
    x = angles.y;
    y = angles.x;
    negDistance = {0, 0, -distance};
    if (!TouchPlatform()) return;
    xSpeed = ySpeed = 60;
    // The touch controls' hint, once per installation whichever lab shows it first.
    if (!engine::Prefs::HasKey("seenMobileInputInfo")) engine::Prefs::SetInt("seenMobileInputInfo", 0);
    if (engine::Prefs::GetInt("seenMobileInputInfo") == 0) {
        if (mobileControlMessage) mobileControlMessage->SetActive(true);
        engine::Prefs::SetInt("seenMobileInputInfo", 1);
    }
}

void MouseMovement::TouchZoom() {
    using engine::Input;
    if (Input::touchCount >= 2) {
        engine::Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
        float before = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).magnitude();
        float now = (t0.position - t1.position).magnitude();
        Zoom(before - now, TouchZoomSpeed);
        isScroll = true;
        if (InstructionDataScriptPEKE::IsOn()) {
            auto* g = InstructionDataScriptPEKE::instance.get();
            Hint(g->cameraZoomInI, false);
            Hint(g->cameraOrbitI, true);
        }
    } else if (Input::touchCount == 1) {
        engine::Touch t = Input::GetTouch(0);
        if (t.phase == engine::TouchPhase::Moved && target) Orbit(t);
        if (t.phase == engine::TouchPhase::Ended) EndOfOrbit();
    }
}

void MouseMovement::Orbit(const engine::Touch& touch) {
    if (!target) return;
    x += touch.deltaPosition.x * xSpeed * 0.005f;
    y -= touch.deltaPosition.y * ySpeed * 0.005f;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    engine::Quaternion rotation = engine::Quaternion::Euler({y, x, 0});
    transform()->SetRotation(rotation);
    transform()->SetPosition(target->position() + rotation * engine::Vector3(0, 0, -distance));
}

void MouseMovement::Zoom(float deltaMagnitudeDiff, float speed) {
    float fov = engine::Mathf::Clamp(fieldOfView() + deltaMagnitudeDiff * speed, ZoomMinBound, ZoomMaxBound);
    SetFovAndSlider(fov);
}

void MouseMovement::LateUpdate() {
    if (IsPointerOverUIObject()) return;
    if (TouchPlatform()) {
        TouchZoom();
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) clickedMousePosition = engine::Input::mousePosition;
    if (engine::Input::GetMouseButton(0) && target) {
        leavedMousePosition = engine::Input::mousePosition;
        if ((leavedMousePosition - clickedMousePosition).magnitude() > 0.1f) {
            x += engine::Input::GetAxis("Mouse X") * xSpeed * 0.02f;
            y -= engine::Input::GetAxis("Mouse Y") * ySpeed * 0.02f;
            y = ClampAngle(y, yMinLimit, yMaxLimit);
            engine::Quaternion rotation = engine::Quaternion::Euler({y, x, 0});
            transform()->SetRotation(rotation);
            transform()->SetPosition(target->position() +
                                     rotation * engine::Vector3(negDistance.x, 0, negDistance.z));
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) EndOfOrbit();
    float wheel = engine::Input::mouseScrollDelta.y;
    if (wheel < 0) {
        SetFovAndSlider(engine::Mathf::Clamp(fieldOfView() + 1, minZoomV, maxZoomV));
    } else if (wheel > 0) {
        isScroll = true;
        SetFovAndSlider(engine::Mathf::Clamp(fieldOfView() - 1, minZoomV, maxZoomV));
    }
    if (InstructionDataScriptPEKE::IsOn() && isScroll) {
        auto* g = InstructionDataScriptPEKE::instance.get();
        Hint(g->cameraZoomInI, false);
        Hint(g->cameraOrbitI, true);
    }
}

void MouseMovement::EndOfOrbit() {
    auto* g = InstructionDataScriptPEKE::instance.get();
    if (!InstructionDataScriptPEKE::IsOn() || g->isScrollingDone) return;
    Hint(g->cameraOrbitI, false);
    if (!isScroll) return;
    isScroll = false;
    isOrbit = true;
    g->FinishOrbitStep(60);
}

void MouseMovement::SliderValueCameraChanged(int newValue) {
    cameraZoomInOutSliderValue = static_cast<float>(newValue);
    SetFieldOfView(cameraZoomInOutSliderValue);
}

void MouseMovement::CameraZoomIn() {
    float fov = fieldOfView();
    if (fov > minZoomV) SetFovAndSlider(engine::Mathf::Clamp(fov - 1, minZoomV, maxZoomV));
}

void MouseMovement::CameraZoomOut() {
    float fov = fieldOfView();
    if (fov < maxZoomV) SetFovAndSlider(engine::Mathf::Clamp(fov + 1, minZoomV, maxZoomV));
}

void CameraFollow::LateUpdate() {
    if (!targetTransform) return;
    engine::Vector3 t = targetTransform->position();
    tempVec3 = {t.x, t.y + 5, transform()->position().z};
    transform()->SetPosition(tempVec3);
}

}  // namespace PEKE
