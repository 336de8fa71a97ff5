/*
 * Orbits a camera round its target and zooms it, by mouse, by pinch or by a turn asked for in
 * code. LateUpdate first advances a turn to the inputs, then takes either the touch path, which
 * ends the frame after the pinch, or the mouse path of press, drag, release, wheel and slider. A
 * press records the grab pose that later drag frames turn from. Release and wheel also advance the
 * guided tour's lesson through isOrbiting and isScrolling. Cameras register by bus in Awake, so
 * bus must be set before then.
 */
#include "experiments/kit/camera/OrbitCamera.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/camera/OrbitMath.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/camera/TouchHint.h"
#include "experiments/kit/common/FieldAccess.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/kit/tour/ShowLabelInstruction.h"

namespace kit {

using engine::Input;
using engine::Quaternion;
using engine::Vector3;

std::map<std::string, engine::Ref<OrbitCamera>>& OrbitCamera::Cameras() {
    static std::map<std::string, engine::Ref<OrbitCamera>> m;
    return m;
}

OrbitCamera* OrbitCamera::Of(const std::string& channel) {
    auto it = Cameras().find(channel);
    return it == Cameras().end() ? nullptr : it->second.get();
}

// Brings the angle back by one full turn at most, then clamps it. With limits 0 to 90, 370 becomes
// 10, while -370 becomes -10 and ends at 0.
float OrbitCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    return engine::Mathf::Clamp(angle, min, max);
}

void OrbitCamera::Awake() {
    // The last camera to wake on a bus replaces an earlier one in this map.
    Cameras()[bus] = this;
    TourStage<TourCamera>::Join(bus, this);
}

float OrbitCamera::fieldOfView() const {
    // Read by field name; 60 stands in when no value is found, the same field of view a slider at
    // 0 gives.
    return GetFloatField(gameObject()->GetComponent("Camera"), "fieldOfView").value_or(60.f);
}

void OrbitCamera::SetFieldOfView(float fov) {
    SetFloatField(gameObject()->GetComponent("Camera"), "fieldOfView", fov);
}

void OrbitCamera::SetZoomSlider(float value) {
    if (cameraZoomInOutSlider) cameraZoomInOutSlider->set_value(value);
}

void OrbitCamera::Zoom(float d, float speed) {
    SetFieldOfView(engine::Mathf::Clamp(fieldOfView() + d * speed, ZoomMinBound, ZoomMaxBound));
}

void OrbitCamera::Start() {
    // The inputs are where the camera stands, unless a turn asked for before this start is on its way.
    if (!Following()) {
        Vector3 angles = transform()->eulerAngles();
        x = angles.y;
        y = angles.x;
    }
    distance = std::fabs(transform()->position().z);
    negDistance = Vector3(0, 0, -distance);
    if (Input::touchSupported) {
        xSpeed = ySpeed = 60;
        OfferTouchHint(mobileControlMessage.get());
    }
}

void OrbitCamera::TakeUpFromHere() {
    if (!target) return;
    const engine::Vector3 e = transform()->eulerAngles();
    x = e.y;
    // Euler angles may report a slight upward look as 350; it is kept as -10 so that the pitch
    // stays signed.
    y = e.x > 180 ? e.x - 360 : e.x;
    distance = (transform()->position() - target->position()).magnitude();
    negDistance = engine::Vector3(0, 0, -distance);
}

void OrbitCamera::FrontViewForTour() {
    GuidedTour* tour = GuidedTour::Of(bus);
    if (!tour) return;
    // A camera lesson with no experiment after it still ends with the camera back at the front.
    if (TourViews* views = TourStage<TourViews>::Of(bus)) views->TourFrontView();
    if (tour->firstExperimentAfterOrbit.empty()) return;
    ModuleEventBus::TriggerEvent(bus, "instructionStart", tour->firstExperimentAfterOrbit);
}

