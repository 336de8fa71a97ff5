#include "experiments/physics/tk358_vectors/LabFrame.h"

#include "engine/ui/Button.h"
#include "experiments/physics/tk358_vectors/Screen.h"

namespace TK358_Vectors {

MouseMovement::MouseMovement() {
    // The board's tour is its instruction cards (CameraZoom, CameraOrbit).
    UseProfile(kit::CameraProfile::CardTourBoard(kit::CameraProfile::When::OnAndroid, true));
    // The orbit is allowed until a measuring tool is picked up (it is let go again on release).
    isOrbiting = true;
}

void MouseMovement::CameraZoomInstructionC() {
    SetZoom(50);
    if (auto* frame = UIManager::instance.get()) {
        frame->ShowHint(0, false);
        frame->ShowHint(1, true);
    }
}

void MouseMovement::CameraOrbitInstructionC() {
    SetZoom(60);
    FrontView();
    auto* frame = UIManager::instance.get();
    if (frame) frame->ShowHint(0, false);
    set_enabled(false);
    if (frame) Interactable(frame->unknownMassMiddleTabButton, true);
}

void CameraSwitch::AfterViewMove(kit::CameraView view) {
    if (!UIManager::Guided()) return;
    auto* frame = UIManager::instance.get();
    if (view == kit::CameraView::Front) {
        isLeftView = false;
        Interactable(frontButton, false);
        OrbitCameraOn(true);
        if (frame) frame->ShowHint(0, true);
    } else if (view == kit::CameraView::Left) {
        isLeftView = true;
        Interactable(leftButton, false);
        Interactable(frontButton, true);
    }
}

}  // namespace TK358_Vectors
