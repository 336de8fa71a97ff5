/*
 * Runs the hydraulic lift bench: force buttons and the area slider set the inputs, and
 * ForceGeneratedP2 turns them into the force on piston 2. A press compares that force with the
 * weight stored by the vehicle choice, then either schedules a stroke or shows a message. The
 * stroke moves two marker objects, and FixedUpdate eases the piston and the load toward them. The
 * classes reach each other through their Get() instances, and tell the guidance and the optional
 * tour what the student has done.
 */
#include "experiments/physics/hydraulic_lift/Lift.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/number/NumberFormat.h"
#include "experiments/physics/hydraulic_lift/CameraSwitch.h"
#include "experiments/physics/hydraulic_lift/Tour.h"

namespace HydraulicLift {

using engine::Vector3;

namespace {
// Null when no tour is on, so callers test the result before using it.
InstructionDataScriptHydraulicLift* Tour() { return InstructionDataScriptHydraulicLift::On(); }
void Usable(engine::Selectable* s, bool on) { kit::FirstVisitGuide::Usable(s, on); }
void Tint(engine::Button* b, engine::Color c) {
    if (!b) return;
    if (auto* img = b->GetComponent<engine::Image>()) img->color = c;
}
// Covers a share of the remaining gap, so the motion slows as it nears the target: with a share of
// 0.02, a gap of 10 becomes 9.8, then 9.604.
void Glide(engine::GameObject* what, const engine::GameObject* to, float share) {
    if (!what || !to) return;
    engine::Transform* t = what->transform();
    t->SetPosition(t->position() + (to->transform()->position() - t->position()) * share);
}
}  // namespace

// --- the lift --------------------------------------------------------------------------------

void HydraulicLift::Start() {
    // Also works out the first force: with the default values, 150 x (100 / 2.5) = 6000 N.
    TwoCylinderLowArea();
    kit::SetText(area1Text.get(), "Area A1=" + kit::FormatGeneral(oneAreaValue) + "cm\u00b2");
    handleMove = true;
}

void HydraulicLift::Pump(bool on) {
    if (charAnim1) charAnim1->SetBool("CharAnim", on);
    if (handleAnim) handleAnim->SetBool("HandleAnim", on);
}

void HydraulicLift::FixedUpdate() {
    kit::SetText(forceAppliedtext.get(), "Force Applied=" + kit::FormatGeneral(forceApplied) + "N");
    // Pressure under piston 1, which the gauge displays: 150 N on 2.5 cm² gives 60.
    pressureValue = forceApplied / oneAreaValue;
    // PressThePistonDown raises the animator flags and the next physics step lowers them here, so
    // a press acts as a short pulse.
    Pump(false);
    // False between an accepted press and its stroke, which holds the piston and the load still
    // for that time.
    if (!handleMove) return;
    // Capped at 1 so that a long step lands on the marker and not beyond it.
    const float share = std::min(engine::Time::fixedDeltaTime, 1.f);
    Glide(pistonOne.get(), piston1Referance.get(), share);
    Glide(liftObject.get(), liftObjectReferance.get(), share);
}

// The results are stored and not refreshed by FixedUpdate, so this must run after each change of
// forceApplied or twoAreaValue. The pressure at piston 2 comes out equal to that at piston 1: 6000
// / 100 = 60, as 150 / 2.5 = 60.
void HydraulicLift::ForceGeneratedP2() {
    forceGeneratedAtP2 = lift::ForceAtP2(forceApplied, oneAreaValue, twoAreaValue);
    kit::SetText(forceGenerated.get(), "Force Generated=" + kit::FormatNumber(forceGeneratedAtP2, "f1") + "N");
    pressureAtP2 = forceGeneratedAtP2 / twoAreaValue;
    engine::Log::Info("force generated at piston 2 " + kit::FormatGeneral(forceGeneratedAtP2) + ", pressure " +
                      kit::FormatGeneral(pressureAtP2));
    if (auto* t = Tour()) t->ForceWorkedOut();
}

// Common path of the three area choices: it resizes the cylinder, piston and liquid, and drops a
// "not enough force" message that the new area may have made untrue.
void HydraulicLift::Area(float a2, Vector3 scale, Vector3 liquidScale, const std::string& caption) {
    kit::Show(messageForceImage, false);
    if (cylinderTwo) cylinderTwo->transform()->localScale = scale;
    if (pistonTwo) pistonTwo->transform()->localScale = scale;
    if (hydraulicLiquidP2) hydraulicLiquidP2->transform()->localScale = liquidScale;
    kit::SetText(area2Text.get(), caption);
    // Set before the call below, which reads it.
    twoAreaValue = a2;
    ForceGeneratedP2();
}

void HydraulicLift::TwoCylinderHighArea() {
    const float a = static_cast<float>(twoHighAreaValue);
    Area(a, {3, 1, 3}, {3, 3, 4}, "Area A2=" + kit::FormatNumber(a, "f1") + "cm\u00b2");
}

void HydraulicLift::TwoCylinderMediumArea() {
    const float a = static_cast<float>(twoMediumAreaValue);
    Area(a, {2, 1, 2}, {2, 2, 4}, "Area A2=" + kit::FormatNumber(a, "f1") + "cm\u00b2");
    if (auto* t = Tour()) t->MediumAreaChosen();
}

void HydraulicLift::TwoCylinderLowArea() {
    const float a = static_cast<float>(twoLowAreaValue);
    Area(a, {1, 1, 1}, {1, 1, 4}, "Area A2=" + kit::FormatNumber(a, "f0") + " cm\u00b2");
}

void HydraulicLift::CylinderArea() {
    const VehicleSelection* v = VehicleSelection::Get();
    // Any move of the slider counts for the van's step, whichever stop it lands on.
    if (v && v->isVanSelected) kit::ReportStepAtGate(kVanAreaStep);
    if (!cylinderArea) return;
    const float value = cylinderArea->value();
    // Exact comparison suits a slider that rests on whole numbers; a value in between leaves the
    // area as it was.
    if (value == 0)
        TwoCylinderHighArea();
    else if (value == 1)
        TwoCylinderMediumArea();
    else if (value == 2)
        TwoCylinderLowArea();
}

// Decides a press from the stored force at piston 2 and the vehicle's weight. A car needs 9800 N:
// 150 N with 100 cm² gives 6000 and shows the message, while 200 cm² gives 12000 and lifts. The
// van needs 14700 N, so there 12000 fails but 200 N with 200 cm² gives 16000 and lifts. Both
// comparisons are strict, so an exact match neither lifts nor shows the message.
void HydraulicLift::PressThePistonDown() {
    Pump(true);
    kit::Show(messageForceImage, false);
    const UIManager* ui = UIManager::Get();
    if (ui && ui->isForce150) kit::ReportStep(kPress150Step);
    if (ui && ui->isForce200) {
        // The first three presses with 200 N are the guidance's three steps.
        if (pressCount == 0) kit::ReportStep(kFirst200Step);
        if (pressCount == 1) kit::ReportStep(kSecond200Step);
        if (pressCount == 2) kit::ReportStep(kThird200Step);
        // Counts presses with 200 N whether or not they lift; from the fourth on no step is
        // reported.
        ++pressCount;
        engine::Log::Info("presses with 200 N " + std::to_string(pressCount));
    }
    VehicleSelection* v = VehicleSelection::Get();
    if (v && v->isVanSelected) kit::ReportStep(kVanPressStep);
    // With no vehicle selection present the load counts as weightless.
    const float needed = v ? v->forceReValue : 0;
    // The limit is stored as a positive depth: 1.5 means piston 1 may be pressed while its world
    // height is above -1.5.
    const bool above = pistonOne && pistonOne->transform()->position().y > -p1LimitValue;
    if (handleMove && above && needed < forceGeneratedAtP2) {
        kit::Show(forceandPressureP1, true);
        kit::Show(forceandPressureP2, true);
        Pump(true);
        // Refuses further presses until the pending stroke has run, so strokes can't pile up.
        handleMove = false;
        // The method is found by this string, so its spelling must match the method's name
        // exactly.
        Invoke("HandleMoveemtnDown", carliftDelay);
        // The vehicle on the piston stays the one lifted until the bench is reset.
        if (v) {
            Usable(v->carButton.get(), false);
            Usable(v->vanButton.get(), false);
        }
    }
    if (needed > forceGeneratedAtP2) {
        const CameraSwitch* views = CameraSwitch::Get();
        kit::Show(views && views->camAboveSelected ? messageForceImageFront : messageForceImage, true);
        // Without this, the timer of an earlier press would hide the new message before its two
        // seconds are up.
        if (message_) StopCoroutine(message_);
        message_ = StartCoroutine(HideMessages());
    }
    // Sent for refused presses too.
    if (auto* t = Tour()) t->PistonPressed(pressureAtP2);
}

// Hides both messages, because the camera view may have changed since one was shown.
engine::Routine HydraulicLift::HideMessages() {
    co_await engine::WaitForSeconds(2);
    kit::Show(messageForceImage, false);
    kit::Show(messageForceImageFront, false);
}

void HydraulicLift::HandleMoveemtnDown() {
    // In the tour the press button comes back only when the next hint asks for a press.
    auto* t = Tour();
    if (!t || t->WantsPress()) Usable(pressPistonButton.get(), true);
    handleMove = true;
    // Work in equals work out: 150 N x 600 / 12000 N = 7.5, the same as 600 x 2.5 / 200 from the
    // areas.
    liftDistance = lift::LiftDistance(forceApplied, pressDownDist, forceGeneratedAtP2);
    kit::SetText(distanceD1.get(), "Distance D1=" + kit::FormatNumber(pressDownDist, "f2") + "cm");
    kit::SetText(distanceD2.get(), "Distance D2=" + kit::FormatNumber(liftDistance, "f2") + "cm");
    const VehicleSelection* v = VehicleSelection::Get();
    const float needed = v ? v->forceReValue : 0;
    const bool above = pistonOne && pistonOne->transform()->position().y > -p1LimitValue;
    // Checked again because the force or the area may have been changed during the delay. The
    // distance captions are already updated by then.
    if (!above || !(needed < forceGeneratedAtP2)) return;
    // The markers move along their own axes in the rig's units (the rig carries the scene's scale).
    const float dt = engine::Time::fixedDeltaTime;
    // Only the markers jump; FixedUpdate brings the piston and the load after them. This runs once
    // per stroke, so the physics step works as a scale factor: at 0.02 s the piston's marker moves
    // 0.02 x 600 x 0.8 = 9.6 units, and for a lift distance of 7.5 the load's marker moves 0.02 x
    // 7.5 x 3.25 x 0.8 = 0.39.
    if (piston1Referance) {
        engine::Transform* r = piston1Referance->transform();
        r->localPosition = r->localPosition - r->localRotation * Vector3::forward() * (dt * pressDownDist * 0.8f);
    }
    if (liftObjectReferance) {
        engine::Transform* r = liftObjectReferance->transform();
        r->localPosition = r->localPosition + r->localRotation * Vector3::up() * (dt * liftDistance * factorUp * 0.8f);
    }
    engine::Log::Info("lift distance " + kit::FormatGeneral(liftDistance));
}

// --- the vehicles ----------------------------------------------------------------------------

void VehicleSelection::Show(bool van) {
    // The flag, the models, the captions, the needed force and the button colours change together
    // here, so they can't disagree about the vehicle.
    isVanSelected = van;
    kit::Show(vanPrefab, van);
    kit::Show(carPrefab, !van);
    const float kg = van ? vanWeight : carWeight;
    kit::SetText(vehicleWeight.get(), std::string(van ? "Van" : "Car") + " Mass = " + kit::FormatGeneral(kg) + " Kg");
    // 1000 kg gives 9800 N and 1500 kg gives 14700 N. PressThePistonDown compares against this
    // value.
    forceReValue = lift::Weight(kg);
    kit::SetText(forceRequired.get(), "Force Required = " + kit::FormatGeneral(forceReValue) + " N");
    Tint(carButton.get(), van ? greyColor : cyanColor);
    Tint(vanButton.get(), van ? cyanColor : greyColor);
}

void VehicleSelection::Start() { Show(false); }

// If the basement is already on screen, the student has no reason to click that view again, so its
// step is reported here.
void VehicleSelection::SelectCar() {
    Show(false);
    kit::JumpToStep(kBasementStep);
    const CameraSwitch* views = CameraSwitch::Get();
    if (views && views->camBelowSelected) kit::ReportStep(kBasementStep);
    engine::Log::Info("guidance at " + std::to_string(kit::GuidanceCounter()));
}

void VehicleSelection::SelectVan() {
    Show(true);
    // Comes after Show, so the van's weight and flag are already in place when the tour hears of
    // it.
    if (auto* t = Tour()) t->VanChosen();
    kit::JumpToStep(kVanBasementStep);
    const CameraSwitch* views = CameraSwitch::Get();
    if (views && views->camBelowSelected) kit::ReportStep(kVanBasementStep);
    engine::Log::Info("guidance at " + std::to_string(kit::GuidanceCounter()));
}

// --- the screen ------------------------------------------------------------------------------

void UIManager::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backButton, false);
}

