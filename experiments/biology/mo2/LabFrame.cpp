// Every difference of this module's copies from the kit's families, and its camera's helpers.
#include "experiments/biology/mo2/LabFrame.h"

#include <algorithm>

#include "engine/ui/Slider.h"
#include "experiments/biology/mo2/MO2UIStateBridge.h"

namespace MO2 {

kit::CameraProfile CameraProfile() {
    kit::CameraProfile p;
    p.touch = kit::CameraProfile::When::WithTouch;
    p.hint = kit::CameraProfile::When::WithTouch;
    p.radiusAtPress = true;
    p.pinchWithinBounds = true;
    p.wheelNeedsFlag = false;
    p.continuousSetsSlider = true;
    p.maxZoomV = 70;
    p.zoomMaxBound = 70;
    return p;
}

kit::BrowserProfile BrowserProfile() {
    kit::BrowserProfile p;
    p.splashInSevenths = true;
    p.leavingResetsAndLogs = false;
    return p;
}

void MouseMovement::ResetMagnification() {
    // Without a slider the sum is clamped directly: a field of view of 40 gives 110, which is cut
    // to ZoomMaxBound if that is lower.
    float value = fieldOfView() + 70;
    if (auto* s = cameraZoomInOutSlider.get()) {
        s->set_value(s->value() + 70);  // the slider keeps its range
        // Read back because the slider may have limited the sum; the field of view then agrees
        // with what it shows.
        value = s->value();
    }
    SetFieldOfView(std::clamp(value, ZoomMinBound, ZoomMaxBound));
}

void MouseMovement::OnEnable() {
    kit::OrbitZoomCamera::OnEnable();
    // The bridge may be absent, in which case only the camera itself changes.
    if (auto* b = MO2UIStateBridge::instance.get()) b->UnRestrictUICameraMovementCall();
}

void MouseMovement::OnDisable() {
    kit::OrbitZoomCamera::OnDisable();
    if (auto* b = MO2UIStateBridge::instance.get()) b->RestrictUICameraMovementCall();
}

void MouseMovement::Reset(bool canMove) {
    auto* m = instance.get();
    if (!m) return;
    m->ResetMagnification();
    // Switching the camera on leads to OnEnable, which shows the zoom control again. canCamMove is
    // set afterwards, so the caller's choice is the last word.
    m->set_enabled(true);
    m->canCamMove = canMove;
}

void MouseMovement::Enable(bool on) {
    if (auto* m = instance.get()) m->set_enabled(on);
}

void MouseMovement::Target(engine::GameObject* target) {
    // A null target keeps the one the camera already circles.
    if (auto* m = instance.get(); m && target) m->target = target->transform();
}

void MouseMovement::CanMove(bool on) {
    if (auto* m = instance.get()) m->canCamMove = on;
}

void MouseMovement::ResetZoom() {
    if (auto* m = instance.get()) m->ResetMagnification();
}

void CameraSwitch::Front() {
    if (auto* c = instance.get()) c->FrontView();
}

void CameraSwitch::To(engine::GameObject* pose) {
    if (auto* c = instance.get(); c && pose) c->SetCameraView(pose);
}

void CameraSwitch::AfterViewMove(kit::CameraView view) {
    // Other views leave canCamMove unchanged, so going back to the front view is what restores
    // dragging.
    if (view == kit::CameraView::Front) MouseMovement::CanMove(true);
}

SimulationCount SplitManager::Mode() {
    auto* s = instance.get();
    // A scene without a manager therefore satisfies the tour flag "Original".
    return s ? s->Simulation : SimulationCount::Original;
}

}  // namespace MO2
