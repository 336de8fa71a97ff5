/*
 * Runs an earthquake of one of three strengths as a timed sequence. SetOff places the markers,
 * picks the wave pictures and schedules the rest: with the default delays the P wave shows at 1
 * second, the S wave at 2, the epicentre at 2.25 and the shaking starts at 3. CameraShake then
 * moves the city camera for two seconds and calls back to AfterEarthquake, which swaps in the
 * damaged buildings. The three strength flags link the two classes, since they are still read when
 * the shaking ends. PWaveGenerator draws its line apart from this sequence.
 */
#include "experiments/physics/earthquake/Quake.h"

#include <algorithm>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/earthquake/Frame.h"
#include "experiments/physics/earthquake/Layers.h"

namespace Earthquake {

namespace {
using Tour = InstructionDataScriptEarthquake;

engine::Vector3 RandomInsideUnitSphere() {
    // Static, so the generator is seeded once and later calls carry on its sequence.
    static std::mt19937 dice{std::random_device{}()};
    std::uniform_real_distribution<float> d(-1, 1);
    engine::Vector3 p;
    // Draws from the cube until a point falls within the sphere, which keeps the spread even:
    // (0.9, 0.9, 0) has a squared length of 1.62 and is drawn again, (0.5, 0.5, 0.5) has 0.75 and
    // is kept.
    do p = {d(dice), d(dice), d(dice)};
    while (p.sqrMagnitude() > 1);
    return p;
}

// Pointers to members let one SetOff serve all strengths. The rows must stay in the order of
// Strength's values, because the enum value is the index.
struct StrengthRow {
    bool Earthquake::*flag;
    engine::Vector3 Earthquake::*hypocentre;
    float Earthquake::*shake;
    const Lab::Step* step;
};
// The three strengths differ only by these values (the tour's actions aside).
const StrengthRow kStrengths[] = {
    {&Earthquake::isLightE, &Earthquake::hypoCenterPos1, &Earthquake::lightEshakeV, &kLightQuake},
    {&Earthquake::isModerateE, &Earthquake::hypoCenterPos2, &Earthquake::moderateEshakeV, &kStrongerQuake},
    {&Earthquake::isStrongE, &Earthquake::hypoCenterPos3, &Earthquake::strongEshakeV, &kStrongerQuake}};
}  // namespace

void Earthquake::Start() {
    BeforeEarthquake();
    kit::Show(hypocentrePanel, false);
    if (auto* ui = UIManager::instance.get()) kit::Show(ui->waveButtons, false);
}

// Puts back the buildings only; the strength flags, pending calls and shaking are left as they
// are.
void Earthquake::BeforeEarthquake() {
    kit::Show(buildingAfterELighter, false);
    kit::Show(buildingAfterEModerate, false);
    kit::Show(buildingAfterEStronger, false);
    kit::Show(buildingBeforeE, true);
}

void Earthquake::LightEarthquake() { SetOff(Strength::Light); }
void Earthquake::ModerateEarthquake() { SetOff(Strength::Moderate); }
void Earthquake::StrongEarthquake() { SetOff(Strength::Strong); }

void Earthquake::SetOff(Strength s) {
    const StrengthRow& row = kStrengths[static_cast<int>(s)];
    // Clearing all three first leaves exactly one flag set, which AfterEarthquake relies on to
    // choose the buildings.
    isLightE = isModerateE = isStrongE = false;
    this->*row.flag = true;
    kit::Show(hypocentrePanel, true);
    kit::Show(epiCentrePanel, false);
    if (hypocentrePanel) {
        engine::Transform* hypo = hypocentrePanel->transform();
        const engine::Vector3 at = this->*row.hypocentre;
        hypo->localPosition = at;
        // The epicentre takes only the x, so it stays at its own height in line with the
        // hypocentre: for a hypocentre at (2, -3, 0) its x becomes 2 and its y is untouched.
        if (epiCentrePanel) epiCentrePanel->transform()->localPosition.x = at.x;
        // A marker on the cut face's canvas is laid out and drawn by its anchored place: set alone,
        // its local position left it where the last strength (or the scene) had put it, away from
        // the waves spreading from this strength's hypocentre.
        if (auto* mark = dynamic_cast<engine::RectTransform*>(hypo)) mark->anchoredPosition = {at.x, at.y};
        if (auto* epi =
                epiCentrePanel ? dynamic_cast<engine::RectTransform*>(epiCentrePanel->transform()) : nullptr)
            epi->anchoredPosition.x = at.x;
    }
    // Only the strength of the shake is set here; the shaking itself waits for EarthquakeDelay.
    if (auto* shake = CameraShake::instance.get()) shake->power = this->*row.shake;
    // Hides the pictures of an earlier strength, so that one per wave is left showing.
    SpriteDisable();
    const size_t i = static_cast<size_t>(s);
    // Each wave needs a picture per strength; a scene with fewer shows none for the missing one.
    if (i < pWaveSprite.size())
        kit::Show(pWaveSprite[i], true);
    else
        kit::ReportMissing("P-wave picture " + std::to_string(i) + " (pWaveSprite needs 3)", this);
    if (i < sWaveSprite.size())
        kit::Show(sWaveSprite[i], true);
    else
        kit::ReportMissing("S-wave picture " + std::to_string(i) + " (sWaveSprite needs 3)", this);
    // The three delays all count from this moment, not from one another, so changing one does not
    // shift the others. The strings must match the method names in Register.cpp.
    Invoke("EarthquakeDelay", earthquakeDelay);
    Invoke("PwaveDisplay", pwaveDelay);
    Invoke("SWaveDisplay", sWaveDelay);
    // Locks all three strengths, so another earthquake cannot be started from these buttons while
    // this one's calls are pending.
    for (auto* b : {&lightEbutton, &moderateEbutton, &strongerEbutton}) EarthLayerMove::Clickable(*b, false);
    // In the guided mode a light earthquake counts only the first time, and a moderate one marks
    // the instructions done. A strong one changes nothing here.
    if (Tour::IsOn()) {
        auto* tour = Tour::instance.get();
        auto* ui = UIManager::instance.get();
        if (s == Strength::Light && !tour->isLightIntesityClickI) {
            tour->isLightIntesityClickI = true;
            Tour::Hint(&Tour::earthquakeIntensityLowI, false);
            if (ui && ui->lightIntensityButton) ui->lightIntensityButton->interactable = false;
        } else if (s == Strength::Moderate) {
            tour->isInstructionDone = true;
            Tour::Hint(&Tour::earthquakeIntensityMediumI, false);
            if (ui && ui->mediumIntensityButton) ui->mediumIntensityButton->interactable = false;
        }
    }
    kit::ReportStep(*row.step);
}

void Earthquake::SpriteDisable() {
    kit::ShowAll(pWaveSprite, false);
    kit::ShowAll(sWaveSprite, false);
}

// The P and S containers are shown in turn, so each display hides the other's.
void Earthquake::PwaveDisplay() {
    kit::Show(pWaveContainer, true);
    kit::Show(sWAveContainer, false);
}

void Earthquake::SWaveDisplay() {
    kit::Show(pWaveContainer, false);
    kit::Show(sWAveContainer, true);
    Invoke("ParticleHypocenterOff", 0.25f);
}

// Despite its name, this shows the epicentre, a quarter of a second after the S wave appears.
void Earthquake::ParticleHypocenterOff() { kit::Show(epiCentrePanel, true); }

void Earthquake::EarthquakeDelay() {
    if (auto* shake = CameraShake::instance.get()) shake->isShake = true;
    if (auto* r = rumble.get()) r->Play();
}

void Earthquake::AfterEarthquake() {
    const std::pair<bool, engine::Ref<engine::GameObject>*> sets[] = {{isLightE, &buildingAfterELighter},
                                                                      {isModerateE, &buildingAfterEModerate},
                                                                      {isStrongE, &buildingAfterEStronger}};
    for (auto& [on, set] : sets) {
        if (!on) continue;
        // Comparing addresses shows the set of the flagged strength and hides the other two. With
        // no flag set, the loop leaves the city as it was.
        for (auto& [_, other] : sets) kit::Show(*other, other == set);
        kit::Show(buildingBeforeE, false);
    }
    if (auto* r = rumble.get()) r->Stop();
}

void Earthquake::CallOff() {
    // Without a name this drops every pending call of this object. The camera's shake belongs to
    // CameraShake and is ended by its StopShaking.
    CancelInvoke();
    if (auto* r = rumble.get()) r->Stop();
}

// ---- the shake ----

void CameraShake::Start() {
    if (auto* ui = UIManager::instance.get(); ui && ui->cityCam) cityCamera = ui->cityCam->transform();
    // A first resting place only: Update records the camera's actual one when a shake begins.
    if (camPos) startPosition = camPos->transform()->localPosition;
    initialDuration = duration;
}

// The shaking ends two seconds after it began: one end is scheduled as it starts (not one a frame,
// whose late runs would bring the damaged city back after a reset).
void CameraShake::Update() {
    if (!isShake) {
        duration = initialDuration;
        return;
    }
    // The rest position is taken once per shake. Taken each frame, it would include the last
    // offset and the camera would wander off.
    if (cityCamera && !shaking_) {
        // The camera shakes about where it stands as the shaking starts (in whichever view).
        startPosition = cityCamera->localPosition;
        shaking_ = true;
    }
    // The offset is added to the fixed rest position, so a power of 0.05 keeps the camera within
    // 0.05 of it.
    if (cityCamera) cityCamera->localPosition = startPosition + RandomInsideUnitSphere() * power;
    duration -= engine::Time::deltaTime * slowDownAmount;
    if (!IsInvoking("AfterEathquakeCall")) Invoke("AfterEathquakeCall", 2);
    counter += engine::Time::deltaTime;
}

void CameraShake::AfterEathquakeCall() {
    if (auto* quake = Earthquake::instance.get()) quake->AfterEarthquake();
    StopShaking();
    auto* quake = Earthquake::instance.get();
    // The reset hint follows a light or a moderate earthquake; a strong one ends without it.
    if (Tour::IsOn() && quake && (quake->isLightE || quake->isModerateE)) {
        if (auto* ui = UIManager::instance.get(); ui && ui->resetEarthquakebutton)
            ui->resetEarthquakebutton->interactable = true;
        Tour::Hint(&Tour::ressetEarthquakeI, true);
    }
}

// May be called when nothing shakes: shaking_ is then false, no rest position has been recorded
// for a shake, and the camera is left alone.
void CameraShake::StopShaking() {
    isShake = false;
    CancelInvoke("AfterEathquakeCall");
    // The camera comes to rest where it stood, not where the last shaking frame left it.
    if (cityCamera && shaking_) cityCamera->localPosition = startPosition;
    shaking_ = false;
}

// ---- the P-wave line ----

void PWaveGenerator::Start() {
    if (!lrPwave) lrPwave = gameObject()->GetComponent<engine::LineRenderer>();
    if (!lrPwave || positions.empty()) {
        kit::ReportMissing("a line renderer and at least one corner point (positions)", this);
        return;
    }
    if (positions.size() > 6) {
        kit::ReportMissing("at most 6 corner points (positions has " + std::to_string(positions.size()) + ")",
                           this);
        positions.resize(6);
    }
    // As many points as corners: a line of fewer corners does not run on to the origin.
    lrPwave->set_positionCount(static_cast<int>(positions.size()));
    // All points start on the first corner, so the line has no length until the legs are drawn.
    for (int k = 0; k < lrPwave->positionCount(); ++k) lrPwave->SetPosition(k, positions[0]);
    StartCoroutine(AnimatedMovement());
}

engine::Routine PWaveGenerator::AnimatedMovement() {
    const int n = static_cast<int>(positions.size());
    for (int i = 0; i < n; ++i) {
        // On the last corner j equals i, so the distance is 0 and the drawing loop is skipped.
        const int j = std::min(i + 1, n - 1);
        const engine::Vector3 from = positions[static_cast<size_t>(i)],
                              to = positions[static_cast<size_t>(j)];
        dist = (to - from).magnitude();
        engine::Log::Info("distance : " + std::to_string(dist) + " i :" + std::to_string(i));
        counter = 0;
        // Guards the division when two neighbouring corners coincide.
        const engine::Vector3 u = dist > 0 ? (to - from) * (1 / dist) : engine::Vector3{};
        // A speed of zero would divide by zero and a negative one would count away from dist, so
        // both fall back to a step of 0.1.
        const float step = lineDrawSpeed > 0 ? 0.1f / lineDrawSpeed : 0.1f;
        while (counter < dist) {
            counter += step;
            const float f = std::min(counter, 1.f);
            if (lrPwave)
                lrPwave->SetPosition(j,
                                     f >= 1 ? to : from + u * (dist * f));  // a whole leg ends on its corner
        }
    }
    co_await engine::NextFrame{};
}

}  // namespace Earthquake
