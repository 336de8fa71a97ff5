#include "experiments/physics/current_electricity/LabFrame.h"

#include "experiments/kit/camera/CameraProfile.h"

namespace CurrentElectricity {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    return s;
}

MouseMovement::MouseMovement() { UseProfile(kit::CameraProfile::MeasuringBench()); }

}  // namespace CurrentElectricity
