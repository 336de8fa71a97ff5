/*
 * Turns each frame's mouse, wheel and touch input into an orbit round `target` and a change of
 * field of view, with `profile` choosing which branches run. `LateUpdate` is the hub: it takes
 * either the touch path or the mouse path, and both lead to `ZoomLessonStep`, which acts on the
 * `isScrolling` mark the zoom methods leave. The free and touch orbits share `x` (yaw), `y`
 * (pitch) and `distance`. The anchored orbit instead works from `xRot`, `yRot` and
 * `adjustmentRotation`, which must be taken at a press before a drag can use them.
 */
#include "experiments/kit/camera/OrbitZoomCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/camera/OrbitMath.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/camera/TouchHint.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace kit {

using engine::Input;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using P = CameraProfile;

OrbitZoomCamera::OrbitZoomCamera() {
    xSpeed = ySpeed = 120;
    distance = 5;
}

void OrbitZoomCamera::UseProfile(const CameraProfile& p) {
    profile = p;
    minZoomV = p.minZoomV;
    maxZoomV = p.maxZoomV;
    // A profile without this bound leaves `ZoomMaxBound` at the value it already has.
    if (p.zoomMaxBound) ZoomMaxBound = *p.zoomMaxBound;
}

// The base answer is the camera's own transform; an override may return null, and `Start` then
// keeps the present `distance`.
engine::Transform* OrbitZoomCamera::RadiusSource() const {
    return const_cast<OrbitZoomCamera*>(this)->transform();
}

namespace {
bool Holds(P::When when) {
    bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
    switch (when) {
        case P::When::Always:
            return true;
        case P::When::OnAndroid:
            return android;
        case P::When::WithTouch:
            return Input::touchSupported;
        case P::When::OnAndroidWithTouch:
            return android && Input::touchSupported;
        case P::When::Never:
            return false;
    }
    // Reached only by a value outside the enumerators, which counts as a condition that does not
    // hold.
    return false;
}
}  // namespace

bool OrbitZoomCamera::TouchFrame() const { return Holds(profile.touch); }

bool OrbitZoomCamera::PointerOverOverlay() const { return PointerFlag::IsSet(bus); }
// `LabTourOn` is asked even when `tourHooks` is off, so a lab's own tour works without the kit's.
bool OrbitZoomCamera::InTour() const { return (profile.tourHooks && GuidedTour::IsOn(bus)) || LabTourOn(); }

void OrbitZoomCamera::SetFovAndSlider(float fov, bool slider) {
    SetFieldOfView(fov);
    if (slider) SetZoomSlider(fov);
}

void OrbitZoomCamera::Start() {
    // The inputs are where the camera stands, unless a turn asked for before this start is on its way.
    if (!Following()) {
        Vector3 angles = transform()->eulerAngles();
        // The names cross over: `x` is the yaw, a turn about the y axis, and `y` is the pitch.
        // Angles (20, 90, 0) give x = 90 and y = 20, so the first drag continues from the present
        // aim.
        x = angles.y;
        y = angles.x;
    }
    // The radius is the size of the world z alone, not the distance to `target`: a camera at (0,
    // 1, -5) gives 5.
    if (profile.radiusFromFirstFrameZ)
        if (engine::Transform* t = RadiusSource()) distance = std::fabs(t->position().z);
    // What follows is for devices that get the hint, so a step meant for every device belongs
    // above this return.
    if (!Holds(profile.hint)) return;
    if (profile.hintSetsTouchSpeeds) xSpeed = ySpeed = 60;
    OfferTouchHint(mobileControlMessage.get());
}

