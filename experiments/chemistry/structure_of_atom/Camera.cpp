// The module's camera: its profile, the gold-foil view, and the four fixed views.
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/structure_of_atom/Frame.h"
#include "experiments/chemistry/structure_of_atom/LabFrame.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace StructureOfAtom {

// The MouseMovement constructor applies these settings, so a change here reaches the camera as
// soon as one is made.
kit::CameraProfile CameraProfile() {
    using P = kit::CameraProfile;
    P p;
    p.touch = P::When::OnAndroidWithTouch;
    p.hint = P::When::OnAndroidWithTouch;
    p.orbit = P::MouseOrbit::Free;
    p.radiusFromFirstFrameZ = true;
    p.wheelNeedsFlag = false;
    p.wheelMarks = P::MarksScrolling::Never;
    p.pinchWithinBounds = true;
    p.pinchMarksScrolling = true;
    p.continuousZoom = false;
    p.zoomButtonGuards = std::make_pair(20.f, 80.f);
    p.zoomButtonsMarkScrolling = true;
    p.minZoomV = 20;
    p.maxZoomV = 70;
    p.zoomMaxBound = 70;
    p.touchOrbitFactor = 0.01f;
    p.tourHooks = false;  // the tour's camera rows are its own buttons
    return p;
}

// The press ends in GameManagerSOA, which owns the view switch; without an instance of it the call
// does nothing.
void MouseMovement::GoldFoilEvent() {
    if (auto* g = GameManagerSOA::Get()) g->EnterZoomedView();
}

void MouseMovement::DisableUIObjects() {
    if (auto* g = GameManagerSOA::Get())
        for (auto& o : g->UILabelObjects)
            if (kit::Shown(o)) kit::Show(o, false);
}

void CameraSwitchC::Start() {
    // A camera set in the scene wins; the main camera is only the fallback.
    if (!camMain)
        if (auto* cam = engine::Camera::main()) camMain = cam->gameObject();
    kit::SetText(camViewText.get(), "Front View");
}

// A missing pose is reported under its caption, and the camera then stays where it is.
void CameraSwitchC::Glide(engine::GameObject* pose, const char* caption) {
    if (!pose) kit::ReportMissing(std::string("the pose of the ") + caption, this);
    // The callback lets the orbit camera take up from the new pose, so that it does not turn on
    // from its old angles. It looks the instance up when it runs, because the orbit camera may be
    // gone by then.
    if (camMain && pose)
        kit::GlideToPose(camMain.get(), pose, camRotationSpeed, camRotationSpeed, [] {
            if (MouseMovement* m = MouseMovement::instance.get()) m->TakeUpFromHere();
        });
    kit::SetText(camViewText.get(), caption);
}

void CameraSwitchC::FrontCamera() { Glide(camFrontGO.get(), "Front View"); }

void CameraSwitchC::LeftView() {
    Glide(camLeftGO.get(), "Left View");
    // On() gives null unless the tour is running, and LeftViewShown ignores the press at any stage
    // but its own, so outside that stage this button only changes the view.
    if (auto* t = InstructionDataScriptStructureOfAtom::On()) {
        engine::Log::Info("instruction click is : true");
        t->LeftViewShown();
    }
}

void CameraSwitchC::RightView() { Glide(camRightGO.get(), "Right View"); }

void CameraSwitchC::TopView() { Glide(camTopGO.get(), "Top View"); }

}  // namespace StructureOfAtom
