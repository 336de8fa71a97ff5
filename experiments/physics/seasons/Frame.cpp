/*
 * Runs the view of the solar system: it pans and zooms the top camera, narrows it to the Sun and
 * the Earth, and keeps labels and markers placed or turned for the view. ButtonClick and
 * CameraHandler meet through isSunEarthFocus, which shuts off pan and zoom once FocusSunAndEarth
 * sets it. The slider and PlanetRotation's orbitProgress drive each other, with writing_ breaking
 * the loop. While the tour is on, the same gestures and clicks also move its hints forward.
 */
#include "experiments/physics/seasons/Frame.h"

#include <algorithm>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/media/AudioListener.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/camera/TouchHint.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/seasons/EarthRotation.h"
#include "experiments/physics/seasons/Orbit.h"
#include "experiments/physics/seasons/Tour.h"

namespace Seasons {

namespace {

InstructionDataScriptSeasons* Tour() {
    InstructionDataScriptSeasons* t = InstructionDataScriptSeasons::instance.get();
    return t && t->isInstructionClick ? t : nullptr;
}

// Null once swichToEarthFocusCamera has disabled the main camera; Zoom then works on cameraTwo
// instead.
engine::Camera* LiveMain() {
    engine::Camera* c = engine::Camera::main();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

void Clickable(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->interactable = on;
}

bool OverScreen() { return engine::EventSystem::IsPointerOverGameObject(); }

engine::Vector3 UnderPointer(engine::Camera* cam) {
    return cam->ScreenToWorldPoint(engine::Input::mousePosition);
}

}  // namespace

// ---- the buttons panel ----

void ButtonClick::Awake() {
    Thin::Awake();
    engine::Time::timeScale = 1;
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backButton, false);
}

void ButtonClick::Start() {
    kit::Show(earthButtonsPanel, false);
    kit::Show(eStopsRevolvingButton, false);
    kit::Show(eStopsRotatignButton, false);
    kit::Show(equinoxAndSolisticPanel, false);
}

void ButtonClick::Update() {
    if (!sliderValue || !input) return;
    writing_ = true;
    sliderValue->set_value(input->orbitProgress);
    writing_ = false;
}

void ButtonClick::ChangeEarthRotationSpeed() {
    // The slider follows the orbit each frame; only the student's own move of it moves the Earth.
    if (writing_ || !sliderValue || !input) return;
    input->orbitProgress = sliderValue->value();
}

void ButtonClick::FocusSunAndEarth() {
    if (engine::Camera* cam = LiveMain()) {
        kit::Show(remainingPlanets, false);
        kit::Show(earthName, false);
        kit::Show(focusButton, false);
        isSunEarthFocus = true;
        if (CameraHandler* h = CameraHandler::instance.get()) cam->transform()->localPosition = h->defaultCameraPosition;
        kit::Show(earthButtonsPanel, true);
        kit::Show(eStopsRevolvingButton, true);
        kit::Show(eStopsRotatignButton, true);
        kit::Show(equinoxAndSolisticPanel, true);
        // Written past Zoom's limits: the default 1.8 is below zoomOutMin at 2, and it stays
        // because Zoom returns early while focused.
        cam->orthographicSize = focusSize;
        if (auto* t = Tour()) {
            Clickable(focusButton, false);
            kit::Show(t->focusSunAndEarthI, false);
            Clickable(eStopsRevolvingButton, true);
            kit::Show(t->stopEarthRevolvingI, true);
            if (EarthRotation* earth = EarthRotation::instance.get()) earth->MarkSeasonCheck(false);
        }
    }
    kit::ReportStep(kFocusStep);
}

void ButtonClick::Refresh() {
    engine::Time::timeScale = 1;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

// ---- the top camera ----

void CameraHandler::Awake() {
    Thin::Awake();
    kit::OfferTouchHint(mobileControlMessage.get());
}

void CameraHandler::Start() {
    if (engine::Camera* cam = engine::Camera::main()) {
        cam->set_enabled(true);
        cameraOneAudioLis = engine::Ref<engine::AudioListener>(cam->GetComponent<engine::AudioListener>());
    }
    if (cameraTwo) cameraTwoAudioLis = engine::Ref<engine::AudioListener>(cameraTwo->GetComponent<engine::AudioListener>());
}

// Pans by the gap between touchStart and the world point now under the pointer: grabbed at x 2 and
// now over 3, the camera moves by -1 and 2 is under the pointer again. That is why touchStart
// needs no refresh during a drag.
void CameraHandler::Update() {
    const ButtonClick* panel = ButtonClick::instance.get();
    const bool focused = panel && panel->isSunEarthFocus;
    engine::Camera* cam = LiveMain();
    if (engine::Input::GetMouseButtonDown(0)) {
        // Decided once at the press, so a drag that began on a control does not pan after leaving
        // it.
        grabbed_ = !OverScreen();
        if (grabbed_) {
            if (!cam && cameraTwo) touchStart = UnderPointer(cameraTwo.get());
            else if (cam && !focused) touchStart = UnderPointer(cam);
        }
    }
    if (engine::Input::touchCount == 2) {
        const engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
        // Taking away each finger's last movement gives the earlier gap. A gap growing from 300 to
        // 340 pixels is an increment of 0.4, so size 8 becomes 7.6.
        const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
        const float now = (a.position - b.position).magnitude();
        Zoom((now - before) * 0.01f);
    } else if (engine::Input::GetMouseButton(0) && grabbed_ && !OverScreen() && cam && !focused) {
        // The grabbed point stays under the pointer.
        cam->transform()->SetPosition(cam->transform()->position() + (touchStart - UnderPointer(cam)));
    }
    Zoom(engine::Input::GetAxis("Mouse ScrollWheel") * kWheelStep);
    if (engine::Input::GetMouseButtonUp(0)) {
        grabbed_ = false;
        // Zoomed raises isScrolling, so a release counts as the pan only after the zoom lesson is
        // done.
        if (Tour() && isScrolling) {
            if (auto* t = InstructionDataScriptSeasons::instance.get()) t->Panned();
        }
    }
}

void CameraHandler::Zoom(float increment) {
    const ButtonClick* panel = ButtonClick::instance.get();
    if (panel && panel->isSunEarthFocus) return;
    if (increment == 0) return;
    engine::Camera* cam = LiveMain();
    if (cam) cam->orthographicSize = std::clamp(cam->orthographicSize - increment, zoomOutMin, zoomOutMax);
    else if (cameraTwo)
        cameraTwo->orthographicSize = std::clamp(cameraTwo->orthographicSize - increment, zoomOutMinCam2, zoomOutMax);
    // A size below 7, not 7 itself, ends the zoom lesson; isScrolling then keeps further zooming
    // from ending it again.
    if (Tour() && cam && cam->orthographicSize < kTourZoomedIn && !isScrolling) {
        if (auto* t = InstructionDataScriptSeasons::instance.get()) t->Zoomed();
    }
}

void CameraHandler::swichToEarthFocusCamera() {
    if (engine::Camera* cam = engine::Camera::main()) cam->set_enabled(false);
    if (cameraTwo) cameraTwo->set_enabled(true);
    if (cameraOneAudioLis) cameraOneAudioLis->set_enabled(false);
    if (cameraTwoAudioLis) cameraTwoAudioLis->set_enabled(true);
    // With stopearth at its default 0 the orbit loop keeps running but adds nothing, so the slider
    // can still move the Earth.
    if (earthorbitSpeed) earthorbitSpeed->orbitSpeed = stopearth;
    if (auto* t = Tour()) {
        kit::Show(t->focusSunAndEarthI, false);
        if (ButtonClick* panel = ButtonClick::instance.get()) Clickable(panel->focusButton, false);
    }
}

void CameraHandler::AdjustEarthRevolution(float neworbitspeed) {
    if (earthorbitSpeed) earthorbitSpeed->orbitPeriod = neworbitspeed;
}

// ---- helpers ----

void CameraFollow::LateUpdate() {
    if (earth) transform()->SetPosition(earth->position() + offset);
}

void OuterName::LateUpdate() {
    engine::Transform* holder = transform()->parent();
    if (!holder) return;
    engine::Vector3 out = holder->position() - (centre ? centre->position() : engine::Vector3{});
    out.y = 0;
    // A holder at the centre has no outward direction, and the division by onView's length would
    // be by zero.
    if (out.magnitude() < 1e-4f) return;
    // The top camera looks down at a slant: depth shows shortened by the sine of its pitch.
    float slant = 1;
    // A pitch of 30 degrees gives 0.5. The floor of 0.1 keeps the later division by slant from
    // throwing the name far off when the camera looks level.
    if (engine::Camera* cam = engine::Camera::main()) slant = std::max(0.1f, -cam->transform()->forward().y);
    const engine::Vector2 onView{out.x, out.z * slant};
    const engine::Vector2 seen = onView / onView.magnitude();
    const float reach = bodyRadius + gap;
    // Dividing by slant undoes the shortening: with the default sizes and slant 0.5, a name
    // straight out in depth goes 0.45 / 0.5 = 0.9 away and is seen 0.45 away.
    transform()->SetPosition(holder->position() + engine::Vector3{seen.x * (reach + halfWide), 0,
                                                                  seen.y * (reach + halfHigh) / slant});
}

void CameraFacingBillboard::LateUpdate() {
    if (!m_Camera) return;
    // Only the camera's rotation counts, not its position: with a zero offset the label's forward
    // runs against the camera's view, and its up is the camera's down.
    const engine::Quaternion r = m_Camera->transform()->rotation();
    transform()->LookAt(transform()->position() + r * engine::Vector3::back() + offset, r * engine::Vector3::down());
}

void NSFixRotation::Awake() {
    Thin::Awake();
    rotation = transform()->rotation();
}

// The world rotation kept at Awake is put back every frame, so a turning parent carries the object
// along without turning it.
void NSFixRotation::LateUpdate() { transform()->SetRotation(rotation); }

}  // namespace Seasons
