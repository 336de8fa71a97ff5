#include "engine/ui/EventSystem.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/centripetal_force/InstructionDataScript.h"
#include "experiments/physics/centripetal_force/LabFrame.h"

namespace CentripetalForce {

kit::CameraProfile CameraProfile() {
    kit::CameraProfile p = kit::CameraProfile::FreeOrbit(70);
    p.zoomButtonGuards = std::make_pair(20.f, 70.f);
    p.zoomButtonsMarkScrolling = true;  // the guided mode's zoom step hears the buttons too
    p.tourHooks = false;                // the merry-go-round's own guided mode
    return p;
}

bool MouseMovement::FrameSuspended() const { return engine::EventSystem::IsPointerOverGameObject(); }

void MouseMovement::LateUpdate() {
    OrbitZoomCamera::LateUpdate();
    // A zoom button pressed marks the zoom while the pointer is still over it, where the kit's frame
    // stops early: the guided mode hears it here.
    if (isScrolling) ZoomMarked();
    // Zoomed in closer than 30 degrees, by any control: the zoom step is done, once a scene.
    if (!zoomSliderContextualHelpHidden && fieldOfView() < 30) {
        zoomSliderContextualHelpHidden = true;
        kit::ReportStep(kZoomStep);
    }
}

void MouseMovement::ZoomMarked() {
    isScroll = true;
    if (auto* g = InstructionDataScript::IsOn() ? InstructionDataScript::instance.get() : nullptr) g->CameraZoomInOut();
}

}  // namespace CentripetalForce
