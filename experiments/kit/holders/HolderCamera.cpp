/*
 * Runs a lab camera that can be orbited, zoomed and sent to set views, and limits those moves
 * while instructionstart is set. Update sorts a press into screen or bench and then hands the
 * frame to HolderOrbit, while OrbitOpen, AfterOrbitStep, WheelStep and PinchStep hold the rules
 * for orbit and zoom. During the instructions, doonceorbit and doonce let the orbit and the zoom
 * each move them on only once. The view methods and the slider also drive the second camera on the
 * same bus, if there is one.
 */
#include "experiments/kit/holders/HolderCamera.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/holders/SecondCamera.h"
#include "framework/instructions/InstructionsManager.h"

namespace kit {

using engine::Input;

void HolderCamera::Start() {
    HolderOrbit::Start();
    for (const auto& pose : {camFrontPos, camLeftPos, camRightPos, camTopPos})
        if (pose) openingPlaces_.emplace_back(pose->transform(), pose->transform()->localPosition);
    if (target) openingPlaces_.emplace_back(target, target->localPosition);
}

void HolderCamera::OnEnable() { Publish(bus, this); }

// The places are put back before FrontView, because camFrontPos, which it moves the camera to, is
// one of them.
void HolderCamera::BackToOpeningView() {
    for (const auto& [place, at] : openingPlaces_)
        if (place) place->localPosition = at;
    FrontView();
}

engine::GameObject* HolderCamera::ZoomCamera() const {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->gameObject() : const_cast<HolderCamera*>(this)->gameObject();
}

// Also refreshes Clickonobject from a ray under the pointer; the returned value speaks for the UI
// alone.
bool HolderCamera::IsPointerOverUIObject() {
    engine::Camera* cam = engine::Camera::main();
    Clickonobject = cam && engine::Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition));
    return engine::EventSystem::IsPointerOverGameObject();
}

void HolderCamera::Update() {
    if (Input::GetMouseButtonDown(0)) {
        if (engine::EventSystem::IsPointerOverGameObject()) {
            engine::Log::Info(" hit");
            OrbittingToggle = false;
            PressedOverScreen();
        } else {
            engine::Camera* cam = engine::Camera::main();
            Clickonobject = cam && engine::Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition));
            PressedOverBench();
            // Set after PressedOverBench, so the ray's result has the last word. A press that hits
            // a collider closes the orbit, and the toggle then holds after the button is released.
            OrbittingToggle = !Clickonobject;
        }
    }
    // Comes after the press is sorted, so OrbitOpen already answers by the new toggle in this
    // frame.
    HolderOrbit::Update();
}

void HolderCamera::LateUpdate() { LatePaths(); }

bool HolderCamera::OrbitOpen() const { return OrbittingToggle && (!instructionstart || cameraOrbit); }

void HolderCamera::AfterOrbitStep() {
    if (!instructionstart) return;
    float qy = transform()->localRotation.y;
    if (!Input::touchSupported) engine::Log::Info("Roto " + engine::ShortestFloat(transform()->rotation().y));
    if (doonceorbit) return;
    if (qy > 0.2f || qy < -0.2f) {
        if (qy > 0.2f) engine::Log::Info("Roto1");
        if (auto* m = instructionsManager.get()) m->ShowNextInstruction();
        doonceorbit = true;
    }
}

// Outside the instructions it does nothing and returns true. During them it returns false in every
// case, having made the single permitted zoom itself once cameraScroll is on.
bool HolderCamera::WheelStep(float wheel) {
    if (!instructionstart) return true;
    if (!cameraScroll || doonce) return false;
    WheelZoom(wheel);
    if (auto* m = instructionsManager.get()) m->ShowNextInstruction();
    doonce = true;
    return false;
}

bool HolderCamera::PinchStep() {
    if (!instructionstart) return true;
    if (!cameraScroll || doonce) return false;
    // Both touches are read without a count check, so the caller must have made sure that two
    // fingers are down.
    engine::Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
    float before = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).magnitude();
    // Fingers 100 apart before and 120 now give -20: spreading is negative, closing positive.
    float diff = before - (t0.position - t1.position).magnitude();
    // Fingers that only came down have not pinched yet.
    if (diff == 0) return false;
    Zoom(diff, TouchZoomSpeed);
    // The pinch completes the zoom card as the wheel does, so the card can be done by touch.
    if (auto* m = instructionsManager.get()) m->ShowNextInstruction();
    // Shared with WheelStep, so whichever zoom comes first uses up the step for both.
    doonce = true;
    return false;
}

void HolderCamera::MoveTo(engine::GameObject* pose) {
    GlideToPose(mainCam.get(), pose, camMoveSpeed, camMoveSpeed);
}

void HolderCamera::FrontView() {
    if (auto* s = SecondCamera::Of(bus)) s->FrontView();
    MoveTo(camFrontPos.get());
}

void HolderCamera::RightView() {
    if (auto* s = SecondCamera::Of(bus)) s->RightView();
    MoveTo(camRightPos.get());
}

void HolderCamera::TopView() {
    if (auto* s = SecondCamera::Of(bus)) s->TopView();
    MoveTo(camTopPos.get());
}

void HolderCamera::LeftView() {
    if (auto* s = SecondCamera::Of(bus)) s->LeftView();
    if (instructionstart) {
        // Only the fourth button is switched off, and a list with fewer than four entries is left
        // alone.
        if (AlldefaultButton.size() > 3 && AlldefaultButton[3]) AlldefaultButton[3]->interactable = false;
        engine::Log::Info("Off");
    }
    MoveTo(camLeftPos.get());
}

void HolderCamera::ValueSliderCheck(float v) {
    // The slider is ignored during the instructions; otherwise both cameras get the same field of
    // view.
    if (instructionstart) return;
    if (auto* s = SecondCamera::Of(bus)) SetFieldOfView(s->mainCam.get(), v);
    SetFieldOfView(mainCam.get(), v);
}

void HolderCamera::SetallDefaultButtonOff() {
    for (auto& b : AlldefaultButton)
        if (b) b->interactable = false;
    if (auto* s = cameraZoomInOutSlider.get()) s->interactable = false;
}

}  // namespace kit
