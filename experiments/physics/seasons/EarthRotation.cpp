/*
 * Turns the globe, keeps the month and season numbers in step with the orbit, and handles the
 * buttons that stop motions or open the season check. Handlers set axisRotation and the orbit's
 * orbitSpeed, and Update applies the spin on later frames. The season check runs from CheckSeason,
 * which changes cameras and freezes the orbit, through ShowCountry to ResetButton, which clears
 * the display for another country. While the tour is on, the same handlers also swap hints and
 * unlock the next button.
 */
#include "experiments/physics/seasons/EarthRotation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/seasons/Frame.h"
#include "experiments/physics/seasons/Orbit.h"
#include "experiments/physics/seasons/Tour.h"

namespace Seasons {

namespace {

// Null both when there is no tour object and when the tour is not running, so one test of the
// result covers the two cases.
InstructionDataScriptSeasons* Tour() {
    InstructionDataScriptSeasons* t = InstructionDataScriptSeasons::instance.get();
    return t && t->isInstructionClick ? t : nullptr;
}

void Clickable(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->interactable = on;
}

void Clickable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}

// Switches the text component and leaves its object active.
void Enable(const engine::Ref<engine::Text>& t, bool on) {
    if (t) t->set_enabled(on);
}

}  // namespace

void EarthRotation::Start() {
    kit::Show(earthRotationReset, false);
    kit::Show(earthStopsRevolvingPanal, false);
    kit::Show(earthStopsRotationPanel, false);
    kit::Show(seasonDiplay_Panel, false);
    kit::Show(miniMap, false);
    // Fills in the month and season numbers at once, ahead of the first Update.
    ReadMonth();
}

// The stop buttons work by setting axisRotation to 0, which makes this step nothing. At the
// restored 3.5 the globe turns 3.5 × 60 = 210 degrees a second.
void EarthRotation::Update() {
    // The spin's step is per sixtieth of a second of scene time, so a slow or fast frame rate turns
    // the Earth at the same speed (and a paused scene not at all).
    transform()->Rotate(engine::Vector3{0, axisRotation * engine::Time::deltaTime * 60.f, 0}, true);
    ReadMonth();
}

void EarthRotation::ReadMonth() {
    // Without an orbit the progress counts as 0, which reads as March.
    const float p = earthorbitPeriod ? earthorbitPeriod->orbitProgress : 0.f;
    const MonthSeasons m = MonthAt(p);
    if (month) kit::SetText(month.get(), m.month);
    whichSeasoninIndia = m.india;
    // This field carries the United Kingdom's number, and ShowCountry reads it back for that
    // country.
    whichSeasoninCananda = m.unitedKingdom;
    whichSeasoninAustralia = m.australia;
    whichseasoninsouthAfrica = m.southAfrica;
}

// Stops the journey round the orbit; the spin goes on.
void EarthRotation::EarthStopRotating() {
    // Outside the tour, whatever was stopped before is restored first, so the two motions are not
    // both left stopped. This must come before isEarthRevolving changes, because the restore reads
    // it to tell which motion had stopped. In the tour the restore is left to the reset button, as
    // it would also move the hints.
    if (!Tour()) resetERotationAndRevolutiion();
    isEarthRevolving = false;
    if (earthorbitPeriod) earthorbitPeriod->orbitSpeed = 0;
    kit::Show(earthStopsRotationPanel, true);
    kit::Show(earthStopsRevolvingPanal, false);
    MarkSeasonCheck(false);
    kit::Show(resetButton, true);
    if (auto* t = Tour()) {
        kit::Show(t->stopEarthRevolvingI, false);
        if (ButtonClick* panel = ButtonClick::instance.get()) Clickable(panel->resetButton, true);
        kit::Show(t->resetEarthRotationAndRevolvingClickI, true);
    }
    kit::ReportStep(kStopRevolutionStep);
}

// The counterpart for the spin: the orbit keeps its speed, and isEarthRevolving is set true to
// record that the spin is what stopped.
void EarthRotation::EarthStopsSpinig() {
    if (!Tour()) resetERotationAndRevolutiion();
    isEarthRevolving = true;
    axisRotation = 0;
    kit::Show(earthStopsRevolvingPanal, true);
    kit::Show(earthStopsRotationPanel, false);
    MarkSeasonCheck(false);
    kit::Show(resetButton, true);
    if (auto* t = Tour()) {
        kit::Show(t->stopsEarthRotatingI, false);
        if (ButtonClick* panel = ButtonClick::instance.get()) {
            Clickable(panel->eStopsRotatignButton, false);
            Clickable(panel->resetButton, true);
        }
        kit::Show(t->resetEarthRotationAndRevolvingClickI, true);
    }
    kit::ReportStep(kStopSpinStep);
}

