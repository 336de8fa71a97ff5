#include "experiments/chemistry/ck/LabFrame.h"

#include "engine/ui/Button.h"
#include "experiments/chemistry/ck/ThiosulphatePanels.h"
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

void HideTabsBySlider::OnTabsShown(bool shown) {
    if (auto* panel = EffectofConcUIController::instance.get())
        for (auto* b : {panel->Left.get(), panel->Right.get()})
            if (b) b->gameObject()->SetActive(shown);
}

}  // namespace CK
