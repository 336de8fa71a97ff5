/*
 * Switches the Earth and Moon activity between its space, Earth and phases views, steps the lunar
 * day and moves bodies across the sky. Each view method sets the sunlight, compass, sky colour,
 * panels and camera together, so the views can be entered in any order. In the tour the camera is
 * just placed and steps are reported; outside it SetCamera also sets the controls. The day counter
 * and the spotlight's local x move together and have to stay in step.
 */
#include "experiments/physics/solar_system/EarthMoon.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace SolarSystem {

using engine::GameObject;

std::string PhaseName(int d) {
    if (d == 0 || d == 30) return "New Moon";
    if (d >= 1 && d <= 6) return "Waxing Crescent";
    if (d == 7) return "First Quarter";
    if (d == 15) return "Full Moon";
    if (d >= 16 && d <= 22) return "Waning Gibbous";
    if (d == 23) return "Last Quarter";
    if (d >= 24 && d <= 29) return "Waning Crescent";
    // Reached by days 8 to 14, and also by a number outside 0 to 30, so callers keep the counter
    // in range.
    return "Waxing Gibbous";
}

// ---- the three views ----------------------------------------------------------------------------

void EarthMoonController::Sky(const engine::Color& c) {
    if (auto* cam = engine::Camera::main()) cam->backgroundColor = c;
}

void EarthMoonController::Sunlight(bool on) {
    if (!sunlight) return;
    // The negative start value means not yet read. The scene's own intensity is taken once, before
    // the first change; reading it again after a switch-off would store 0 and the light could not
    // come back. An intensity of 1.2 goes to 0 and returns to 1.2.
    if (sunlightIntensity_ < 0) sunlightIntensity_ = sunlight->intensity;
    sunlight->intensity = on ? sunlightIntensity_ : 0;
}

void EarthMoonController::Start() {
    StartMessage(kSpaceViewMessage);
    if (TourOn()) {
        if (SpaceViewBtn) SpaceViewBtn->interactable = false;
    } else {
        SetCamera(CameraSetUp{});
    }
    kit::Show(Compass, false);
    Sky(skyboxspace);
    HideSolarSystem();
    engine::Ref<EarthMoonController> self(this);
    if (EarthViewBtn) EarthViewBtn->onClick.AddListener([self] { if (self) self->ViewFromEarth(); });
    if (SpaceViewBtn) SpaceViewBtn->onClick.AddListener([self] { if (self) self->ViewFromSpace(); });
    if (PhasesOfMoonBtn) PhasesOfMoonBtn->onClick.AddListener([self] { if (self) self->PhasesOfMoon(); });
    kit::Show(MoonPanel, false);
    kit::Show(EarthView, false);
}

// The background colour and the sunlight belong to the scene and not to this activity, so leaving
// from the phases view must not keep the light at 0.
void EarthMoonController::OnDisable() {
    Sky(skyboxspace);
    Sunlight(true);
}

void EarthMoonController::Update() {
    if (!kit::Shown(Compass)) return;
    auto* cam = engine::Camera::main();
    // The needle is the compass's first child. It turns by the camera's heading less 90 degrees,
    // so at a heading of 90 its angle is 0.
    if (GameObject* needle = kit::ChildIfAny(Compass.get(), 0); needle && cam)
        needle->transform()->SetLocalEulerAngles({0, 0, cam->transform()->eulerAngles().y - 90});
}

void EarthMoonController::ViewFromEarth() {
    Sunlight(true);
    kit::Show(Compass, true);
    Sky(skyboxearth);
    kit::Show(SpaceView, false);
    kit::Show(EarthView, true);
    kit::Show(MoonPanel, false);
    kit::Show(PhasesMoon, false);
    if (TourOn()) {
        PlaceCamera({-10, 37, -107}, {0, 0, 0});
        HideTourHint(EarthViewBtn.get());
        ReportStep(mainParent.get(), gameObject()->name);
    } else {
        CameraSetUp s = FreeView({-10, 37, -107}, {0, 0, 0}, -180, 90);
        // Starts from the free view and hides the view buttons, which would take the camera away
        // from the sky seen here.
        s.viewsShown = false;
        SetCamera(s);
    }
    StartMessage(kEarthViewMessage);
}

// Unlike the other two views, this one reports no tour step and hides no hint.
void EarthMoonController::ViewFromSpace() {
    Sunlight(true);
    kit::Show(Compass, false);
    if (TourOn())
        PlaceCamera({-10, 37, -107}, {0, 0, 0});
    else
        SetCamera(CameraSetUp{});
    Sky(skyboxspace);
    kit::Show(SpaceView, true);
    kit::Show(EarthView, false);
    kit::Show(MoonPanel, false);
    kit::Show(PhasesMoon, false);
    StartMessage(kSpaceViewMessage);
}