void UIManager::Start() {
    engine::Time::timeScale = 1;
    // The bench starts with 150 N applied by default, so that button begins as the chosen,
    // disabled one.
    Usable(force150B.get(), false);
    Usable(force200B.get(), true);
    Usable(force250B.get(), true);
    // Remembered so that Force can send the gauge back here.
    if (pressureGImage) originalPos = pressureGImage->transform()->localPosition;
}

// Sets exactly one flag for `which` 1, 2 or 3, then passes the force on. forceApplied is written
// before ForceGeneratedP2, which reads it: 200 N on 100 cm² gives 200 x (100 / 2.5) = 8000 N.
void UIManager::Force(int which, float f) {
    isForce150 = which == 1;
    isForce200 = which == 2;
    isForce250 = which == 3;
    if (HydraulicLift* l = HydraulicLift::Get()) kit::Show(l->messageForceImage, false);
    if (auto* a = DownArrowMovement::Get()) a->ArrowMove(which);
    if (HydraulicLift* l = HydraulicLift::Get()) {
        l->forceApplied = f;
        l->ForceGeneratedP2();
    }
    // The gauge takes its reading only on touching the piston, so after a change of force it goes
    // back and has to be dragged on again.
    if (pressureGImage) pressureGImage->transform()->localPosition = originalPos;
}

