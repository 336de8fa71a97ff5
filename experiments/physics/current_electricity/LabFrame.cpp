#include "experiments/physics/current_electricity/LabFrame.h"

#include "engine/input/Input.h"
#include "experiments/kit/camera/CameraProfile.h"

namespace CurrentElectricity {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    return s;
}

void CameraController::PressedOverBench() { kit::gaslaw::PressDoorUnderPointer(bus); }

bool CameraController::OrbitOpen() const {
    // The press frame takes the orbit's anchor; the view turns only once the press is a drag.
    return kit::HolderCamera::OrbitOpen() && (engine::Input::GetMouseButtonDown(0) || dragging_);
}

void CameraController::Update() {
    const engine::Vector2 at{engine::Input::mousePosition.x, engine::Input::mousePosition.y};
    if (engine::Input::GetMouseButtonDown(0)) {
        pressedAt_ = at;
        dragging_ = false;
    } else if (engine::Input::GetMouseButton(0) && (at - pressedAt_).magnitude() >= kClickSlip) {
        dragging_ = true;
    }
    kit::HolderCamera::Update();
    engine::GameObject* hint = mobileControlMessage.get();
    if (!hint || (!hint->activeSelf() && !hintWaiting_)) return;
    const bool panelOpen = engine::GameObject::Find("TerminalPanel") != nullptr;
    if (panelOpen && hint->activeSelf()) {
        hint->SetActive(false);
        hintWaiting_ = true;
    } else if (!panelOpen && hintWaiting_) {
        hint->SetActive(true);
        hintWaiting_ = false;
    }
}

MouseMovement::MouseMovement() { UseProfile(kit::CameraProfile::MeasuringBench()); }

}  // namespace CurrentElectricity
