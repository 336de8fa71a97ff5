/*
 * Moves the lab camera, either freely by orbit and zoom or to fixed poses by glides. MouseMovement
 * takes its behaviour from the profile built here and overrides the kit's hooks to decide when
 * orbiting is allowed and when a tour step is done. The fixed views all end in GlideTo, which
 * stops any glide in progress first, so the last view chosen wins. FrontView and LeftView also
 * advance the tour, linked by isLeft.
 */
#include "experiments/physics/friction/Camera.h"

#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/friction/AirMedium.h"
#include "experiments/physics/friction/LabUI.h"
#include "experiments/physics/friction/SolidMedium.h"

namespace Friction {

using Tour = InstructionDataScriptFriction;

kit::CameraProfile CameraProfile() {
    kit::CameraProfile p;
    p.pinchWithinBounds = true;  // a pinch within [ZoomMinBound, ZoomMaxBound] (20 to 80)
    p.pinchMarksScrolling = true;
    p.orbit = kit::CameraProfile::MouseOrbit::Free;
    p.orbitGated = false;
    p.wheelNeedsFlag = false;
    p.wheelMarks = kit::CameraProfile::MarksScrolling::Always;  // heard only in this lab's tour
    p.continuousZoom = false;
    p.zoomButtonGuards = std::make_pair(20.f, 70.f);
    p.zoomButtonsMarkScrolling = true;
    p.maxZoomV = 70;
    p.zoomMaxBound = 80;
    // The kit's hooks are off because ZoomMarked and OrbitReleased below carry the tour's steps.
    p.tourHooks = false;  // the lab's own tour, below
    return p;
}

bool MouseMovement::OrbitAllowed() const { return SolidAirMediumSelection::SolidSelected(); }

void MouseMovement::ZoomMarked() {
    // Outside the tour a zoom marks nothing: the tour's zoom step starts unmarked.
    if (!Tour::IsOn()) {
        isScrolling = false;
        return;
    }
    Tour::ZoomStepDone();
}

void MouseMovement::OrbitReleased() {
    Tour* tour = Tour::instance.get();
    // A release that ends a press on a control (a zoom button) is no orbit.
    if (!tour || !tour->isInstructionClick || tour->isScrollInstr || PointerOverOverlay()) return;
    // The release counts only if isScrolling was marked before it, and only in the solid medium.
    // Clearing the mark below keeps a second release from repeating the step.
    if (!SolidAirMediumSelection::SolidSelected() || !isScrolling) return;
    isOrbiting = true;
    kit::Show(tour->camOrbitI, false);
    isScrolling = false;
    // The free camera is switched off before FrontView starts its glide, so that the pointer does
    // not steer the camera during it.
    set_enabled(false);
    if (CameraSwitchFriction* views = CameraSwitchFriction::instance.get()) views->FrontView();
    kit::Show(tour->fiftyBoxClickI, true);
    if (BoxMove* fifty = BoxMove::Of(BoxKind::Fifty)) fifty->SetColliderOn(true);
}

// ---- the fixed views ----------------------------------------------------------------------------

MouseMovement* CameraSwitchFriction::Orbit() const {
    // The component on the main camera comes first; the shared instance is the fallback when there
    // is none.
    if (mainCam)
        if (auto* cam = mainCam->GetComponent<MouseMovement>()) return cam;
    return MouseMovement::instance.get();
}

void CameraSwitchFriction::PlaceAt(engine::GameObject* pose) const {
    if (!pose || !mainCam) return;
    // A glide still running would overwrite the new pose on its next update.
    engine::DOTween::Kill(mainCam->transform());
    // Poses are copied as local values, so a pose object marks the right spot only if its parent's
    // frame matches that of the camera.
    mainCam->transform()->localPosition = pose->transform()->localPosition;
    mainCam->transform()->SetLocalEulerAngles(pose->transform()->localEulerAngles());
}

void CameraSwitchFriction::GlideTo(engine::GameObject* pose, float seconds) const {
    if (!pose || !mainCam) return;
    // One ride at a time: a view chosen during the drop's ride ends the ride.
    engine::DOTween::Kill(mainCam->transform());
    engine::DOLocalMove(mainCam->transform(), pose->transform()->localPosition, seconds);
    engine::DOLocalRotate(mainCam->transform(), pose->transform()->localEulerAngles(), seconds);
}

void CameraSwitchFriction::View(const char* caption, engine::GameObject* pose) {
    if (cameraViewText) kit::SetText(cameraViewText.get(), caption);
    // A missing pose leaves the camera where it is, though the caption has already changed.
    GlideTo(pose, camMoveSpeed);
}

void CameraSwitchFriction::FrontView() {
    const bool air = SolidAirMediumSelection::AirSelected();
    View("Front View", air ? frontPosAir.get() : frontPosSolid.get());
    // In the tour, the front view of the air medium counts as a step only after LeftView has set
    // isLeft. The flag is cleared at once, so later front views just move the camera.
    if (!air || !Tour::IsOn() || !isLeft) return;
    isLeft = false;
    Tour::Hint(&Tour::frontCamI, false);
    Usable(frontButton.get(), false);
    if (GravitationalHandler* drop = GravitationalHandler::instance.get())
        Usable(drop->assumptionButton.get(), true);
    Tour::Hint(&Tour::assumptionI, true);
}

void CameraSwitchFriction::LeftView() {
    View("Left View", leftPosAir.get());
    if (!Tour::IsOn()) return;
    // Lets the next FrontView count as the tour's following step, for which its button is unlocked
    // here.
    isLeft = true;
    Tour::Hint(&Tour::leftCamI, false);
    Usable(leftButton.get(), false);
    Usable(frontButton.get(), true);
    Tour::Hint(&Tour::frontCamI, true);
}

void CameraSwitchFriction::RightView() { View("Right View", rightPosAir.get()); }
void CameraSwitchFriction::TopView() { View("Top View", topPosAir.get()); }

}  // namespace Friction
