#include "engine/ui/EventSystem.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/centripetal_force/LabFrame.h"

namespace CentripetalForce {

kit::CameraProfile CameraProfile() {
    kit::CameraProfile p = kit::CameraProfile::FreeOrbit(70);
    p.zoomButtonGuards = std::make_pair(20.f, 70.f);
    p.tourHooks = false;  // the merry-go-round's own guided mode
    return p;
}

bool MouseMovement::FrameSuspended() const { return engine::EventSystem::IsPointerOverGameObject(); }

void MouseMovement::LateUpdate() {
    OrbitZoomCamera::LateUpdate();
    // Zoomed in closer than 30 degrees, by any control: the zoom step is done, once a scene.
    if (!zoomSliderContextualHelpHidden && fieldOfView() < 30) {
        zoomSliderContextualHelpHidden = true;
        kit::ReportStep(kZoomStep);
    }
}

void MouseMovement::ZoomMarked() { isScroll = true; }

}  // namespace CentripetalForce
