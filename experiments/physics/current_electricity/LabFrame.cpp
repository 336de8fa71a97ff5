#include "experiments/physics/current_electricity/LabFrame.h"

#include "experiments/kit/camera/CameraProfile.h"

namespace CurrentElectricity {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    return s;
}

void CameraController::PressedOverBench() { kit::gaslaw::PressDoorUnderPointer(bus); }

void CameraController::Update() {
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