void OrbitCamera::TourOrbitReleased() {
    GuidedTour* tour = GuidedTour::Of(bus);
    if (!tour || !tour->isInstructionClick || tour->isscrollInstruction) return;
    isOrbiting = true;
    if (tour->camOrbitClickI) tour->camOrbitClickI->SetActive(false);
    // The lesson ends only if a zoom was marked before this release. A release that comes first
    // just sets isOrbiting and hides the orbit hint; after a wheel notch, the next release that
    // counts ends the lesson.
    if (isScrolling) {
        if (tour->labelInstruction) {
            if (auto* hint = tour->labelInstruction->GetComponent<ShowLabelInstruction>())
                hint->set_enabled(true);
            tour->labelInstruction->SetActive(true);
        }
        isScrolling = false;
        // Switched off before the front view is asked for, so a TurnToInputs called from there
        // places the camera at once instead of waiting for frames that no longer run.
        set_enabled(false);
        if (tour->cubeClickI) tour->cubeClickI->SetActive(true);
        FrontViewForTour();
        // The lesson is over by the mouse as by its button: the lab's part after it (a browser's
        // first hint and its entry freed) would otherwise wait for a button the student never pressed.
        tour->isOrbitInstruction = true;
        tour->AfterOrbitLesson();
    }
}

namespace {
// The signed angle from a to b, the short way round.
float Towards(float a, float b) { return std::remainder(b - a, 360.f); }
}  // namespace

void OrbitCamera::PlaceAt(float yaw, float pitch) {
    if (!target) return;
    const Vector3 centre = target->position();
    const float d = (transform()->position() - centre).magnitude();
    const Quaternion turn = Quaternion::Euler(pitch, yaw, 0);
    // The camera stands behind the target along its own line of sight: at yaw 0 and pitch 0 it is
    // d below the target's z, looking along +z. The distance is measured before the move, so it
    // stays the same.
    transform()->SetPosition(centre - turn * (Vector3::forward() * d));
    transform()->SetRotation(turn);
}

void OrbitCamera::TurnToInputs() {
    if (!target) return;
    // A camera whose frames do not run (switched off for a tour's lesson) is turned at once.
    if (followSpeed <= 0 || !isActiveAndEnabled()) {
        following_ = false;
        return PlaceAt(x, y);
    }
    // From where the camera looks now, however it got there (a drag, a view glide).
    const Vector3 e = transform()->eulerAngles();
    shownYaw_ = e.y;
    shownPitch_ = std::remainder(e.x, 360.f);
    // Nothing moves yet; the next LateUpdate takes the first step. Asking again during a turn
    // starts afresh from the pose now shown.
    following_ = true;
}

void OrbitCamera::FollowStep() {
    if (!following_) return;
    // Any held press ends the turn, even a click that never becomes a drag, and the camera stays
    // where the turn had brought it.
    if (!target || Input::GetMouseButton(0)) {
        following_ = false;  // the student's drag takes the camera over
        return;
    }
    // With followSpeed 5 and a frame of 0.02 s the share is 0.1, so 90 degrees left shrink by 9.
    // The cap at 1 keeps a long frame from overshooting.
    const float share = followSpeed <= 0 ? 1.f : std::min(1.f, followSpeed * engine::Time::unscaledDeltaTime);
    // Goes the short way round: from 350 to 10 the angle left is +20, not -340.
    shownYaw_ += Towards(shownYaw_, x) * share;
    shownPitch_ += Towards(shownPitch_, y) * share;
    // Shares of what is left only creep towards the goal, so within a hundredth of a degree the
    // turn lands exactly on the inputs and ends.
    if (std::abs(Towards(shownYaw_, x)) < 0.01f && std::abs(Towards(shownPitch_, y)) < 0.01f) {
        shownYaw_ = x;
        shownPitch_ = y;
        following_ = false;
    }
    PlaceAt(shownYaw_, shownPitch_);
}

