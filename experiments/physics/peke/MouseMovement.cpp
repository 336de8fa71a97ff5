/*
 * Fits the kit's free-orbit camera to the diver scene and ties its zoom and orbit events to the
 * guided hints; a separate follower keeps its object above a target.
 */
#include "experiments/physics/peke/MouseMovement.h"

#include "engine/ui/EventSystem.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/peke/InstructionDataScriptPEKE.h"

namespace PEKE {

kit::CameraProfile CameraProfile() {
    kit::CameraProfile p = kit::CameraProfile::FreeOrbit(100);
    p.wheelMarksOnlyZoomIn = true;
    p.tourHooks = false;  // the lab's own guided mode, below
    return p;
}

bool MouseMovement::FrameSuspended() const { return engine::EventSystem::IsPointerOverGameObject(); }

void MouseMovement::ZoomMarked() {
    if (!InstructionDataScriptPEKE::IsOn()) return;
    auto* g = InstructionDataScriptPEKE::instance.get();
    kit::Show(g->cameraZoomInI, false);
    kit::Show(g->cameraOrbitI, true);
}

void MouseMovement::OrbitReleased() {
    auto* g = InstructionDataScriptPEKE::instance.get();
    // IsOn comes first because it is false without an instance, so g is not dereferenced when
    // null.
    if (!InstructionDataScriptPEKE::IsOn() || g->isScrollingDone) return;
    kit::Show(g->cameraOrbitI, false);
    // Without a zoom mark the release only hides the hint; clearing the mark keeps the step from
    // finishing twice.
    if (!isScrolling) return;
    isScrolling = false;
    isOrbiting = true;
    g->FinishOrbitStep(60);
}

void CameraFollow::LateUpdate() {
    if (!targetTransform) return;
    engine::Vector3 t = targetTransform->position();
    // Keeps its own depth: target (2, 3, 0) with z = -10 here gives (2, 8, -10).
    tempVec3 = {t.x, t.y + 5, transform()->position().z};
    transform()->SetPosition(tempVec3);
}

}  // namespace PEKE
