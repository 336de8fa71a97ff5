/*
 * Switches the lab's camera between bench poses and close views, and zooms and pans the two
 * orthographic close views by wheel and drag. Each view method pairs Close, which sets the
 * projection and the printed figures, with MoveTo, which sets the caption and tweens the camera to
 * a pose object. MoveTo leaves the pose in panCentre_, the middle of the box that Update pans in,
 * and hands the same pose to the orbit script. A click on the tablet goes through the same view
 * methods, and the guidance, when it is on, is told when the front or left view is shown.
 */
#include "experiments/physics/measuring_tools/Views.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/LeanTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/measuring_tools/Bench.h"
#include "experiments/physics/measuring_tools/Caliper.h"
#include "experiments/physics/measuring_tools/Guide.h"
#include "experiments/physics/measuring_tools/Micrometer.h"

namespace MeasuringTools {

using engine::Vector3;

namespace {
// Null means that no guidance is on; the view methods read that as leave to free the orbit.
InstructionMeasuringTools* Guided() { return InstructionMeasuringTools::On(); }
}  // namespace

void CameraSwitchVernierCaliper::Start() {
    // The camera's turn and pointer guard wait for the tool's choice.
    Orbit(false);
    if (MouseCursor* guard = MouseCursor::instance.get()) guard->set_enabled(false);
}

engine::Camera* CameraSwitchVernierCaliper::MainCamera() const {
    if (mainCam)
        if (auto* c = mainCam->GetComponent<engine::Camera>()) return c;
    return engine::Camera::main();
}

void CameraSwitchVernierCaliper::Orbit(bool on) {
    if (MouseMovement* orbit = MouseMovement::instance.get()) orbit->set_enabled(on);
}

// The view and its caption change even when the camera or the pose is missing; the camera's move
// is then left out. camMoveSpeed is the tween's duration in seconds, so a larger value makes a
// slower move.
void CameraSwitchVernierCaliper::MoveTo(engine::GameObject* pose, const char* caption, View v) {
    view = v;
    kit::SetText(camViewText.get(), caption);
    engine::Camera* c = MainCamera();
    if (!c || !pose) return;
    engine::GameObject* go = c->gameObject();
    const Vector3 at = pose->transform()->position(), euler = pose->transform()->eulerAngles();
    engine::LeanTween::move(go, at, camMoveSpeed);
    engine::LeanTween::rotate(go, euler, camMoveSpeed);
    panCentre_ = at;
    // The orbit picks up from the view's pose.
    if (auto* orbit = go->GetComponent<MouseMovement>()) {
        // The orbit's x is the yaw, a turn about the vertical axis, and its y the pitch, so the
        // Euler parts are crossed over. The distance is measured from the pose, not from the
        // camera, which has only begun its tween.
        orbit->x = euler.y;
        orbit->y = euler.x;
        if (orbit->target) orbit->distance = Vector3::Distance(at, orbit->target->position());
        orbit->negDistance = Vector3(0, 0, -orbit->distance);
    }
}

// The tablet's words are hidden whichever way this is called, and a pan in progress ends, so a
// drag begun in one view is not carried into the next.
void CameraSwitchVernierCaliper::Close(bool on) {
    isToolCloseView = on;
    for (auto& f : closeViewFigures) kit::Show(f, on);
    kit::Show(tabletReading, false);
    panning_ = false;
    if (engine::Camera* c = MainCamera()) {
        c->orthographic = on;
        if (on) c->orthographicSize = orthographicSizeToolClose;
    }
}

void CameraSwitchVernierCaliper::FrontCameraView() {
    Close(false);
    MoveTo(frontCamGO.get(), "Front View", View::Front);
    UIManager* ui = UIManager::instance.get();
    if (ui) kit::Show(ui->showHideBContainer, true);
    if (auto* vc = VernierCaliper::instance.get()) {
        kit::Show(vc->zoomInB_Vernier, true);
        kit::Show(vc->zoomOutB_Vernier, false);
    }
    if (auto* m = Micrometer::instance.get()) {
        kit::Show(m->zoomInMB_Micrometer, true);
        kit::Show(m->zoomOutMB_Micrometer, false);
    }
    // The front view frees the orbit only once a tool is chosen; the side and top views ask only
    // that no guidance is on.
    Orbit(!Guided() && ToolSelection::InUse() != Tool::None);
    if (auto* g = Guided()) g->FrontViewShown();
}

// Recorded as View::Front, so a click on the tablet from here opens the tablet's close view. The
// orbit stays as the last view left it.
void CameraSwitchVernierCaliper::CaliperObjectView() {
    Close(false);
    isTopView = false;
    MoveTo(caliperObjectGO.get(), "Caliper View", View::Front);
}

void CameraSwitchVernierCaliper::LeftCameraView() {
    Close(false);
    isTopView = false;
    MoveTo(leftCamGO.get(), "Left View", View::Left);
    if (UIManager* ui = UIManager::instance.get()) kit::Show(ui->showHideBContainer, false);
    Orbit(!Guided());
    if (auto* g = Guided()) g->LeftViewShown();
}

void CameraSwitchVernierCaliper::RightCameraView() {
    Close(false);
    isTopView = false;
    MoveTo(rightCamGO.get(), "Right View", View::Right);
    if (UIManager* ui = UIManager::instance.get()) kit::Show(ui->showHideBContainer, false);
    Orbit(!Guided());
}

void CameraSwitchVernierCaliper::TopCameraView() {
    Close(false);
    isTopView = true;
    MoveTo(topCamGO.get(), "Top View", View::Top);
    if (UIManager* ui = UIManager::instance.get()) kit::Show(ui->showHideBContainer, false);
    Orbit(!Guided());
}

void CameraSwitchVernierCaliper::VernierCaliperCloseView() {
    isTopView = true;
    MoveTo(vernierCaliperGO.get(), "Vernier Caliper View", View::CaliperClose);
    // The view is centred on the vernier wherever the slide stands, so its lines and the main
    // scale's next to them are in sight without a pan.
    auto* vc = VernierCaliper::instance.get();
    engine::Camera* c = MainCamera();
    if (vc && c && vc->vernierScaleSlideGO && vernierCaliperGO) {
        Vector3 at = vernierCaliperGO->transform()->position();
        at.x = vc->vernierScaleSlideGO->transform()->position().x + closeViewLead;
        // The window's edges fall between the main scale's figures (a centimetre apart), so no
        // figure is cut in half by them.
        const float half = orthographicSizeToolClose * static_cast<float>(engine::Screen::width()) /
                           static_cast<float>(std::max(1, engine::Screen::height()));
        // One centimetre of the scale is 0.1 world units, and figures stand at whole multiples of
        // it from the caliper's origin.
        const float zero = vc->transform()->position().x, cm = 0.1f;
        // Picks the half-centimetre mark nearest to the window's left edge. With zero = 0, half =
        // 0.7 and at.x = 0.52 the edge is at -0.18, so k = round(-2.3) = -2 and at.x becomes 0.05
        // - 0.2 + 0.7 = 0.55, which puts the edge at -0.15, midway between two figures. The shift
        // is at most half a centimetre.
        const float k = std::round((at.x - half - zero - cm / 2) / cm);
        at.x = zero + cm / 2 + k * cm + half;
        engine::LeanTween::move(c->gameObject(), at, camMoveSpeed);
        // Replaces the centre that MoveTo stored, so that the pan box lies round the adjusted
        // point.
        panCentre_ = at;
    }
    Close(true);
    if (UIManager* ui = UIManager::instance.get()) kit::Show(ui->showHideBContainer, false);
}

void CameraSwitchVernierCaliper::MicrometerCloseView() {
    isTopView = true;
    MoveTo(micrometerGO.get(), "Micrometer View", View::MicrometerClose);
    Close(true);
    // Has to follow Close(true), which sets the caliper's size.
    if (engine::Camera* c = MainCamera()) c->orthographicSize = orthographicSizeMicrometerClose;
    Orbit(false);
    if (UIManager* ui = UIManager::instance.get()) kit::Show(ui->showHideBContainer, false);
}

void CameraSwitchVernierCaliper::TabletCloseView() {
    Close(false);
    // Has to follow Close, which hides the tablet's words.
    kit::Show(tabletReading, true);
    MoveTo(tabletViewGO.get(), "Tablet Close View", View::TabletClose);
    Orbit(false);
    if (UIManager* ui = UIManager::instance.get()) kit::Show(ui->showHideBContainer, false);
}

// The world point under the pointer as the camera stands now: it shifts when the camera moves,
// which the pan relies on. Without a camera it is the zero vector.
Vector3 CameraSwitchVernierCaliper::PointerOnView() const {
    engine::Camera* c = MainCamera();
    if (!c) return {};
    return c->ScreenToWorldPoint(engine::Input::mousePosition);
}

void CameraSwitchVernierCaliper::Update() {
    if (!isToolCloseView) return;
    engine::Camera* c = MainCamera();
    if (!c) return;
    // The micrometer's view opens wider than the caliper's; its wheel range is moved with it, so
    // that the wheel comes back to the size the view opened at.
    const float shift = view == View::MicrometerClose ? orthographicSizeMicrometerClose - orthographicSizeToolClose : 0;
    const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    // Wheel back widens the view, wheel forward narrows it, 0.1 a frame whatever the wheel's
    // strength. With the default sizes the caliper's view opens at its widest, 0.4, and goes to
    // 0.3 and 0.2; the micrometer's goes from 0.43 to 0.33 and 0.23.
    if (wheel < 0)
        c->orthographicSize = std::clamp(c->orthographicSize + 0.1f, minScrollV + shift, maxScrollV + shift);
    if (wheel > 0)
        c->orthographicSize = std::clamp(c->orthographicSize - 0.1f, minScrollV + shift, maxScrollV + shift);
    // A drag on the view (not on the slide, the thimble or a control) pans it, the bench following
    // the pointer, within a box round the close view's pose.
    if (engine::Input::GetMouseButtonDown(0)) {
        // Decided once, at the press: a drag that begins on a control does not become a pan when
        // the pointer leaves it.
        panning_ = !kit::PartGrab::Held() && !MouseCursor::IsPointerOverUIObject() && !MouseCursor::IsSet(kModule);
        touchStart_ = PointerOnView();
    }
    if (panning_ && engine::Input::GetMouseButton(0) && !kit::PartGrab::Held()) {
        engine::Transform* t = c->transform();
        // touchStart_ stays fixed during the drag, because moving the camera by the difference
        // brings the pressed point back under the pointer. Pressed at x = 0.3 with the pointer now
        // over 0.5, the camera moves by -0.2 and the pointer is over 0.3 again.
        Vector3 p = t->position() + (touchStart_ - PointerOnView());
        p.x = std::clamp(p.x, panCentre_.x - panHalfWidth, panCentre_.x + panHalfWidth);
        p.y = std::clamp(p.y, panCentre_.y - panHalfHeight, panCentre_.y + panHalfHeight);
        // A pan keeps the pose's depth.
        p.z = panCentre_.z;
        t->SetPosition(p);
    }
    if (engine::Input::GetMouseButtonUp(0)) panning_ = false;
}

void TabletScript::OnMouseDown() {
    auto* views = CameraSwitchVernierCaliper::instance.get();
    // The tablet's close view and back: by what the camera shows, so the cross-check's close view
    // (opened from the tablet's screen) is left by one click too.
    const bool showing = views && views->view == CameraSwitchVernierCaliper::View::TabletClose;
    if (!showing) {
        if (views) views->TabletCloseView();
        isTabletCloseView = true;
        return;
    }
    isTabletCloseView = false;
    kit::ReportStepAtGate(ToolSelection::InUse() == Tool::Micrometer ? kMicrometerTablet : kBackFromTablet);
    // With guidance on, FrontCameraView itself reports FrontViewShown, so the guidance hears of
    // the front view first and of the tablet being left second.
    if (views) views->FrontCameraView();
    if (auto* g = Guided()) g->TabletLeft();
}

}  // namespace MeasuringTools

namespace MeasuringTools {

MouseMovement::MouseMovement() { UseProfile(kit::CameraProfile::FreeOrbit(70)); }

void MouseMovement::ZoomMarked() {
    if (auto* g = InstructionMeasuringTools::On()) g->Zoomed();
}

void MouseMovement::OrbitReleased() {
    if (auto* g = InstructionMeasuringTools::On()) g->Orbited();
}

}  // namespace MeasuringTools
