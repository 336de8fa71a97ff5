// The module's camera: its profile, the tour's camera lesson, and the board that faces the camera.
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/radioactivity/Frame.h"
#include "experiments/physics/radioactivity/LabFrame.h"

namespace Radioactivity {

kit::CameraProfile CameraProfile() {
    using P = kit::CameraProfile;
    P p;
    p.touch = P::When::OnAndroidWithTouch;
    p.hint = P::When::OnAndroidWithTouch;
    p.orbit = P::MouseOrbit::Free;
    p.wheelNeedsFlag = false;
    p.wheelMarks = P::MarksScrolling::Always;
    p.wheelMarksOnlyZoomIn = true;  // a notch forward marks the zoom, in or out of the tour
    p.pinchWithinBounds = true;
    p.pinchMarksScrolling = true;
    p.continuousZoom = false;
    p.zoomButtonGuards = std::make_pair(20.f, 120.f);
    p.minZoomV = 20;
    p.maxZoomV = 80;
    p.zoomMaxBound = 100;
    p.touchOrbitFactor = 0.001f;
    p.tourHooks = false;  // the lab's own tour hears the camera through the hooks below
    return p;
}

void MouseMovement::Start() {
    OrbitZoomCamera::Start();
    TakeUpFromHere();
}

void MouseMovement::OnFreeOrbitHeld() {
    auto* ui = UIManagerRadioactivity::Get();
    if (!ui) return;
    if (!InstructionDataScriptRadioactivity::On() && ui->isLabelShown) ui->HideLabels();
    kit::Show(ui->buttonContainer, false);
}

bool MouseMovement::LabTourOn() const { return InstructionDataScriptRadioactivity::On() != nullptr; }

void MouseMovement::ZoomMarked() {
    auto* t = InstructionDataScriptRadioactivity::On();
    if (t && isScrolling && t->isObjectiveClick) t->Zoomed();
}

void MouseMovement::OrbitReleased() {
    // The camera lesson only: outside the tour a zoom and a release leave the camera free to turn.
    auto* t = InstructionDataScriptRadioactivity::On();
    if (!t || kit::PointerFlag::IsSet(bus)) return;
    t->OrbitDone();  // acts only once the zoom lesson has led to the orbit one
}

void BillboardScript::LateUpdate() {
    if (!mainCam) return;
    engine::Transform* c = mainCam->transform();
    transform()->LookAt(transform()->position() + c->forward(), c->up());
}

}  // namespace Radioactivity
