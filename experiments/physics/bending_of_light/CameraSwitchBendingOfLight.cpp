/*
 * Moves the bench camera between an orthographic top view and three perspective views, and handles
 * its zoom and pan. Start stores the poses of the marker objects, then opens the top view; a view
 * change sets the view flags and the interface, then hands the stored pose to MoveTo. The flags
 * decide what a zoom input changes: the orthographic size in the top view, the field of view in
 * the front view. Top zoom goes through SetTopZoom, which keeps slider, beam and normal line in
 * step. LateUpdate reads wheel, pinch and pan in the top view and moves some guided hints on.
 */
#include "experiments/physics/bending_of_light/CameraSwitchBendingOfLight.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/LeanTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/bending_of_light/Beam.h"
#include "experiments/physics/bending_of_light/InstructionDataScriptBendingOfLight.h"
#include "experiments/physics/bending_of_light/Laser.h"
#include "experiments/physics/bending_of_light/Panel.h"

namespace BendingOfLight {

using engine::Vector3;

namespace {
UIManagerBendingOfLight* Panel() { return UIManagerBendingOfLight::instance.get(); }
LaserRotation* Laser() { return LaserRotation::instance.get(); }
InstructionDataScriptBendingOfLight* Tour() { return InstructionDataScriptBendingOfLight::instance.get(); }
// True only once the guided mode has started, so code behind this test may use Tour() without a
// null check of its own.
bool Guided() { return Tour() && Tour()->isInstructionClick; }
void Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
void SliderRange(const engine::Ref<engine::Slider>& s, float lo, float hi) {
    if (!s) return;
    s->minValue = lo;
    s->maxValue = hi;
    s->Rebuild();
}
// Moves the handle without raising the slider's change event, so a zoom that came from the slider
// does not call back into itself.
void SliderShows(const engine::Ref<engine::Slider>& s, float v) {
    if (s) s->SetValueWithoutNotify(v);
}
// The laser stays locked while its angles are being typed or the critical-angle view is open.
bool LaserHeld() {
    auto* laser = Laser();
    auto* angles = AngleCalculations::instance.get();
    return (laser && kit::Shown(laser->angleMeasure)) || (angles && angles->criticalViewOpen);
}
}  // namespace

// The poses are stored before CameraTopView runs, since that call already moves the camera to the
// stored top pose. A marker that is not set leaves its vectors at their defaults.
void CameraSwitchBendingOfLight::Start() {
    auto take = [](const engine::Ref<engine::GameObject>& go, Vector3& pos, Vector3& rot) {
        if (!go) return;
        pos = go->transform()->localPosition;
        rot = go->transform()->eulerAngles();
    };
    take(frontCamGO, frontCamPosition, frontCamRotation);
    take(topCamGO, topCamPostition, topCamRotation);
    take(leftCameGO, leftCamPosition, leftCamRotation);
    take(rightCameGO, rightCamPosition, rightCamRotation);
    CameraTopView();
    SetTopZoom(camStartValue);
}

// Prefers the camera on mainCam and falls back to the engine's main camera. The result can still
// be null, so callers test it.
engine::Camera* CameraSwitchBendingOfLight::MainCamera() const {
    if (mainCam)
        if (auto* c = mainCam->GetComponent<engine::Camera>()) return c;
    return engine::Camera::main();
}

// With mainCam set, only that object is searched for the orbit; the shared instance is used only
// when mainCam is empty.
void CameraSwitchBendingOfLight::SetOrbit(bool on) {
    engine::GameObject* go = mainCam ? mainCam.get() : nullptr;
    auto* orbit = go ? go->GetComponent<MouseMovement>() : MouseMovement::instance.get();
    if (orbit) orbit->set_enabled(on);
}

// camRotationSpeed is passed as the tween's time, so a larger value makes the move slower; at its
// default of 1 both tweens last one second.
void CameraSwitchBendingOfLight::MoveTo(Vector3 pos, Vector3 euler) {
    engine::Camera* c = MainCamera();
    if (!c) return;
    engine::GameObject* go = c->gameObject();
    engine::LeanTween::move(go, pos, camRotationSpeed);
    engine::LeanTween::rotate(go, euler, camRotationSpeed);
    // The orbit picks up from the view's pose.
    if (auto* orbit = go->GetComponent<MouseMovement>()) {
        // The orbit's x holds the turn about the up axis and its y the tilt, hence the crossed
        // assignment: a view at euler (30, 90, 0) gives x = 90 and y = 30.
        orbit->x = euler.y;
        orbit->y = euler.x;
        // Measured from the destination, not from the camera, because the tween has only just been
        // started and the camera is still at its old place.
        if (orbit->target) orbit->distance = Vector3::Distance(pos, orbit->target->position());
        orbit->negDistance = Vector3(0, 0, -orbit->distance);
    }
}

void CameraSwitchBendingOfLight::CameraTopView() {
    topviewSelected = true;
    frontViewSelected = sideViewSelected = false;
    kit::SetText(CamView.get(), "Top View");
    kit::Show(angleWorldUI, true);
    kit::Show(normalLine, true);
    if (arrow3d && topViewPosArrow) arrow3d->transform()->localPosition = topViewPosArrow->localPosition;
    if (auto* c = MainCamera()) c->orthographic = true;
    SetOrbit(false);
    // Wheel and buttons may go down to 0.25, while the slider's own range starts at 0.5.
    camMinZoomValue = 0.25f;
    camMaxZoomValue = 2.95f;
    // The range is set before SetTopZoom moves the handle: after the front view the slider still
    // spans 5 to 90, where the starting size of 1.25 would not fit.
    SliderRange(cameraZoomInOutSlider, 0.5f, 2.95f);
    SetTopZoom(camStartValue);
    if (auto* ui = Panel()) {
        kit::Show(ui->showLabelB, !ui->isShowLableSelected);
        kit::Show(ui->hideLabelB, ui->isShowLableSelected);
    }
    if (auto* laser = Laser(); laser && !LaserHeld()) laser->SetDraggable(true);
    kit::Show(useTopViewDragObject, false);
    MoveTo(topCamPostition, topCamRotation);
    // The guide moves on here only after the left view has put up the top-view hint, and only
    // once, through isTopVInst. The top view opened while the guided mode is being set up does not
    // count, as isObjectiveClick is still false then.
    if (Guided() && Tour()->isObjectiveClick && !isTopVInst && kit::Shown(Tour()->cameraTopClickI)) {
        isTopVInst = true;
        ShowHint(Tour()->cameraTopClickI, false);
        Interactable(topButton, false);
        ShowHint(Tour()->showLabelsI, true);
        if (auto* ui = Panel()) Interactable(ui->showLabelB, true);
    }
}

// Shared by the front, left and right views. Only the front view sets zoom limits, slider range
// and field of view; the side views keep whatever was there, and the zoom buttons and slider
// ignore them because neither topviewSelected nor frontViewSelected is true.
void CameraSwitchBendingOfLight::PerspectiveView(const char* caption, Vector3 pos, Vector3 rot, bool front) {
    topviewSelected = false;
    frontViewSelected = front;
    sideViewSelected = !front;
    kit::SetText(CamView.get(), caption);
    kit::Show(angleWorldUI, false);
    kit::Show(normalLine, false);
    if (arrow3d && otherViewPosArrow) arrow3d->transform()->localPosition = otherViewPosArrow->localPosition;
    engine::Camera* c = MainCamera();
    if (c) c->orthographic = false;
    SetOrbit(true);
    if (front) {
        camMinZoomValue = 5;
        camMaxZoomValue = 90;
        SliderRange(cameraZoomInOutSlider, 5, 90);
        if (c) c->fieldOfView = 45;
        SliderShows(cameraZoomInOutSlider, 45);
    }
    if (auto* ui = Panel()) {
        // The two label buttons are hidden after HideLabel, so neither shows in a perspective view
        // whichever one that call leaves up.
        ui->HideLabel();
        kit::Show(ui->showLabelB, false);
        kit::Show(ui->hideLabelB, false);
    }
    if (auto* laser = Laser(); laser && !LaserHeld()) laser->SetDraggable(true);
    kit::Show(useTopViewDragObject, true);
    // Restarts the message's timer. Without the cancel, a quick change from one perspective view
    // to another would let the first timer hide the second message early.
    CancelInvoke("UseTopViewDragM");
    Invoke("UseTopViewDragM", useTopViewM);
    MoveTo(pos, rot);
}

void CameraSwitchBendingOfLight::CameraFrontView() {
    PerspectiveView("Front View", frontCamPosition, frontCamRotation, true);
}

void CameraSwitchBendingOfLight::CameraLeftView() {
    PerspectiveView("Left View", leftCamPosition, leftCamRotation, false);
    // The orbit is switched off again after PerspectiveView has switched it on, so during this
    // guided step the camera stays put until the top view is chosen.
    if (Guided() && kit::Shown(Tour()->cameraLeftClickI)) {
        ShowHint(Tour()->cameraLeftClickI, false);
        ShowHint(Tour()->cameraTopClickI, true);
        Interactable(topButton, true);
        Interactable(leftButton, false);
        SetOrbit(false);
    }
}

void CameraSwitchBendingOfLight::CameraRightView() {
    PerspectiveView("Right View", rightCamPosition, rightCamRotation, false);
}

// Invoked by its name from PerspectiveView, so the string there must change together with this
// method's name.
void CameraSwitchBendingOfLight::UseTopViewDragM() { kit::Show(useTopViewDragObject, false); }

// Widths grow in proportion to the orthographic size, which keeps their thickness on screen
// constant. At size 1.25 the beam is 0.025 wide and the normal's x scale 0.125; at 2.5 both
// double.
void CameraSwitchBendingOfLight::FollowZoom(float size) {
    v = size;
    auto* beam = BendingOfLight::instance.get();
    if (beam) {
        for (auto* line : {beam->lrLeserBeam.get(), beam->lrDotedLeserBeam.get()})
            if (line) line->startWidth = line->endWidth = size / 50.f;
    }
    if (normalLine) {
        Vector3 s = normalLine->transform()->localScale;
        normalLine->transform()->localScale = Vector3(size / 10.f, s.y, s.z);
    }
}

// Applies the size as given; callers that step or pinch clamp it to the zoom limits first.
void CameraSwitchBendingOfLight::SetTopZoom(float size) {
    engine::Camera* c = MainCamera();
    if (!c) return;
    c->orthographicSize = size;
    SliderShows(cameraZoomInOutSlider, size);
    cameraZoomInOutSliderValue = size;
    FollowZoom(size);
}

// A smaller orthographic size or field of view brings the bench closer. From 0.3 the top view
// steps to 0.2, which the clamp raises to 0.25; the next press then does nothing.
void CameraSwitchBendingOfLight::CameraZoomIn() {
    engine::Camera* c = MainCamera();
    if (!c) return;
    if (topviewSelected) {
        if (c->orthographicSize > camMinZoomValue)
            SetTopZoom(engine::Mathf::Clamp(c->orthographicSize - 0.1f, camMinZoomValue, camMaxZoomValue));
    } else if (frontViewSelected) {
        c->fieldOfView = engine::Mathf::Clamp(c->fieldOfView - 5, camMinZoomValue, camMaxZoomValue);
        SliderShows(cameraZoomInOutSlider, c->fieldOfView);
    }
}

// The mirror of CameraZoomIn: from 2.9 the top view stops at 2.95, and the front view goes from 45
// to 50 degrees and on up to 90.
void CameraSwitchBendingOfLight::CameraZoomOut() {
    engine::Camera* c = MainCamera();
    if (!c) return;
    if (topviewSelected) {
        if (c->orthographicSize < camMaxZoomValue)
            SetTopZoom(engine::Mathf::Clamp(c->orthographicSize + 0.1f, camMinZoomValue, camMaxZoomValue));
    } else if (frontViewSelected) {
        c->fieldOfView = engine::Mathf::Clamp(c->fieldOfView + 5, camMinZoomValue, camMaxZoomValue);
        SliderShows(cameraZoomInOutSlider, c->fieldOfView);
    }
}

// Reads the slider itself and ignores the argument. In the front view the field of view is written
// directly, as the handle already stands at that value.
void CameraSwitchBendingOfLight::SliderValueCameraChanged(float) {
    engine::Camera* c = MainCamera();
    if (!c || !cameraZoomInOutSlider) return;
    const float value = cameraZoomInOutSlider->value();
    if (topviewSelected)
        SetTopZoom(value);
    else if (frontViewSelected)
        c->fieldOfView = value;
}

// A positive delta zooms out. The perspective branch takes half the delta and keeps to minZoomV
// and maxZoomV rather than the view's own limits: a delta of 10 turns 45 degrees into 50.
void CameraSwitchBendingOfLight::Zoom(float delta) {
    engine::Camera* c = cam ? cam.get() : MainCamera();
    if (!c) return;
    if (c->orthographic) {
        SetTopZoom(engine::Mathf::Clamp(c->orthographicSize + delta, camMinZoomValue, camMaxZoomValue));
        engine::Log::Info("orthographic zoom ");
    } else {
        c->fieldOfView = engine::Mathf::Clamp(c->fieldOfView + delta * 0.5f, minZoomV, maxZoomV);
        SliderShows(cameraZoomInOutSlider, c->fieldOfView);
        engine::Log::Info("zoom function calld");
    }
}

// Under an orthographic camera looking straight down, the pointer's depth affects only y, so x and
// z are already right and y can be set to the bench's level. Without a camera the origin is
// returned.
Vector3 CameraSwitchBendingOfLight::PointerOnBench() const {
    engine::Camera* c = MainCamera();
    if (!c) return {};
    Vector3 p = engine::Input::mousePosition;
    Vector3 w = c->ScreenToWorldPoint(p);
    w.y = 0;
    return w;
}

void CameraSwitchBendingOfLight::LateUpdate() {
    if (!topviewSelected) return;
    auto* laser = Laser();
    // In the guided mode zoom and pan wait until a laser step has set isLaserRotating.
    if (Guided() && laser && !laser->isLaserRotating) return;
    engine::Camera* c = MainCamera();
    if (!c) return;
    auto* ui = Panel();
    // Only at the zoom's own step: the top view of the measure mode starts zoomed in, and reported at
    // once it took the hint past the laser and the protractor straight to typing the angles.
    if (ui && ui->isMeasure && !isCHelpZoom && c->orthographicSize <= 1.5f && kit::AtStep(kZoomIn)) {
        isCHelpZoom = true;
        kit::ReportStep(kZoomIn);
    }
    // Each touch's position less its delta gives the previous frame's distance. Fingers spreading
    // from 200 to 250 pixels give (200 - 250) * 0.01 = -0.5, which zooms in.
    if (engine::Input::touchCount >= 2) {
        const auto a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
        const float d0 = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
        const float d1 = (a.position - b.position).magnitude();
        Zoom((d0 - d1) * 0.01f);
    } else {
        // Only the sign counts: one frame of scrolling moves the size by 0.1 however far the wheel
        // turned.
        const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
        if (wheel < 0)
            SetTopZoom(engine::Mathf::Clamp(c->orthographicSize + 0.1f, camMinZoomValue, camMaxZoomValue));
        if (wheel > 0)
            SetTopZoom(engine::Mathf::Clamp(c->orthographicSize - 0.1f, camMinZoomValue, camMaxZoomValue));
    }
    auto* tour = Tour();
    if (Guided() && ui && ui->isLaserInRarer && !tour->isObserveAngleI && c->orthographicSize < 1.5f &&
        kit::Shown(tour->cameraZoomInOutI)) {
        // Clearing this flag makes the test at the top of the method hold zoom and pan again until
        // the next laser step.
        if (laser) laser->isLaserRotating = false;
        kit::Show(cameraZoomContainer, false);
        ShowHint(tour->cameraZoomInOutI, false);
        SetOrbit(false);
        ShowHint(tour->observeIncidentAndRefractedAngleI, true);
    }
    // Panning while the protractor or the scale is out, and the pointer holds neither.
    const bool canPan = laser && laser->isAngleMeasuring && !laser->isProtClick && !laser->isScaleClick &&
                        (!Guided() || tour->isCamPanInst) && !kit::PartGrab::Held();
    // A pan that loses its permission ends at once and needs a fresh press. Past this point the
    // laser is known to exist, which the code below relies on.
    if (!canPan) {
        panning_ = false;
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        panning_ = !MouseCursor::IsPointerOverUIObject() && !MouseCursor::IsSet(kModule);
        if (!panning_) return;
        touchStart = PointerOnBench();
        // The first guided press on the bench opens the three angle entries; the lateral shift
        // stays locked until the scale has been used.
        if (Guided() && kit::Shown(tour->camPanningI)) {
            ShowHint(tour->camPanningI, false);
            ShowHint(tour->enterAngleValuesI, true);
            for (auto* f : {&laser->incidentText, &laser->refractedText, &laser->emergenceText})
                if (*f) (*f)->interactable = true;
            if (laser->lateralShiftText) laser->lateralShiftText->interactable = false;
        }
    }
    // The camera moves by the gap between the grabbed point and the point now under the pointer,
    // which brings the grabbed point back beneath it. Grabbed at x = 0.4 with the pointer now at
    // 0.6, the camera moves by -0.2, and the next frame finds no gap. The clamps stop this at the
    // edges of the pan's box.
    if (panning_ && engine::Input::GetMouseButton(0)) {
        engine::Transform* t = c->transform();
        Vector3 p = t->position() + (touchStart - PointerOnBench());
        p.x = engine::Mathf::Clamp(p.x, panMinX, panMaxX);
        p.y = panY;
        p.z = engine::Mathf::Clamp(p.z, panMinZ, panMaxZ);
        t->SetPosition(p);
    }
    if (engine::Input::GetMouseButtonUp(0)) panning_ = false;
}

}  // namespace BendingOfLight