void OrbitZoomCamera::LateUpdate() {
    // These two run ahead of the early returns, so a turn under way and the tracking of the press
    // go on even in frames that are suspended or skipped.
    FollowStep();
    clickSlip.Follow();
    if (FrameSuspended()) return;
    if (profile.skipWhilePointerFlag && PointerOverOverlay()) return;
    if (profile.skipWhileOverOverlay && PointerFlag::IsPointerOverUIObject()) return;
    // When the profile needs `canCamMove` and it is off, a touch frame is not dropped: it goes on
    // to the mouse path below.
    if (TouchFrame() && (!profile.touchNeedsCanCamMove || canCamMove)) {
        // `Orbit` puts the camera back at `distance`, so measuring it afresh keeps a camera that
        // was moved by other means from jumping to an old radius.
        if (profile.radiusEveryTouchFrame && target)
            distance = (transform()->position() - target->position()).magnitude();
        TouchZoom();
        // A tablet's mouse wheel zooms there too, and a zoom by the wheel, the buttons or a pinch
        // takes the tour's zoom step on a touch device as on a desktop.
        const bool inTour = InTour();
        WheelZoom(inTour);
        ZoomLessonStep(inTour);
        return;
    }
    bool inTour = InTour();
    if (profile.middleButtonPan) Pan();
    MouseFrame(inTour);
    WheelZoom(inTour);
    // The view is rebuilt from the slider after `WheelZoom` may have moved it, so the wheel's step
    // shows in the same frame: a slider at -10 gives 50, within the zoom bounds.
    if (profile.sliderOffsetZoom && cameraZoomInOutSlider)
        SetFieldOfView(Mathf::Clamp(cameraZoomInOutSlider->value() + 60.f, minZoomV, maxZoomV));
    // Comes after the wheel so that it sees this frame's mark; a mark made by `ContinuousZoom`
    // below is seen by a later frame's step at the earliest.
    ZoomLessonStep(inTour);
    ContinuousZoom(inTour);
}

void OrbitZoomCamera::ZoomLessonStep(bool inTour) {
    if (!isScrolling) return;
    ZoomMarked();
    if (!inTour) return;
    if (GuidedTour* tour = GuidedTour::Of(bus)) {
        if (tour->camZoomClickI) tour->camZoomClickI->SetActive(false);
        if (tour->camOrbitClickI) tour->camOrbitClickI->SetActive(true);
    }
}

void OrbitZoomCamera::MouseFrame(bool inTour) {
    const bool partDrag = partPress_.Taken();  // asked every frame: it follows the press
    // Without `orbitGated`, neither `canCamMove` nor the pointer flag closes the orbit here.
    bool open = !profile.orbitGated || (canCamMove && !PointerOverOverlay());
    bool orbit = open && OrbitAllowed() && target && !partDrag;
    if (profile.orbit == P::MouseOrbit::Anchored) {
        // The press frame only takes the anchor: its mouse movement is the pointer's jump to where it
        // pressed, not a drag.
        if (orbit && Input::GetMouseButtonDown(0))
            TakeOrbitAnchor();
        else if (orbit && clickSlip.Dragging() &&
                 !(profile.orbitPausedOverOverlay && PointerFlag::IsPointerOverUIObject()))
            AnchoredOrbitStep();
    } else {
        // The free orbit tests the pointer flag even when the profile is not gated, unlike the
        // anchored one.
        bool paused = HeldFramePaused() || PointerOverOverlay() ||
                      (profile.orbitPausedOverOverlay && PointerFlag::IsPointerOverUIObject());
        if (orbit && Input::GetMouseButton(0) && !paused) FreeOrbitStep();
    }
    if (open && inTour && Input::GetMouseButtonUp(0)) TourOrbitReleased();
    // Outside the gate and the tour test, so a lab hears of the release even when the orbit was
    // closed meanwhile.
    if (Input::GetMouseButtonUp(0)) OrbitReleased();
}

void OrbitZoomCamera::Pan() {
    if (!Input::GetMouseButton(2)) return;
    Vector3 p = transform()->localPosition;
    // Moves only from inside the box, edges included, and the clamp below brings an overshoot back
    // to the edge, so the next frame can pan again. A camera that starts outside is first brought
    // to the edge and pans from the frame after.
    if (p.x >= panLeftMax && p.x <= panRightMax && p.y >= panDownMax && p.y <= panUpMax)
        p += Vector3(-Input::GetAxisRaw("Mouse X") * speed, -Input::GetAxisRaw("Mouse Y") * speed, 0);
    p.x = Mathf::Clamp(p.x, panLeftMax, panRightMax);
    p.y = Mathf::Clamp(p.y, panDownMax, panUpMax);
    transform()->localPosition = p;
}

void OrbitZoomCamera::TourZoom(float fov) {
    if (!profile.tourZoomSetsSlider) return SetFieldOfView(fov);
    // The slider holds the view itself, or its offset from 60: either way the next frame's rebuild
    // keeps the lesson's view.
    SetFieldOfView(fov);
    // With the offset, a view of 45 puts the slider at -15, and the rebuild in `LateUpdate` gives
    // -15 + 60 = 45 again.
    SetZoomSlider(profile.sliderOffsetZoom ? fov - 60.f : fov);
}