void EarthRotation::resetERotationAndRevolutiion() {
    // Read before the speed is overwritten below, as the choice of step to report depends on it.
    const float speed = earthorbitPeriod ? earthorbitPeriod->orbitSpeed : 0.f;
    // After EarthStopsSpinig the flag is true and the spin 0, so the spin's step is reported;
    // after EarthStopRotating it is false with the orbit at 0, so the orbit's is. With both
    // motions running, neither is.
    if (isEarthRevolving && axisRotation == 0) kit::ReportStep(kRestoreSpinStep);
    else if (!isEarthRevolving && speed == 0) kit::ReportStep(kRestoreRevolutionStep);
    kit::Show(resetButton, false);
    if (earthorbitPeriod) earthorbitPeriod->orbitSpeed = kRestoredOrbitSpeed;
    axisRotation = 3.5f;
    kit::Show(earthStopsRotationPanel, false);
    kit::Show(earthStopsRevolvingPanal, false);
    // Outside the tour the mark appears after any restore; in the tour it waits for the one that
    // follows the spin lesson.
    MarkSeasonCheck(!Tour() || isEarthRevolving);
    if (auto* t = Tour()) {
        kit::Show(t->resetEarthRotationAndRevolvingClickI, false);
        ButtonClick* panel = ButtonClick::instance.get();
        // The tour stops the orbit first and the spin second, so the flag tells which reset this
        // is: false leads on to the spin lesson, true to the season check.
        if (isEarthRevolving) {
            if (panel) {
                Clickable(panel->eStopsRevolvingButton, false);
                Clickable(panel->eStopsRotatignButton, false);
                Clickable(panel->resetButton, false);
                Clickable(panel->checkSeasonB, true);
            }
            kit::Show(t->checkSeasonI, true);
        } else {
            if (panel) {
                Clickable(panel->resetButton, false);
                Clickable(panel->eStopsRevolvingButton, false);
                Clickable(panel->eStopsRotatignButton, true);
            }
            kit::Show(t->stopsEarthRotatingI, true);
        }
    }
}

// Shows or hides the button's first child, leaving the button itself alone; a button without
// children is accepted.
void EarthRotation::MarkSeasonCheck(bool on) {
    if (SeasonCheckButton) kit::Show(kit::ChildIfAny(SeasonCheckButton.get(), 0), on);
}

void EarthRotation::Facing(engine::GameObject* go, bool on) {
    if (auto* f = go ? go->GetComponent<CameraFacingBillboard>() : nullptr) f->set_enabled(on);
}

void EarthRotation::CheckSeason() {
    engine::Camera* main = engine::Camera::main();
    // The main camera is switched off further down, so this also turns away a second press while
    // the season view is open.
    if (!main || !main->isActiveAndEnabled()) return;
    if (cam1) cam1->set_enabled(true);
    axisRotation = 0.2f;
    kit::Show(miniMap, true);
    main->set_enabled(false);
    kit::Show(seasonShowPanel, true);
    // Freezing the orbit holds the month still, so the countries are compared at the same point of
    // the year. The spin slows to 0.2, or 12 degrees a second.
    if (earthorbitPeriod) earthorbitPeriod->orbitSpeed = 0;
    kit::Show(earthRotationReset, true);
    kit::Show(earthRotaionButton, false);
    kit::Show(earthSpiningButton, false);
    if (ButtonClick* panel = ButtonClick::instance.get()) kit::Show(panel->equinoxAndSolisticPanel, false);
    kit::Show(checkSeasonPanel, false);
    Facing(northSouthPole.get(), true);
    Facing(northText.get(), true);
    Facing(southText.get(), true);
    if (auto* t = Tour()) {
        kit::Show(t->checkSeasonI, false);
        Clickable(indiaButton, true);
        kit::Show(t->clickIndiaI, true);
        kit::Show(t->clickIndiaHand, true);
    }
    kit::ReportStep(kCheckSeasonStep);
}

engine::GameObject* EarthRotation::WeatherObject(Weather w) const {
    switch (w) {
        case Weather::Summer: return summer.get();
        case Weather::Rain: return rain.get();
        case Weather::Snow: return snow.get();
        case Weather::Winter: return winter.get();
        case Weather::WinterBlur: return winterBlur.get();
        case Weather::Cloud: return Cloud.get();
    }
    return nullptr;
}