void UIManager::Click150() {
    Force(1, force150);
    Usable(force150B.get(), false);
    Usable(force200B.get(), true);
    Usable(force250B.get(), true);
}

void UIManager::Click200() {
    Force(2, force200);
    Usable(force200B.get(), false);
    // During the tour the other two forces stay disabled, which keeps the student on 200 N for the
    // presses the guidance counts.
    const bool tour = Tour() != nullptr;
    Usable(force150B.get(), !tour);
    Usable(force250B.get(), !tour);
    kit::ReportStep(kChoose200Step);
}

void UIManager::Click250() {
    Force(3, force250);
    Usable(force250B.get(), false);
    Usable(force150B.get(), true);
    Usable(force200B.get(), true);
    // Choosing 250 N is a guidance step only for the van.
    const VehicleSelection* v = VehicleSelection::Get();
    if (v && v->isVanSelected) kit::ReportStep(kVan250Step);
}

void UIManager::PressureGuageSelected() {
    // A toggle; hiding the gauge tells neither the tour nor the guidance.
    isPressureGuage = !isPressureGuage;
    if (!isPressureGuage) {
        kit::Show(pressureGImage, false);
        return;
    }
    kit::Show(pressureGImage, true);
    if (auto* t = Tour()) t->GaugeShown();
    kit::ReportStep(kGaugeShownStep);
}

