/*
 * Runs one drop from slider to stopwatch. GravitationalHandlerA reads the air slider, turns it
 * into a drag for each body through FallDamping, and releases the bodies by making them
 * non-kinematic. Its Fall button starts the TimerSpeed, TriggerColliderA stops it, and Reset
 * clears it and puts the bodies back at the poses recorded in Start. The pause state lives in
 * AppConfig's static switches, which UIManagerA flips together with the engine's time scale. Zoom
 * commands pass from UIManagerA to MouseMovementA, which keeps the field of view and the zoom bar
 * at the same value.
 */
#include "experiments/physics/friction/DropBench.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace Friction {

// ---- the switches -----------------------------------------------------------------------------------

void AppConfig::Awake() {
    Thin::Awake();
    isMouseDragForGravitation = isMouseDrag = isPauseApp = isInstruction = false;
}

void AppConfig::OnClick(engine::Button* button) {
    if (!button) return;
    const std::string& name = button->gameObject()->name;
    if (name != "Air" && name != "Solid") return;
    const bool isAir = name == "Air";
    kit::Show(air, isAir);
    kit::Show(solid, !isAir);
    if (!complitePlayerControler) return;
    engine::Transform* cam = complitePlayerControler->transform();
    // The desk position is saved only while the follower is off. On a second "Air" press the
    // follower already moves this transform, and saving then would replace the desk position with
    // one beside the chamber.
    if (isAir && !complitePlayerControler->enabled()) {
        deskView_ = cam->position();
        hasDeskView_ = true;
    }
    // Switched off before the position is restored, since an enabled follower would overwrite it
    // in its next LateUpdate. "Solid" pressed before any "Air" has no saved view and leaves the
    // camera where it is.
    complitePlayerControler->set_enabled(isAir);
    if (!isAir && hasDeskView_) cam->SetPosition(deskView_);
}

// ---- the fall and the stopwatch -----------------------------------------------------------------------

bool FallDamping(int air, bool speedFall, float& feather, float& ball) {
    // The damping rises with the air: 50 % holds the feather back less than 100 %.
    static constexpr float kFall[3][2] = {{0, 0}, {1, 0}, {3, 2}};
    static constexpr float kSpeedFall[3][2] = {{7, 7}, {9, 8}, {8, 5}};
    // Out of range, feather and ball are left untouched, so callers must check the result before
    // using them.
    if (air < 0 || air > 2) return false;
    const float(*table)[2] = speedFall ? kSpeedFall : kFall;
    feather = table[air][0];
    ball = table[air][1];
    return true;
}

std::string HoursMinutesSeconds(float seconds) {
    // Whole hundredths, counted down (a hair over so 0.84 s is not read as 0.83); the hours wrap at 60.
    const long long cs =
        seconds > 0 ? static_cast<long long>(std::floor(seconds * 100.0 + 1e-3)) % 21600000 : 0;
    // Splits the hundredths by 360000 per hour, 6000 per minute and 100 per second: 75.5 s is
    // 7550, which gives 0 h, 1 min, 15 s and 50, shown as "00:01:15.50". Zero and negative times
    // show as all zeros.
    const int h = static_cast<int>(cs / 360000), m = static_cast<int>(cs / 6000 % 60),
              s = static_cast<int>(cs / 100 % 60), c = static_cast<int>(cs % 100);
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", h, m, s, c);
    return text;
}

void TimerSpeed::Start() {
    if (!TextTimer) TextTimer = GetComponent<engine::Text>();
}

void TimerSpeed::Update() {
    if (!playing) return;
    thetimer += engine::Time::deltaTime * speed;
    if (TextTimer) kit::SetText(TextTimer.get(), HoursMinutesSeconds(thetimer));
}

// Writes the text itself, because Update returns early once playing is false and would leave the
// old time on show. clickplay does not zero the time, so without a Clear a restarted stopwatch
// goes on from where it stopped.
void TimerSpeed::Clear() {
    playing = false;
    thetimer = 0;
    if (TextTimer) kit::SetText(TextTimer.get(), HoursMinutesSeconds(0));
}

void GravitationalHandlerA::Start() {
    // Where Reset puts the ball and the feather back: where the scene starts them.
    if (_ball && _feather) {
        ballStart_ = _ball->transform()->localPosition;
        ballTurn_ = _ball->transform()->localRotation;
        featherStart_ = _feather->transform()->localPosition;
        featherTurn_ = _feather->transform()->localRotation;
        featherScale_ = _feather->transform()->localScale;
        taken_ = true;
    }
}