void EarthMoonController::PhasesOfMoon() {
    Sunlight(false);
    kit::Show(Compass, false);
    Sky(skyboxspace);
    kit::Show(SpaceView, false);
    kit::Show(EarthView, false);
    kit::Show(MoonPanel, true);
    kit::Show(PhasesMoon, true);
    // The camera draws in the right half of the screen: x from 0.5, half the width, the full
    // height.
    const engine::Rect right{0.5f, 0, 0.5f, 1};
    if (TourOn()) {
        PlaceCamera({-10, 53.5f, -107}, {0, 0, 0}, 60.f, right);
        HideTourHint(PhasesOfMoonBtn.get());
        ReportStep(mainParent.get(), gameObject()->name);
    } else {
        CameraSetUp s = FixedView({-10, 53.5f, -107}, 60);
        s.yMin = s.yMax = 0;
        s.viewport = right;
        SetCamera(s);
    }
    StartMessage(kPhasesMessage);
}

// ---- the lunar days -----------------------------------------------------------------------------

void PhasesOfMoon::Start() {
    // Only the counter is set here. The day text, the moon's look and the spotlight are left
    // alone, so the scene has to start at day 15, with the light at local x = -1.5 + 1.5 = 0.
    DayCounter = 15;
    engine::Ref<PhasesOfMoon> self(this);
    if (PlusDayBtn) PlusDayBtn->onClick.AddListener([self] { if (self) self->DayForward(); });
    if (MinDayBtn) MinDayBtn->onClick.AddListener([self] { if (self) self->DayBack(); });
}

void PhasesOfMoon::DayForward() {
    if (!SpotLight) return;
    engine::Transform* t = SpotLight->transform();
    engine::Vector3 p = t->localPosition;
    // The light's x, not the counter, chooses between a step and the wrap. From day 15 at x = 0 a
    // press gives day 16 at 0.1; once x has reached 1.5 the next press starts again at day 1 with
    // x = -1.4.
    if (p.x >= -1.6f && p.x < 1.5f) {
        DayCounter += 1;
        kit::SetText(DayText.get(), "Day " + std::to_string(DayCounter));
        p.x += 0.1f;
        if (DayCounter > 30) DayCounter = 30;
    } else {
        DayCounter = 1;
        kit::SetText(DayText.get(), "Day 1");
        p.x = -1.4f;
    }
    t->localPosition = p;
    CheckDayCount();
    ControlStepDone(mainParent.get(), gameObject(), PlusDayBtn.get());
}

void PhasesOfMoon::DayBack() {
    // In the tour OnStepShown may have locked the plus button; stepping back makes it usable
    // again.
    if (PlusDayBtn) PlusDayBtn->interactable = true;
    if (!SpotLight) return;
    engine::Transform* t = SpotLight->transform();
    engine::Vector3 p = t->localPosition;
    if (p.x > -1.5f && p.x <= 1.6f) {
        DayCounter -= 1;
        kit::SetText(DayText.get(), "Day " + std::to_string(DayCounter));
        p.x -= 0.1f;
        if (DayCounter < 1) {
            // Day 0 is the new moon shown as "Day 30". From day 1 at x = -1.4 a press gives
            // counter 0 at -1.5, and the next press takes the other branch to day 29 at 1.4.
            DayCounter = 0;
            kit::SetText(DayText.get(), "Day 30");
        }
    } else {
        DayCounter = 29;
        kit::SetText(DayText.get(), "Day 29");
        p.x = 1.4f;
    }
    t->localPosition = p;
    CheckDayCount();
    ControlStepDone(mainParent.get(), gameObject(), MinDayBtn.get());
}

void PhasesOfMoon::CheckDayCount() {
    // The looks are hidden first, so at most the current day's is left showing. If the list is too
    // short for the counter, none shows.
    kit::ShowAll(MoonPhases, false);
    SetTextMoonName();
    if (DayCounter >= 0 && DayCounter < static_cast<int>(MoonPhases.size())) kit::Show(MoonPhases[DayCounter], true);
}

void PhasesOfMoon::SetTextMoonName() { kit::SetText(MoonName.get(), PhaseName(DayCounter)); }

// Ends the activity in the tour: the last step is reported first, then the bus is told that the
// instruction is over.
void PhasesOfMoon::ImageObserveFun() {
    if (!TourOn()) return;
    if (ImageObserve)
        if (auto* b = ImageObserve->GetComponent<engine::Button>()) HideTourHint(b);
    ReportStep(mainParent.get(), gameObject()->name);
    Lab::Bus::TriggerEvent("instructionEnd", std::string(kEarthMoon));
}

// ---- the sky seen from the Earth ----------------------------------------------------------------

void DayCycle::Start() {
    // Uses the same limits as the free camera of ViewFromEarth, so the view can tilt up to the
    // sky.
    if (auto* orbit = MouseMovement::instance.get()) {
        orbit->yMinLimit = -180;
        orbit->yMaxLimit = 90;
    }
}

void DayCycle::Update() {
    if (!Target) return;
    // Scaling by the frame time keeps the speed independent of the frame rate: at 10 degrees per
    // second a full circle takes 36 seconds.
    transform()->RotateAround(Target->position(), engine::Vector3{1, 0, 0}, degreesPerSecond * engine::Time::deltaTime);
    transform()->LookAt(engine::Vector3{0, 0, 0});
}

}  // namespace SolarSystem
