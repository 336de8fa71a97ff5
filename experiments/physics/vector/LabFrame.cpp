/*
 * Moves the view between four chosen view points and lets the user's own turns of the camera
 * persist. The label's caption is the selection: a choice writes it, SetViewPoint reads it back to
 * pick viewPoint, and Update eases towards that object frame by frame. MouseMovement runs the
 * kit's orbit and zoom, then writes a turned pose into the current view point. Both classes also
 * report steps to the tour.
 */
#include "experiments/physics/vector/LabFrame.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/vector/Screen.h"
#include "experiments/physics/vector/Tour.h"

namespace Vector {

using engine::Quaternion;
using engine::Vector3;

MouseMovement::MouseMovement() {
    using P = kit::CameraProfile;
    P p;
    p.touch = P::When::OnAndroid;
    p.hint = P::When::Always;
    p.pinchWithinBounds = true;
    p.orbit = P::MouseOrbit::Anchored;
    p.wheelNeedsFlag = false;
    p.wheelMarks = P::MarksScrolling::InTour;
    p.continuousZoom = false;
    p.zoomButtonGuards = std::make_pair(20.f, 120.f);
    p.tourHooks = false;  // the river's tour is its own chain of hints (OrbitReleased, ZoomMarked)
    UseProfile(p);
}

void MouseMovement::LateUpdate() {
    // Read before the kit's LateUpdate below, so the diagram is shown or hidden by the pose the
    // camera had on entry.
    float pitch = transform()->eulerAngles().x;
    pitch = pitch < 0 ? pitch + 360.f : pitch;
    if (UIHandler* ui = UIHandler::instance.get()) ui->ShowVectorGraph(pitch > kDiagramPitch);
    // The pose on entry, kept to tell whether the kit's LateUpdate moved or turned the camera.
    const Vector3 before = transform()->position();
    const Quaternion turnedBefore = transform()->rotation();
    kit::OrbitZoomCamera::LateUpdate();
    // A turn of the view is kept by the view the camera follows.
    const bool turned = (transform()->position() - before).magnitude() > 1e-5f ||
                        Quaternion::Angle(turnedBefore, transform()->rotation()) > 1e-3f;
    // Without this write, CameraSwitchVector::Update would go on easing towards the view point's
    // old pose and undo the turn.
    if (turned)
        if (CameraSwitchVector* views = CameraSwitchVector::instance.get())
            views->SetViewPosition(transform()->position(), transform()->rotation());
}

bool MouseMovement::LabTourOn() const { return InstructionDataScriptVector::On() != nullptr; }

void MouseMovement::ZoomMarked() {
    // Counts only until the orbit step is done, since OrbitReleased sets isCamOrbit.
    if (LabTourOn() && !isCamOrbit) TourSaw(Saw::kZoom);
}

void MouseMovement::OrbitReleased() {
    InstructionDataScriptVector* tour = InstructionDataScriptVector::On();
    // The release that ends a turn of the view begun off the screen's controls, after the zoom.
    if (!tour || tour->isCamZoomNext || !isScrolling || isCamOrbit || PointerOverOverlay()) return;
    // Set before reporting, so while it stays set a later release or zoom isn't reported again.
    isCamOrbit = true;
    isScrolling = false;
    TourSaw(Saw::kOrbit);
}

// ---------------------------------------------------------------- the views

void CameraSwitchVector::Start() {
    kit::SetText(camViewText.get(), "Top View");
    // Must come before SetViewPoint, which starts by restoring these values; otherwise Front and
    // Top would be moved to poses that were never saved.
    BackupInitValues();
    SetViewPoint();
    // Jumps straight to the first view instead of gliding there from wherever the camera was
    // placed.
    Snap();
}

void CameraSwitchVector::Update() {
    if (!viewPoint) return;
    // Real seconds: a view chosen while the river is paused still comes.
    const float dt = engine::Time::unscaledDeltaTime;
    engine::Transform* t = transform();
    engine::Transform* to = viewPoint->transform();
    // Covers a share of the remaining gap: with dt 0.02 and damping 5, a tenth of it this frame.
    // The clamp keeps a long frame from overshooting the view point.
    t->SetPosition(t->position() + (to->position() - t->position()) * std::clamp(dt * damping, 0.f, 1.f));
    t->SetRotation(Quaternion::Slerp(t->rotation(), to->rotation(), std::clamp(dt * rotationDamping, 0.f, 1.f)));
}

void CameraSwitchVector::Snap() {
    if (!viewPoint) return;
    transform()->SetPosition(viewPoint->transform()->position());
    transform()->SetRotation(viewPoint->transform()->rotation());
}

void CameraSwitchVector::Choose(const char* caption) {
    // The caption has to be written first, because SetViewPoint chooses by reading it.
    kit::SetText(camViewText.get(), caption);
    SetViewPoint();
}

void CameraSwitchVector::FrontCamera() { Choose("Front View"); }
void CameraSwitchVector::RightView() { Choose("Right View"); }

void CameraSwitchVector::LeftView() {
    Choose("Left View");
    TourSaw(Saw::kLeftView);
}

void CameraSwitchVector::TopView() {
    Choose("Top View");
    TourSaw(Saw::kTopView);
}

void CameraSwitchVector::SetViewPoint() {
    // Drops any turn SetViewPosition wrote into Front or Top, so choosing either again shows its
    // starting pose.
    RestoreInitValues();
    const std::string said = camViewText ? camViewText->text : std::string();
    // The strings must match the captions given to Choose exactly; a caption that matches none
    // leaves viewPoint as it was.
    if (said == "Front View") viewPoint = Front;
    else if (said == "Top View") viewPoint = Top;
    else if (said == "Right View") viewPoint = Right;
    else if (said == "Left View") viewPoint = Left;
}

void CameraSwitchVector::SetViewPosition(Vector3 position, Quaternion rotation) {
    if (!viewPoint) return;
    // This moves the view point object itself, not the camera.
    viewPoint->transform()->SetPosition(position);
    viewPoint->transform()->SetRotation(rotation);
}

void CameraSwitchVector::BackupInitValues() {
    if (Front) {
        // Local values stay valid when a parent of the view point moves, which a world pose would
        // not.
        initFrontPos_ = Front->transform()->localPosition;
        initFrontRot_ = Front->transform()->localRotation;
    }
    if (Top) {
        initTopPos_ = Top->transform()->localPosition;
        initTopRot_ = Top->transform()->localRotation;
    }
}

void CameraSwitchVector::RestoreInitValues() {
    if (Front) {
        Front->transform()->localPosition = initFrontPos_;
        Front->transform()->localRotation = initFrontRot_;
    }
    if (Top) {
        Top->transform()->localPosition = initTopPos_;
        Top->transform()->localRotation = initTopRot_;
    }
}

}  // namespace Vector