void OrbitZoomCamera::TakeOrbitAnchor() {
    if (!target) return;
    const GrabPose g = GrabAt(*transform(), target->position());
    // Without `radiusAtPress` the earlier `distance` stays, and the first drag step puts the
    // camera at that radius.
    if (profile.radiusAtPress) distance = g.distance;
    xRot = g.xRot;
    yRot = g.yRot;
    rotation = Quaternion::Euler(xRot, yRot, 0);
    adjustmentRotation = g.adjustment;
}

void OrbitZoomCamera::AnchoredOrbitStep() {
    const float perPixel = kit::OrbitCamera::kDragFrame;  // the same turn for a pixel at any frame rate
    xRot -= Input::GetAxis("Mouse Y") * perPixel * sensitivity;
    yRot += Input::GetAxis("Mouse X") * perPixel * sensitivity;
    // Clamped before the placement, so the camera never stands at a pitch beyond the limits.
    xRot = ClampAngle(xRot, yMinLimit, yMaxLimit);
    rotation = PlaceOnGrabOrbit(*transform(), target->position(), xRot, yRot, distance, adjustmentRotation);
}

void OrbitZoomCamera::FreeOrbitStep() {
    // Called on each held frame that may orbit, even before the pointer has moved far enough to
    // count as a drag.
    OnFreeOrbitHeld();
    if (!clickSlip.Dragging()) return;
    // With a speed of 120, an axis of 0.5 turns 1.2 degrees; with `yawByDistance` at distance 5 it
    // turns 6. The yaw uses the distance as it was before the clamp below.
    x += Input::GetAxis("Mouse X") * xSpeed * (profile.yawByDistance ? distance : 1.f) * 0.02f;
    y -= Input::GetAxis("Mouse Y") * ySpeed * 0.02f;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    if (profile.yawByDistance) distance = Mathf::Clamp(distance, distanceMin, distanceMax);
    Quaternion r = Quaternion::Euler(y, x, 0);
    transform()->SetRotation(r);
    // Backs away from the target along the new view direction, which keeps the target in the
    // middle of the view. With both angles 0 and distance 5 the camera stands at the target plus
    // (0, 0, -5).
    transform()->SetPosition(target->position() + r * Vector3(0, 0, -distance));
}

void OrbitZoomCamera::WheelZoom(bool inTour) {
    if (profile.wheelNeedsFlag && !is_test_scrolling) return;
    if (profile.wheelOffOverlay && PointerFlag::IsPointerOverUIObject()) return;
    if (profile.wheelOffScrollTakers && PointerFlag::IsPointerOverScrollTaker()) return;
    float wheel = Input::GetAxis("Mouse ScrollWheel");
    // From here only the sign of the wheel counts: a frame makes one step however far the wheel
    // turned, and a positive value zooms in by narrowing the view.
    if (wheel == 0) return;
    if (profile.sliderStep) {
        MoveSliderBy(wheel > 0 ? -*profile.sliderStep : *profile.sliderStep);
        if (profile.sliderStepAlsoZooms) {
            SetFieldOfView(Mathf::Clamp(fieldOfView() + (wheel < 0 ? 1.f : -1.f), minZoomV, maxZoomV));
            if (inTour) isScrolling = true;
        }
    } else if (profile.sliderOffsetZoom) {
        // Only the slider moves here; `LateUpdate` derives the field of view from it.
        if (cameraZoomInOutSlider) SetZoomSlider(cameraZoomInOutSlider->value() + (wheel < 0 ? 1.f : -1.f));
    } else
        SetFovAndSlider(Mathf::Clamp(fieldOfView() + (wheel < 0 ? 1.f : -1.f), minZoomV, maxZoomV),
                    profile.wheelSetsSlider);
    if (profile.wheelMarksOnlyZoomIn && wheel < 0) return;
    if (profile.wheelMarks == P::MarksScrolling::Always ||
        (profile.wheelMarks == P::MarksScrolling::InTour && inTour))
        isScrolling = true;
}

void OrbitZoomCamera::ContinuousZoom(bool inTour) {
    if (!profile.continuousZoom || zoomFromUI == 0) return;
    SetFovAndSlider(Mathf::Clamp(fieldOfView() + (zoomFromUI < 0 ? 1.f : -1.f), minZoomV, maxZoomV),
                    profile.continuousSetsSlider);
    if (inTour) isScrolling = true;
}