// Rounds the slider to a step (no slider counts as 0) and refuses an unknown step before anything
// is changed. At step 1 a normal fall shows forceArrow50 and sets drags of 1 for the feather and 0
// for the ball; at step 0 neither force arrow shows.
bool GravitationalHandlerA::Drop(bool speedFall) {
    const int air = AirBar ? static_cast<int>(std::lround(AirBar->value())) : 0;
    float feather = 0, ball = 0;
    if (!FallDamping(air, speedFall, feather, ball)) return false;
    kit::Show(forceArrow50, air == 1);
    kit::Show(forceArrow100, air == 2);
    kit::Show(frictionArrow, true);
    for (auto [body, damping] :
         {std::pair{_feather_rigidbody.get(), feather}, std::pair{_ball_rigidbody.get(), ball}})
        if (body) {
            body->isKinematic = false;
            body->drag = damping;
        }
    return true;
}

void GravitationalHandlerA::OnClick(engine::Button* button) {
    if (!button) return;
    const std::string& name = button->gameObject()->name;
    if (name == "Reset") {
        // The poses exist only if Start found both bodies, so taken_ also guards the dereferences
        // below.
        if (taken_) {
            _ball->transform()->localPosition = ballStart_;
            _ball->transform()->localRotation = ballTurn_;
            _feather->transform()->localPosition = featherStart_;
            _feather->transform()->localRotation = featherTurn_;
            _feather->transform()->localScale = featherScale_;
        }
        // Holds the bodies still until the next Drop and clears their speed. Their drag keeps its
        // last value here, as Drop sets it again on each release.
        for (engine::Rigidbody* body : {_ball_rigidbody.get(), _feather_rigidbody.get()})
            if (body) {
                body->isKinematic = true;
                body->SetVelocity({0, 0, 0});
            }
        if (AirBar) AirBar->set_value(0);
        kit::Show(breakpoint, false);
        kit::Show(forceArrow50, false);
        kit::Show(forceArrow100, false);
        kit::Show(frictionArrow, false);
        if (timerspeed) timerspeed->Clear();
        // This writes only the bar; the camera's field of view follows when OnSliderChangeValues
        // runs.
        if (uIManager && uIManager->ZoomBar) uIManager->ZoomBar->set_value(50);
    } else if (name == "ok1") {
        kit::Show(AddAir, false);
    } else if (Fall && name == Fall->gameObject()->name) {
        // The range is tested here as well as in Drop so that a refused fall shows AddAir and
        // never starts the stopwatch.
        const int air = AirBar ? static_cast<int>(std::lround(AirBar->value())) : 0;
        if (air < 0 || air > 2) {
            kit::Show(AddAir, true);
            return;
        }
        if (timerspeed) timerspeed->clickplay();
        Drop(false);
    }
}

// Uses the second damping table and leaves the stopwatch alone.
void GravitationalHandlerA::Speedfall() { Drop(true); }

void TriggerColliderA::OnTriggerEnter(engine::Collider* other) {
    engine::Log::Info(other ? other->gameObject()->name : std::string("(nothing)"));
    // Only tests that a ball is assigned; it is not compared with what entered, so the feather
    // stops the stopwatch too. Further entries before a new start change nothing, as stopping
    // twice has no added effect.
    if (!_ball) return;
    if (timerspeed) timerspeed->clickStop();
    kit::Show(breakpoint, true);
}

// ---- the frame ----------------------------------------------------------------------------------------

void UIManagerA::PlayPause() {
    auto* image = _PlayPause ? _PlayPause->GetComponent<engine::Image>() : nullptr;
    if (AppConfig::isPauseApp) {
        if (image && _Pause_Button) image->sprite = _Pause_Button;
        AppConfig::isPauseApp = false;
        engine::Time::timeScale = 1;
    } else {
        if (image && _Play_Button) image->sprite = _Play_Button;
        AppConfig::isPauseApp = true;
        engine::Time::timeScale = 0;
    }
    // Runs after the switch has flipped, so the caption names what the next press will do. The
    // switch and the time scale change even when no image or caption is assigned.
    if (playPauseCaption) kit::SetText(playPauseCaption.get(), AppConfig::isPauseApp ? "Play" : "Pause");
    engine::Log::Info("this function use to play pause the game");
}

void UIManagerA::Reset() { engine::Log::Info("this function use to reset the use-case"); }

void UIManagerA::CloseMe() { engine::Log::Info("this function use to close the application"); }

void UIManagerA::OnClick(engine::Button* button) {
    if (button && button->gameObject()->name == "CloseButton") CloseMe();
}

