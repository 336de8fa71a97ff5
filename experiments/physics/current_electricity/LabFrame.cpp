#include "experiments/physics/current_electricity/LabFrame.h"

#include "experiments/kit/camera/CameraProfile.h"

namespace CurrentElectricity {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    return s;
}

void CameraController::PressedOverBench() { kit::gaslaw::PressDoorUnderPointer(bus); }

MouseMovement::MouseMovement() { UseProfile(kit::CameraProfile::MeasuringBench()); }

}  // namespace CurrentElectricity
