#include "experiments/physics/tk417/LabFrame.h"

#include "experiments/kit/camera/CameraProfile.h"

namespace TK417 {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    return s;
}

OthercameraMovement::OthercameraMovement() {
    glideSeconds = 1.5f;
    orbitInTour = true;
}

MouseMovement::MouseMovement() {
    kit::CameraProfile p = kit::CameraProfile::PanBench();
    p.continuousZoom = false;
    p.zoomButtonGuards = std::pair<float, float>{minZoomV, maxZoomV};
    p.hint = kit::CameraProfile::When::WithTouch;
    UseProfile(p);
}

}  // namespace TK417
