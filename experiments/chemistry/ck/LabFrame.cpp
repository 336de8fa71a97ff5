#include "experiments/chemistry/ck/LabFrame.h"

#include "experiments/kit/camera/CameraProfile.h"

namespace CK {

kit::LabFrameSettings LabSettings() {
    kit::LabFrameSettings s;
    s.bus = kChannel;
    return s;
}

bool TourOn() { return kit::HolderTourOn(kChannel); }

MouseMovement::MouseMovement() {
    kit::CameraProfile p;
    p.touch = kit::CameraProfile::When::WithTouch;
    p.radiusFromFirstFrameZ = true;
    p.radiusAtPress = true;
    p.pinchWithinBounds = true;
    p.pinchSetsSlider = false;
    p.orbitGated = false;
    p.wheelNeedsFlag = false;
    p.wheelMarks = kit::CameraProfile::MarksScrolling::Never;
    p.continuousZoom = false;
    p.zoomButtonGuards = std::pair<float, float>{minZoomV, maxZoomV};
    p.hint = kit::CameraProfile::When::WithTouch;
    UseProfile(p);
}

void HideTabsBySlider::OnTabsShown(bool) {}

}  // namespace CK
