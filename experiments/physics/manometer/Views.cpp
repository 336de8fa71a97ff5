/*
 * Moves the manometer's main camera between preset poses and keeps the zoom buttons in step with
 * the view on show. Every view goes through Glide, which sets the projection, starts the move and
 * writes the caption. The front, left, right and top views pick their pose by whether the air
 * set-up or the liquid one is out, and leave the orbit on; the two close-ups turn it off. Where a
 * view reports to the tour, it does so last, with camera and buttons already set.
 */
#include "experiments/physics/manometer/Views.h"

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/manometer/Aids.h"
#include "experiments/physics/manometer/Can.h"
#include "experiments/physics/manometer/Gauge.h"
#include "experiments/physics/manometer/Tour.h"

namespace manometer {

namespace {
// Null unless the tour is in instruction mode, so callers test the pointer and skip the report
// otherwise.
InstructionDataScriptManomater* Tour() { return InstructionDataScriptManomater::On(); }
}  // namespace

void CameraSwitchManomater::Orbit(bool on) {
    if (auto* cam = MouseMovement::instance.get()) cam->set_enabled(on);
}

// The projection switches at once, before the glide starts, while the pose changes gradually. The
// orthographic size is written only for an orthographic view, as a perspective camera doesn't use
// it. The caption changes even when there is no main camera to move.
void CameraSwitchManomater::Glide(engine::GameObject* pose, bool orthographic, const char* caption) {
    if (engine::GameObject* c = mainCam.get()) {
        if (auto* cam = c->GetComponent<engine::Camera>()) {
            cam->orthographic = orthographic;
            if (orthographic) cam->orthographicSize = topViewSize;
        }
        // The orbit takes the view up where the glide leaves it.
        kit::GlideToPose(c, pose, camMoveSpeed, camMoveSpeed, [] {
            if (auto* m = MouseMovement::instance.get()) m->TargetOn(m->target.get());
        });
    }
    kit::SetText(camViewText.get(), caption);
}

void CameraSwitchManomater::FrontCameraView() {
    Orbit(true);
    Glide(PressureMeasureMediumSwitch::AirShown() ? frontCamGO.get() : frontCamLiquidGO.get(), false, "Front View");
    kit::Show(zoomINButton, true);
    // The can's close-up is offered while the can stands on the burner.
    const CanObject* can = CanObject::Get();
    // A missing can object counts as a can that has not been lifted, so the button then depends on
    // the air set-up alone.
    kit::Show(zoomINButtonCan, PressureMeasureMediumSwitch::AirShown() && !(can && can->isLifted));
    kit::Show(zoomOUTButton, false);
    kit::Show(zoomOUTButtonCan, false);
    if (auto* t = Tour()) t->FrontViewShown();
}

void CameraSwitchManomater::LeftCameraView() {
    Orbit(true);
    Glide(PressureMeasureMediumSwitch::AirShown() ? leftCamGO.get() : leftCamLiquidGO.get(), false, "Left View");
    if (auto* g = MagnifyingGlass::Get()) g->DisableParticleMovement();
    if (auto* t = Tour()) t->LeftViewShown();
}

void CameraSwitchManomater::RightCameraView() {
    Orbit(true);
    Glide(PressureMeasureMediumSwitch::AirShown() ? rightCamGO.get() : rightCamLiquidGO.get(), false, "Right View");
    if (auto* g = MagnifyingGlass::Get()) g->DisableParticleMovement();
}

void CameraSwitchManomater::TopCameraView() {
    Orbit(true);
    Glide(PressureMeasureMediumSwitch::AirShown() ? topCamGO.get() : topCamLiquidGO.get(), true, "Top View");
    if (auto* g = MagnifyingGlass::Get()) g->DisableParticleMovement();
}

// From one close-up straight to the other, the first one's way back goes and its way in comes back
// (the can's while the can stands on the burner): left up, a second Back led to the front view.
void CameraSwitchManomater::UtubeZoomINView() {
    kit::Show(zoomINButton, false);
    kit::Show(zoomOUTButton, true);
    if (zoomOUTButtonCan && zoomOUTButtonCan->activeSelf()) {
        kit::Show(zoomOUTButtonCan, false);
        const CanObject* can = CanObject::Get();
        kit::Show(zoomINButtonCan, !(can && can->isLifted));
    }
    Glide(utubeCloseViewGO.get(), false, "Front View");
    Orbit(false);
    if (auto* t = Tour()) t->TubeCloseView();
}

void CameraSwitchManomater::CanZoomINView() {
    kit::Show(zoomINButtonCan, false);
    kit::Show(zoomOUTButtonCan, true);
    if (zoomOUTButton && zoomOUTButton->activeSelf()) {
        kit::Show(zoomOUTButton, false);
        kit::Show(zoomINButton, true);
    }
    Glide(CanCloseViewGO.get(), false, "Front View");
    Orbit(false);
    if (auto* t = Tour()) t->CanCloseView();
}

// FrontCameraView makes its own report first, so the tour hears FrontViewShown and then
// TubeViewLeft, in that order.
void CameraSwitchManomater::UtubeZoomOutView() {
    kit::Show(zoomINButton, true);
    kit::Show(zoomOUTButton, false);
    FrontCameraView();
    Orbit(true);
    if (auto* t = Tour()) t->TubeViewLeft();
}

void CameraSwitchManomater::CanZoomOutView() {
    // Not the final word: FrontCameraView sets this button again, and hides it if the can has been
    // lifted or the liquid set-up is out.
    kit::Show(zoomINButtonCan, true);
    kit::Show(zoomOUTButtonCan, false);
    FrontCameraView();
    Orbit(true);
}

}  // namespace manometer