void UIManagerA::OnCameraInOut(engine::Button* button) {
    if (!button || !mouseMovement) return;
    const std::string& name = button->gameObject()->name;
    // Plus narrows the field of view by one degree, which enlarges the picture; minus widens it.
    if (name == "BtnPlus") mouseMovement->OnCameraForward();
    if (name == "BtnMinus") mouseMovement->OnCameraBack();
}

void UIManagerA::OnSliderChangeValues() {
    if (mouseMovement) mouseMovement->OnSliderChangeValues();
}

// ---- followers ----------------------------------------------------------------------------------------

void ComplitePlayerControler::LateUpdate() {
    // The offset is added in world axes, so turning the target does not swing the follower around
    // it.
    if (target) transform()->SetPosition(target->position() + offset);
}

void FirstPersonController::Start() { rbody_ = GetComponent<engine::Rigidbody>(); }

void FirstPersonController::Update() {
    mouseX_ = engine::Input::GetAxis("Mouse X");
    mouseY_ = engine::Input::GetAxis("Mouse Y");
    horizontal_ = engine::Input::GetAxis("Horizontal");
    vertical_ = engine::Input::GetAxis("Vertical");
}

// Uses the mouse value last stored by Update. With a mouse x of 1, a sensitivity of 70 and a step
// of 0.02 s the turn is 1.4 degrees.
void FirstPersonController::FixedUpdates() {
    if (!rbody_) return;
    const engine::Quaternion turn =
        engine::Quaternion::Euler(0, mouseX_ * mouseSensitivity * engine::Time::fixedDeltaTime, 0);
    rbody_->MoveRotation(rbody_->rotation() * turn);
}

void Billboard::LateUpdate() {
    if (engine::Camera* cam = engine::Camera::main()) {
        engine::Transform* c = cam->transform();
        // Copies the camera's direction instead of aiming at its position, so captions stay
        // parallel to the screen even at its edges. With no main camera the rotation is left as it
        // was.
        transform()->SetRotation(engine::Quaternion::LookRotation(c->forward(), c->up()));
    }
}

// ---- the camera ---------------------------------------------------------------------------------------

kit::CameraProfile DropBenchCameraProfile() {
    kit::CameraProfile p;
    p.touch = kit::CameraProfile::When::Never;
    p.hint = kit::CameraProfile::When::Never;
    p.radiusFromFirstFrameZ = true;
    p.orbit = kit::CameraProfile::MouseOrbit::Free;
    p.orbitGated = false;
    p.wheelNeedsFlag = false;
    p.wheelMarks = kit::CameraProfile::MarksScrolling::Never;
    p.continuousZoom = false;
    // The MouseMovementA constructor sets the same limit on the camera itself, so change both
    // together.
    p.maxZoomV = 70;
    p.tourHooks = false;
    return p;
}

void MouseMovementA::Start() {
    // The bar is assigned before the base Start so that it is already in place when that runs;
    // negDistance is computed afterwards, from the distance as the base leaves it.
    if (uIManager) cameraZoomInOutSlider = uIManager->ZoomBar;
    OrbitZoomCamera::Start();
    negDistance = {0, 0, -distance};
    if (engine::Slider* bar = cameraZoomInOutSlider.get()) {
        bar->minValue = minZoomV;
        bar->maxValue = maxZoomV;
        // Set after the limits, so the value is placed within the new range, and without
        // notifying, so that starting up does not count as a move of the bar.
        bar->SetValueWithoutNotify(fieldOfView());
    }
}

// Steps stop at the limit: from 69.5 with a maximum of 70 the result is 70, and further presses
// keep it there.
void MouseMovementA::OnCameraBack() {
    SetFovAndSlider(engine::Mathf::Clamp(fieldOfView() + 1, minZoomV, maxZoomV), true);
}

void MouseMovementA::OnCameraForward() {
    SetFovAndSlider(engine::Mathf::Clamp(fieldOfView() - 1, minZoomV, maxZoomV), true);
}

void MouseMovementA::OnSliderChangeValues() {
    if (!cameraZoomInOutSlider) return;
    const float v = engine::Mathf::Clamp(cameraZoomInOutSlider->value(), minZoomV, maxZoomV);
    SetFieldOfView(v);
    // Writes the clamped value back so the bar and camera agree: a bar at 80 with a maximum of 70
    // puts both at 70. A notifying write could call this handler again from within itself.
    cameraZoomInOutSlider->SetValueWithoutNotify(v);
}

}  // namespace Friction
