#include "experiments/physics/peke/MouseMovement.h"

#include "engine/ui/EventSystem.h"
#include "experiments/physics/peke/Guidance.h"
#include "experiments/physics/peke/InstructionDataScriptPEKE.h"

namespace PEKE {

kit::CameraProfile CameraProfile() {
    using P = kit::CameraProfile;
    P p;
    p.touch = P::When::OnAndroidWithTouch;
    p.hint = P::When::OnAndroidWithTouch;
    p.pinchWithinBounds = true;
    p.pinchMarksScrolling = true;
    p.orbit = P::MouseOrbit::Free;
    p.orbitGated = false;
    p.wheelNeedsFlag = false;
    p.wheelMarks = P::MarksScrolling::Always;
    p.wheelMarksOnlyZoomIn = true;
    p.continuousZoom = false;
    p.zoomButtonGuards = std::pair<float, float>(20, 100);
    p.maxZoomV = 100;
    p.zoomMaxBound = 100;
    p.tourHooks = false;  // the lab's own guided mode, below
    return p;
}

bool MouseMovement::FrameSuspended() const { return engine::EventSystem::IsPointerOverGameObject(); }

void MouseMovement::ZoomMarked() {
    if (!InstructionDataScriptPEKE::IsOn()) return;
    auto* g = InstructionDataScriptPEKE::instance.get();
    Hint(g->cameraZoomInI, false);
    Hint(g->cameraOrbitI, true);
}

void MouseMovement::OrbitReleased() {
    auto* g = InstructionDataScriptPEKE::instance.get();
    if (!InstructionDataScriptPEKE::IsOn() || g->isScrollingDone) return;
    Hint(g->cameraOrbitI, false);
    if (!isScrolling) return;
    isScrolling = false;
    isOrbiting = true;
    g->FinishOrbitStep(60);
}

void CameraFollow::LateUpdate() {
    if (!targetTransform) return;
    engine::Vector3 t = targetTransform->position();
    tempVec3 = {t.x, t.y + 5, transform()->position().z};
    transform()->SetPosition(tempVec3);
}

}  // namespace PEKE
