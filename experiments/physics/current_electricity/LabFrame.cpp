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
    // The tour puts the hint away for good as it starts (its camera cards teach the same): one that
    // was waiting for the set-up panel does not come back beside the tour's cards.
    if (instructionstart) hintWaiting_ = false;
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