void EarthRotation::ShowCountry(Country c) {
    // Stopped so that the country stays where TurnToCamera puts it.
    axisRotation = 0;
    kit::Show(seasonDiplay_Panel, true);
    kit::Show(seasonNamepanel, true);
    // Each country's map overlay and flag, so that showing one hides the other three in the same
    // pass. canadaMapEarth and cFlag serve the United Kingdom, algeriaMapEarth and aFlag South
    // Africa.
    const struct {
        Country country;
        engine::GameObject *overlay, *flag;
    } all[] = {{Country::India, inadiMapEarth.get(), iFlag.get()},
               {Country::Australia, australiaMapEarth.get(), auFlag.get()},
               {Country::UnitedKingdom, canadaMapEarth.get(), cFlag.get()},
               {Country::SouthAfrica, algeriaMapEarth.get(), aFlag.get()}};
    for (const auto& a : all) {
        kit::Show(a.overlay, a.country == c);
        kit::Show(a.flag, a.country == c);
        // The spin stops wherever the globe happens to be, often with the country round the back.
        if (a.country == c) TurnToCamera(a.overlay);
    }
    // The tour visits India and then Australia, with ResetButton between them to unlock the second
    // country's button.
    if (auto* t = Tour()) {
        if (c == Country::India) {
            Clickable(indiaButton, false);
            if (ButtonClick* panel = ButtonClick::instance.get()) Clickable(panel->resetButton, true);
            // The hint asks for the season reset next, which the tour locked as it began.
            Clickable(earthRotationReset, true);
            kit::Show(t->clickIndiaHand, false);
            kit::Show(t->clickIndiaI, false);
            kit::Show(t->resetSeasonCheckI, true);
        } else if (c == Country::Australia) {
            kit::Show(t->clickAustraliaI, false);
            kit::Show(t->clickAustraliaHand, false);
            kit::Show(t->instructionDoneMI, true);
        }
    }
    const int season = c == Country::India           ? whichSeasoninIndia
                       : c == Country::Australia     ? whichSeasoninAustralia
                       : c == Country::UnitedKingdom ? whichSeasoninCananda
                                                     : whichseasoninsouthAfrica;
    // For the United Kingdom in July the number is 1, giving "Summer", "18 to 20" and a
    // thermometer at 20. A null look would leave the name, temperature and weather as they were.
    if (const SeasonLook* look = LookOf(c, season)) {
        Enable(seasonName, true);
        if (seasonName) kit::SetText(seasonName.get(), look->name);
        kit::Show(tempretureimage, true);
        if (tempreturetext) kit::SetText(tempreturetext.get(), look->temperature);
        ReadThermometer(look->warmest);
        // Weather is only switched on here; ResetButton is what clears it.
        for (Weather w : look->weather) kit::Show(WeatherObject(w), true);
    }
    kit::ReportStep(kCountryStep);
}

// Sets the column's height to a share of its parent tube's: 25 on the 0 to 50 scale fills half,
// and readings beyond either end are held at empty or full. Without a column and parent that are
// both RectTransforms, nothing changes.
void EarthRotation::ReadThermometer(float celsius) {
    if (!thermometerColumn) return;
    auto* column = dynamic_cast<engine::RectTransform*>(thermometerColumn->transform());
    auto* tube = column ? dynamic_cast<engine::RectTransform*>(column->parent()) : nullptr;
    if (!tube) return;
    const float share =
        std::clamp((celsius - kThermometerLowest) / (kThermometerHighest - kThermometerLowest), 0.f, 1.f);
    column->sizeDelta = {column->sizeDelta.x, share * tube->sizeDelta.y};
}

// Turns the globe about its own axis until the place is on the camera's side, keeping the tilt as
// it is.
void EarthRotation::TurnToCamera(engine::GameObject* place) {
    if (!place || !cam1) return;
    engine::Transform* t = transform();
    const engine::Vector3 axis = t->up().normalized();
    // Removes the part of a direction that lies along the axis, since a turn about the axis cannot
    // change that part.
    auto across = [&](engine::Vector3 v) { return v - axis * engine::Vector3::Dot(v, axis); };
    const engine::Vector3 from = across(place->transform()->position() - t->position());
    const engine::Vector3 to = across(cam1->transform()->position() - t->position());
    // A place at a pole, or a camera in line with the axis, has no direction left to turn towards.
    if (from.magnitude() < 1e-6f || to.magnitude() < 1e-6f) return;
    // Rounding can push the product just past 1, for which acos would give NaN.
    const float cos = std::clamp(engine::Vector3::Dot(from.normalized(), to.normalized()), -1.f, 1.f);
    // acos gives 0 to 180 degrees without a sense of direction, so the cross product supplies it.
    // With axis (0,1,0), from (1,0,0) and to (0,0,-1), the cross product points along the axis and
    // the turn is +90.
    const float sign = engine::Vector3::Dot(engine::Vector3::Cross(from, to), axis) >= 0 ? 1.f : -1.f;
    t->Rotate(axis, sign * std::acos(cos) * engine::Mathf::Rad2Deg, false);
}

// Goes back to the slow spin but leaves the orbit stopped and cam1 on, ready for another country
// in the same month.
void EarthRotation::ResetButton() {
    axisRotation = 0.2f;
    // Lists all six Weather values; a new one must be added here too, or it would stay on after
    // the reset.
    for (Weather w : {Weather::Rain, Weather::Summer, Weather::Winter, Weather::Snow, Weather::Cloud, Weather::WinterBlur})
        kit::Show(WeatherObject(w), false);
    kit::Show(tempretureimage, false);
    kit::Show(earthStopsRotationPanel, false);
    kit::Show(earthStopsRevolvingPanal, false);
    kit::Show(seasonDiplay_Panel, false);
    for (auto* flag : {iFlag.get(), auFlag.get(), cFlag.get(), aFlag.get()}) kit::Show(flag, false);
    Enable(seasonName, false);
    Facing(northText.get(), false);
    Facing(southText.get(), false);
    if (auto* t = Tour()) {
        kit::Show(t->resetSeasonCheckI, false);
        kit::Show(t->clickAustraliaHand, true);
        Clickable(australiaButton, true);
        kit::Show(t->clickAustraliaI, true);
    }
    kit::ReportStep(kSeasonResetStep);
}

}  // namespace Seasons