void UIManager::ResetContextualHelp() {
    // Only the reload this reset makes goes on from the van: a stored replay of the reset would bring
    // "Now choose the van." back on every later load (the next reset, the tour's exit).
    kit::ResumeHereAfterReload(kWatchLiftStep);
}

// Fields aren't put back one by one: loading the active scene again by name starts them afresh,
// pressCount included.
void UIManager::ResetScene() {
    if (auto* v = CameraSwitch::Get()) v->CamAboveClicked();
    engine::Time::timeScale = 1;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void DownArrowMovement::ArrowMove(int which) {
    // Any number other than 1 or 2 picks the third place.
    const Vector3 at = which == 1 ? pos1 : which == 2 ? pos2 : pos3;
    // On the screen the layout places an element by its anchored position, so the arrow's places
    // are anchored positions there.
    if (auto* r = dynamic_cast<engine::RectTransform*>(transform()))
        r->anchoredPosition = engine::Vector2(at.x, at.y);
    else
        transform()->localPosition = at;
    engine::Log::Info("arrow at force " + std::to_string(which));
}

// --- the pressure gauge ----------------------------------------------------------------------

void PressureGuageMove::Start() { kit::SetText(pressureValueText.get(), "????"); }

void PressureGuageMove::OnMouseDrag() { DragStep(engine::Input::GetAxis("Mouse X")); }

void PressureGuageMove::DragStep(float mouseX) {
    engine::Transform* t = transform();
    // Height and depth are pinned so the gauge keeps to one line. The clamp comes before the move,
    // so it acts on where the previous step left the gauge.
    t->localPosition = Vector3(std::clamp(t->localPosition.x, -190.f, 30.f), -20, 7.8f);
    // Along its own left axis, by minus the motion: to the right for a rightward motion.
    const Vector3 left = -t->right();
    // The two minus signs cancel out. At moveSpeed 1, a motion of 1 shifts the gauge by pi / 180,
    // about 0.0175 world units.
    t->SetPosition(t->position() + left * -(mouseX * moveSpeed * std::numbers::pi_v<float> / 180));
    if (auto* tour = Tour()) tour->GaugeDragged();
}

void PressureGuageMove::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Piston")) return;
    const HydraulicLift* l = HydraulicLift::Get();
    // Read once on contact, not followed afterwards: 60 for 150 N, or 0 if there is no lift.
    kit::SetText(pressureValueText.get(), kit::FormatGeneral(l ? l->pressureValue : 0));
    kit::ReportStep(kGaugeOnPistonStep);
}

void PressureGuageMove::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Piston")) return;
    // Off the piston the gauge shows no number, as at the start.
    kit::SetText(pressureValueText.get(), "????");
}

}  // namespace HydraulicLift