void OrbitCamera::LateUpdate() {
    // Runs before the press is read, so a press first stops the turn and the grab below then
    // records the pose the camera really has.
    FollowStep();
    const bool dragging = clickSlip.Follow();
    GuidedTour* tour = GuidedTour::Of(bus);
    bool inTour = tour && tour->isInstructionClick;
    if (Input::touchSupported) {
        if (Input::touchCount >= 2) {
            auto t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
            float prev = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).magnitude();
            float now = (t0.position - t1.position).magnitude();
            // Spreading the fingers gives a negative difference and narrows the view: from 100 to
            // 150 pixels at speed 0.1 takes 5 degrees off.
            Zoom(prev - now, TouchZoomSpeed);
        }
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        // Decided once at the press and kept until the next one, so a drag begun on a slider stays
        // the slider's after the pointer leaves it.
        dragFromControl_ = ignoreDragsFromScreenControls && PointerGuard::IsPointerOverUIObject();
        turnedSincePress_ = false;
    }
    const bool partDrag = partPress_.Taken();
    if (target && Input::GetMouseButtonDown(0) && !dragFromControl_) {
        const GrabPose g = GrabAt(*transform(), target->position());
        distance = g.distance;
        xRot = g.xRot;
        yRot = g.yRot;
        rotation = Quaternion::Euler(xRot, yRot, 0);
        adjustmentRotation = g.adjustment;
    }
    if (target && dragging && !Input::GetMouseButtonDown(0) && !dragFromControl_ && !partDrag) {
        if (Input::GetAxis("Mouse X") != 0 || Input::GetAxis("Mouse Y") != 0) turnedSincePress_ = true;
        // At sensitivity 50 an axis reading of 1.2 turns the view by 1 degree (1.2 / 60 * 50).
        xRot -= Input::GetAxis("Mouse Y") * kDragFrame * sensitivity;
        yRot += Input::GetAxis("Mouse X") * kDragFrame * sensitivity;
        xRot = ClampAngle(xRot, yMinLimit, yMaxLimit);
        // The yaw is made signed before the clamp: with limits of -90 to 90, 350 counts as -10 and
        // stays, where a plain clamp would throw it to 90.
        if (Limitx) yRot = engine::Mathf::Clamp(std::remainder(yRot, 360.f), xMinLimit, xMaxLimit);
        rotation = PlaceOnGrabOrbit(*transform(), target->position(), xRot, yRot, distance, adjustmentRotation);
    }
    if (Input::GetMouseButtonUp(0) && inTour && (!tourOrbitNeedsATurn || turnedSincePress_))
        TourOrbitReleased();
    float wheel = Input::mouseScrollDelta.y;
    if (cameraZoomInOutSlider && wheel != 0) {
        if (inTour) isScrolling = true;
        // A forward notch lowers the slider and so narrows the view.
        SetZoomSlider(cameraZoomInOutSlider->value() + (wheel < 0 ? 1.f : -1.f));
    }
    // The slider is the master here: at 10 it gives 70 degrees, and at -45 the sum of 15 is held
    // at a minZoomV of 20.
    if (cameraZoomInOutSlider)
        SetFieldOfView(engine::Mathf::Clamp(cameraZoomInOutSlider->value() + 60.f, minZoomV, maxZoomV));
    // Checked after the wheel, so the notch that marks the zoom swaps the hints in the same frame.
    // An orbit already done keeps its hint hidden.
    if (inTour && isScrolling) {
        if (tour->camZoomClickI) tour->camZoomClickI->SetActive(false);
        if (tour->camOrbitClickI && !isOrbiting) tour->camOrbitClickI->SetActive(true);
    }
    // Only the sign counts: -0.2 and -5 both widen by one degree, and 0 changes nothing.
    if (zoomFromUI < 0) {
        if (inTour) isScrolling = true;
        SetFieldOfView(engine::Mathf::Clamp(fieldOfView() + 1, minZoomV, maxZoomV));
    } else if (zoomFromUI > 0) {
        SetFieldOfView(engine::Mathf::Clamp(fieldOfView() - 1, minZoomV, maxZoomV));
    }
}

}  // namespace kit