void OrbitZoomCamera::TouchZoom() {
    if (Input::touchCount >= 2) {
        engine::Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
        // Taking each finger's movement off its position gives last frame's gap. Fingers now at
        // 100 and 300 that moved by -10 and +10 were at 110 and 290, so the gap went from 180 to
        // 200 and the difference of -20 narrows the view.
        float before = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).magnitude();
        float now = (t0.position - t1.position).magnitude();
        if (profile.sliderStep && profile.sliderStepPinches) {
            // Fingers at rest must not step: without the inequality test, equal gaps would count
            // as a zoom out.
            if (before != now) MoveSliderBy(before < now ? -*profile.sliderStep : *profile.sliderStep);
        } else
            PinchZoom(before - now, TouchZoomSpeed);
        if (profile.pinchMarksScrolling) isScrolling = true;
    } else if (Input::touchCount == 1) {
        engine::Touch t = Input::GetTouch(0);
        // Fed in every phase of the touch, not only while it moves, so the drag test follows the
        // finger from its start.
        const bool dragging = clickSlip.FollowFinger(t);
        if (t.phase == engine::TouchPhase::Moved && dragging && target && OrbitAllowed()) Orbit(t);
        if (t.phase == engine::TouchPhase::Ended) OrbitReleased();
    }
}

void OrbitZoomCamera::Orbit(const engine::Touch& touch) {
    if (!target || PointerOverOverlay()) return;
    x += touch.deltaPosition.x * xSpeed * profile.touchOrbitFactor;
    y -= touch.deltaPosition.y * ySpeed * profile.touchOrbitFactor;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    Quaternion r = Quaternion::Euler(y, x, 0);
    transform()->SetRotation(r);
    transform()->SetPosition(target->position() + r * Vector3(0, 0, -distance));
}

void OrbitZoomCamera::PinchZoom(float diff, float speed) {
    float lo = profile.pinchWithinBounds ? ZoomMinBound : minZoomV;
    float hi = profile.pinchWithinBounds ? ZoomMaxBound : maxZoomV;
    SetFovAndSlider(Mathf::Clamp(fieldOfView() + diff * speed, lo, hi), profile.pinchSetsSlider);
}

void OrbitZoomCamera::MoveSliderBy(float step) {
    if (cameraZoomInOutSlider) SetZoomSlider(cameraZoomInOutSlider->value() + step);
}

void OrbitZoomCamera::ZoomBy(float value) {
    if (!cameraZoomInOutSlider) return;
    // The slider is set first and then read back by `SliderZoom`, so any limit the slider applies
    // to its value also holds for the view.
    SetZoomSlider(cameraZoomInOutSlider->value() + value);
    SliderZoom();
}

void OrbitZoomCamera::SliderZoom() {
    if (cameraZoomInOutSlider)
        SetFieldOfView(Mathf::Clamp(cameraZoomInOutSlider->value(), minZoomV, maxZoomV));
}

void OrbitZoomCamera::SliderValueCameraChanged(int) {
    if (!cameraZoomInOutSlider) return;
    // Reads the slider instead of the integer argument, which could not carry a fraction such as
    // 42.5.
    cameraZoomInOutSliderValue = cameraZoomInOutSlider->value();
    SetFieldOfView(cameraZoomInOutSliderValue);
}

void OrbitZoomCamera::CameraZoomIn() {
    float lo = profile.zoomButtonGuards ? profile.zoomButtonGuards->first : minZoomV;
    // At the limit the button does nothing at all, so it leaves no scrolling mark for the tour
    // either.
    if (fieldOfView() <= lo) return;
    SetFovAndSlider(Mathf::Clamp(fieldOfView() - 1, minZoomV, maxZoomV), true);
    if (profile.zoomButtonsMarkScrolling) isScrolling = true;
}

void OrbitZoomCamera::CameraZoomOut() {
    // The guard only decides whether a step may start; the step itself is clamped to the zoom
    // bounds.
    float hi = profile.zoomButtonGuards ? profile.zoomButtonGuards->second : maxZoomV;
    if (fieldOfView() >= hi) return;
    SetFovAndSlider(Mathf::Clamp(fieldOfView() + 1, minZoomV, maxZoomV), true);
    if (profile.zoomButtonsMarkScrolling) isScrolling = true;
}

}  // namespace kit
