/*
 * Runs the echo activity from shared state. The count slider fills isTerrain, and Live() on it
 * decides which mountains get a beam, a sound path, a travel time and a pulse. A press goes
 * through Shout, which clears the last run, then half a second later through StartSound, which
 * fixes the travel times. From there FixedUpdate advances one clock, timerCount, which the
 * stopwatch, the echoes and the pulses share until StopYell. Arrays count mountains from 0 while
 * the Of() lookups count from 1, hence the k + 1 and mountain - 1 throughout.
 */
#include "experiments/physics/reflection_of_sound/Echo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/reflection_of_sound/Camera.h"
#include "experiments/physics/reflection_of_sound/Formulas.h"
#include "experiments/physics/reflection_of_sound/Frame.h"
#include "experiments/physics/reflection_of_sound/Tour.h"

namespace ReflectionOfSound {

namespace {
std::string Plain(int k) { return "Mountain " + std::to_string(k); }
// Height is fixed at 0.5 whatever the object's own origin, so a sound path or pulse with both ends
// taken from here runs level.
engine::Vector3 Foot(engine::GameObject* go) {
    engine::Vector3 p = go->transform()->position();
    return {p.x, 0.5f, p.z};
}
}  // namespace

// ---- the mountains ----

engine::GameObject* TerrainController::Mountain(int k) const {
    return k >= 0 && k < static_cast<int>(mountainObjects.size()) ? mountainObjects[static_cast<size_t>(k)].get()
                                                                   : nullptr;
}

// Only depth along z counts: with the character at the origin, a mountain at x 40, z 100 is 100 m
// away, not 107.7. A mountain behind the character gives a negative figure, which CalculateTime
// turns into no echo.
float TerrainController::DistanceTo(int k) const {
    engine::GameObject* m = Mountain(k);
    auto* shout = CharacterYelling::instance.get();
    if (!m || !shout || !shout->character) return 0;
    return m->transform()->position().z - shout->character->transform()->position().z;
}

void TerrainController::Start() { DisableTerrainMesh(); }

// Clears what is seen but leaves isTerrain alone. A caller that wants the mountains gone must
// clear the flags too, as AddMountains does, or FixedUpdate would switch the sound paths on again.
void TerrainController::DisableTerrainMesh() {
    for (int k = 0; k < 3; ++k) {
        kit::Show(Mountain(k), false);
        if (k < static_cast<int>(mountainsChildObjects.size())) kit::Show(mountainsChildObjects[static_cast<size_t>(k)], false);
        if (k < static_cast<int>(soundTravelPaths.size()) && soundTravelPaths[static_cast<size_t>(k)])
            soundTravelPaths[static_cast<size_t>(k)]->gameObject()->SetActive(false);
        if (auto* beam = DrawLaserBeam::Of(k + 1)) beam->Stop();
        if (auto* t = Terrain::Of(k + 1)) kit::Show(t->terrainUI, false);
        if (auto* shout = CharacterYelling::instance.get();
            shout && k < static_cast<int>(shout->timeToTravelTexts.size()))
            kit::SetText(shout->timeToTravelTexts[static_cast<size_t>(k)].get(), Plain(k + 1));
    }
}

// The count comes from the slider itself, rounded and held to 0..3, so the argument does not
// matter; without a slider no mountain stands.
void TerrainController::AddMountains(int) {
    int n = mountainsSlider ? static_cast<int>(std::lround(mountainsSlider->value())) : 0;
    n = std::clamp(n, 0, 3);
    if (auto* tour = InstructionReflectionOfSoundData::instance.get()) tour->MountainsAdded();
    // Everything goes first and the first n come back below: at 2, isTerrain ends as true, true,
    // false. Mountains that already stood are measured again as well.
    DisableTerrainMesh();
    for (int k = 0; k < 3; ++k) {
        bool on = k < n;
        isTerrain[static_cast<size_t>(k)] = on;
        if (!on) continue;
        kit::Show(Mountain(k), true);
        if (k < static_cast<int>(mountainsChildObjects.size())) kit::Show(mountainsChildObjects[static_cast<size_t>(k)], true);
        if (auto* t = Terrain::Of(k + 1)) kit::Show(t->terrainUI, true);
        if (auto* beam = DrawLaserBeam::Of(k + 1)) beam->Measure();
    }
    kit::ReportStep(kAddMountains);
}

Terrain* Terrain::Of(int mountain) {
    switch (mountain) {
    case 1: return TerrainOne::instance.get();
    case 2: return TerrainTwo::instance.get();
    case 3: return TerrainThree::instance.get();
    default: return nullptr;
    }
}

// Depth is set from baseDistance each time, not added to the present place, so repeated calls do
// not drift: with 300 and 50, step 2 gives 400 from wherever the mountain stood.
void Terrain::ChangeMountainsDistance(int) {
    float v = mountainsDistanceSlider ? mountainsDistanceSlider->value() : 0;
    auto* land = TerrainController::instance.get();
    engine::GameObject* m = land ? land->Mountain(mountain - 1) : nullptr;
    // The floor test turns away values between steps, so 1.5 leaves the mountain where it is.
    if (m && v >= 0 && v <= 3 && v == std::floor(v)) {
        engine::Vector3 p = m->transform()->localPosition;
        m->transform()->localPosition = {p.x, p.y, baseDistance + stepDistance * v};
        // The beam measures the mountain where it now stands, so the echo's time follows it.
        if (land->Live(mountain - 1))
            if (auto* beam = DrawLaserBeam::Of(mountain)) beam->Measure();
        if (mountain == 1 && v >= 1)
            if (auto* tour = InstructionReflectionOfSoundData::instance.get()) tour->MountainOneMoved();
    }
    kit::ReportStep(kMoveMountain);
}

// The flag is read when an echo falls due, not when the shout starts, so trees added or removed in
// mid-shout still decide whether that echo is heard.
void Terrain::AddRemoveTree() {
    isTreeAdded = !isTreeAdded;
    kit::Show(treeAddC, isTreeAdded);
    if (addRemoveTreeB) kit::SetText(kit::FindTextComponent(addRemoveTreeB.get()), isTreeAdded ? "Remove Trees" : "Add Trees");
    if (mountain == 1)
        if (auto* tour = InstructionReflectionOfSoundData::instance.get()) tour->TreesToggled(isTreeAdded);
    kit::ReportStep(kAddTrees);
}

void Terrain::OnMouseEnter() {
    if (mountain == 1)
        if (auto* tour = InstructionReflectionOfSoundData::instance.get()) tour->TerrainOneHovered();
}

void Terrain::ResetTerrain() {
    // AddRemoveTree flips the flag, so setting it to true first makes the outcome certain: trees
    // hidden and flag false, whichever state they were in.
    isTreeAdded = true;
    AddRemoveTree();
    if (mountainsDistanceSlider) mountainsDistanceSlider->set_value(0);
}

// ---- the beams ----

DrawLaserBeam* DrawLaserBeam::Of(int mountain) {
    switch (mountain) {
    case 1: return DrawLaserBeam_One::instance.get();
    case 2: return DrawLaserBeam_Two::instance.get();
    case 3: return DrawLaserBeam_Three::instance.get();
    default: return nullptr;
    }
}

// Starting from counter 0 makes the beam grow again, and the plain name replaces the old distance
// until Update has the new one.
void DrawLaserBeam::Measure() {
    counter = 0;
    isDrawLaserBeam = true;
    if (laserBeamLr) laserBeamLr->gameObject()->SetActive(true);
    kit::SetText(laserDistanceText.get(), Plain(mountain));
}

void DrawLaserBeam::Stop() {
    isDrawLaserBeam = false;
    if (laserBeamLr) laserBeamLr->gameObject()->SetActive(false);
    kit::SetText(laserDistanceText.get(), Plain(mountain));
}

void DrawLaserBeam::Update() {
    auto* land = TerrainController::instance.get();
    engine::GameObject* m = land ? land->Mountain(mountain - 1) : nullptr;
    if (!isDrawLaserBeam || !laserBeamLr || !startPos || !m) return;
    engine::Vector3 from = startPos->transform()->position(), to = Foot(m);
    laserBeamLr->useWorldSpace = true;
    laserBeamLr->set_positionCount(2);
    laserBeamLr->SetPosition(0, from);
    // The beam keeps following its mountain; it reads the distance once it has reached it.
    counter = std::min(1.f, counter + 0.1f / std::max(lineDrawSpeed, 0.01f));
    laserBeamLr->SetPosition(1, from + (to - from) * counter);
    if (counter >= 1) {
        // Once full, the beam reads the distance again every frame; 100 m is labelled as 100.0 and
        // stored as 200, there and back.
        float d = land->DistanceTo(mountain - 1);
        distanceTravelledbySound = 2 * d;
        kit::SetText(laserDistanceText.get(), DistanceLabel(mountain, d));
    }
}

// ---- the shout ----

void CharacterYelling::Start() {
    if (boxCollider) boxCollider->set_enabled(false);
    kit::Show(charactorAnim, false);
    for (auto& p : soundPulses) kit::Show(p, false);
}

// Switches the character's own collider, the press used outside the top view; boxCollider is its
// counterpart there, and the two view methods below enable one and disable the other.
void CharacterYelling::SetPress(bool on) {
    if (character)
        if (auto* c = character->GetComponent<engine::Collider>()) c->set_enabled(on);
}

void CharacterYelling::FrontViewColliders() {
    SetPress(true);
    if (boxCollider) boxCollider->set_enabled(false);
}

void CharacterYelling::TopViewColliders() {
    SetPress(false);
    if (boxCollider) boxCollider->set_enabled(true);
}

// Out is 750 units to the left of the resting place; either move takes one second.
void CharacterYelling::SlideRayMessage(bool in) {
    if (echoRayShowMessg) engine::DOAnchorPos(echoRayShowMessg.get(), {in ? 0.f : -750.f, 0}, 1);
}

void CharacterYelling::OnMouseDown() { Shout(); }
void TopViewPress::OnMouseDown() {
    if (auto* c = CharacterYelling::instance.get()) c->Shout();
}
void TopViewPress::OnMouseEnter() {
    if (auto* c = CharacterYelling::instance.get()) c->OnMouseEnter();
}
void TopViewPress::OnMouseExit() {
    if (auto* c = CharacterYelling::instance.get()) c->OnMouseExit();
}

void CharacterYelling::OnMouseEnter() {
    auto* views = CameraSwitchReflectionSound::instance.get();
    bool top = views && views->isTopView;
    kit::Show(characterYellingMessg_TopV, top);
    kit::Show(characterYellingMessg_FrontV, !top);
}

void CharacterYelling::OnMouseExit() {
    kit::Show(characterYellingMessg_TopV, false);
    kit::Show(characterYellingMessg_FrontV, false);
}

// Safe to call during a running shout: it drops back to the state before any sound, then schedules
// StartSound.
void CharacterYelling::Shout() {
    isBoyYell = false;
    timerCount = 0;
    kit::SetText(timerValue.get(), StopwatchText(0));
    for (size_t k = 0; k < timeToTravelTexts.size(); ++k) kit::SetText(timeToTravelTexts[k].get(), Plain(static_cast<int>(k) + 1));
    kit::Show(charactorAnim, true);
    soundValueDecrease = 1;
    echoDue = {};
    // FixedUpdate returns early until StartSound sets isBoyYell, so pulses caught in mid-flight
    // have to be hidden here.
    for (auto& p : soundPulses) kit::Show(p, false);
    // A second press before the shout starts is one shout, not two.
    CancelInvoke("StartSound");
    Invoke("StartSound", 0.5f);
    auto* views = CameraSwitchReflectionSound::instance.get();
    bool top = views && views->isTopView;
    if (top) {
        kit::ReportStep(kShoutInTopView);
        // Shouting again in the top view restarts the ten-second wait, so the step is reported
        // once, counted from the latest press.
        CancelInvoke("ObserveContextualHelpMessage");
        Invoke("ObserveContextualHelpMessage", 10);
    }
    SlideRayMessage(!top);
    if (auto* tour = InstructionReflectionOfSoundData::instance.get()) tour->CharacterPressed();
    kit::ReportStepAtGate(kShoutFirst);
    kit::ReportStepAtGate(kShoutAtMountains);
}

void CharacterYelling::StartSound() {
    isBoyYell = true;
    echoesHeard = 0;
    stopwatchStopped = false;
    if (characterYellAudio) {
        characterYellAudio->set_volume(1);
        characterYellAudio->Play();
    }
    // Both press targets go off while the sound is young; FixedUpdate gives back the one for the
    // current view after two seconds.
    SetPress(false);
    if (boxCollider) boxCollider->set_enabled(false);
    CalculateTime();
    kit::Show(charactorAnim, false);
}

// Times are fixed once per shout: 100 m at 340 m/s gives 200 / 340 = 0.588 s. Moving a mountain
// afterwards redraws its path but leaves this time as it is until the next shout.
void CharacterYelling::CalculateTime() {
    auto* land = TerrainController::instance.get();
    for (int k = 0; k < 3; ++k) {
        // The distance the mountain stands at now, measured or not by its beam yet.
        float d = land && land->Live(k) ? land->DistanceTo(k) : 0;
        float t = ReturnSeconds(d, soundSpeed);
        timeToTravel[static_cast<size_t>(k)] = t;
        bool live = land && land->Live(k) && t > 0;
        echoDue[static_cast<size_t>(k)] = live;
        if (k < static_cast<int>(timeToTravelTexts.size()))
            kit::SetText(timeToTravelTexts[static_cast<size_t>(k)].get(), live ? TravelLabel(k + 1, t) : Plain(k + 1));
    }
}

void CharacterYelling::MovePulses() {
    auto* land = TerrainController::instance.get();
    for (int k = 0; k < 3 && k < static_cast<int>(soundPulses.size()); ++k) {
        engine::GameObject* pulse = soundPulses[static_cast<size_t>(k)].get();
        engine::GameObject* m = land ? land->Mountain(k) : nullptr;
        float t = timeToTravel[static_cast<size_t>(k)];
        if (!pulse || !m || !character || !isBoyYell || !land->Live(k) || t <= 0 || timerCount > t) {
            kit::Show(pulse, false);
            continue;
        }
        // f runs from 0 to 2 over the trip, turning at 1. With t = 2 s, the pulse is halfway out
        // at 0.5 s, at the mountain at 1 s and halfway back at 1.5 s.
        float half = t / 2, f = timerCount / half;
        auto* ground = Terrain::Of(k + 1);
        bool soaked = ground && ground->isTreeAdded;
        if (f > 1 && soaked) {  // nothing comes back from a wooded mountain
            kit::Show(pulse, false);
            continue;
        }
        engine::Vector3 from = Foot(character.get()), to = Foot(m);
        engine::Vector3 at = f <= 1 ? from + (to - from) * f : to + (from - to) * (f - 1);
        pulse->transform()->SetPosition(at);
        kit::Show(pulse, true);
    }
}

// The sound paths are kept up to date on each step even when nobody shouts; the clock, the echoes
// and the pulses run only while isBoyYell holds.
void CharacterYelling::FixedUpdate() {
    auto* land = TerrainController::instance.get();
    if (land)
        for (int k = 0; k < 3 && k < static_cast<int>(land->soundTravelPaths.size()); ++k)
            if (auto* path = land->soundTravelPaths[static_cast<size_t>(k)].get(); path && land->Live(k)) {
                path->gameObject()->SetActive(true);
                // The path runs to where the mountain stands now.
                if (character && land->Mountain(k)) {
                    path->useWorldSpace = true;
                    path->set_positionCount(2);
                    path->SetPosition(0, Foot(character.get()));
                    path->SetPosition(1, Foot(land->Mountain(k)));
                }
            }
    if (!isBoyYell) return;
    timerCount += engine::Time::fixedDeltaTime;
    if (!stopwatchStopped) kit::SetText(timerValue.get(), StopwatchText(timerCount));
    // The fade goes by physics steps: from 1 it reaches silence after about 167 of them. Echoes
    // take the same falling value but never less than 0.15, so a late one can still be heard.
    soundValueDecrease -= 0.006f;
    if (characterYellAudio) characterYellAudio->set_volume(std::max(soundValueDecrease, 0.f));
    // Each mountain's echo, once, when the stopwatch has passed its time there and back.
    for (int k = 0; k < 3; ++k) {
        if (!echoDue[static_cast<size_t>(k)] || timerCount < timeToTravel[static_cast<size_t>(k)]) continue;
        // Cleared before the trees are looked at, so a soaked echo is spent too and cannot sound
        // later if the trees come off.
        echoDue[static_cast<size_t>(k)] = false;
        auto* ground = Terrain::Of(k + 1);
        if (ground && ground->isTreeAdded) continue;  // the trees soak the sound up
        ++echoesHeard;
        if (echoAudio && characterYellAudio && characterYellAudio->clip())
            echoAudio->PlayOneShot(characterYellAudio->clip(), std::max(soundValueDecrease, 0.15f));
    }
    // The stopwatch times the echo: it stops when the last one to come back is heard (a shout with
    // no echo at all runs it on to the end of the shout).
    bool toCome = false;
    // Soaked echoes do not count as still to come: with mountains 1 and 2 standing and trees on 2,
    // the stopwatch stops at the echo from 1.
    for (int k = 0; k < 3; ++k) {
        auto* ground = Terrain::Of(k + 1);
        toCome = toCome || (echoDue[static_cast<size_t>(k)] && !(ground && ground->isTreeAdded));
    }
    // Only the display freezes, on the reading written earlier in this step; timerCount runs on
    // for the pulses and the end of the shout.
    if (echoesHeard > 0 && !toCome) stopwatchStopped = true;
    MovePulses();
    // Repeated on each step up to the end, so a change of view in that time also moves the press
    // to the right target.
    if (timerCount > 2) {
        auto* views = CameraSwitchReflectionSound::instance.get();
        bool top = views && views->isTopView;
        if (boxCollider) boxCollider->set_enabled(top);
        SetPress(!top);
    }
    if (timerCount > 10) StopYell();
}

// isBoyYell must be false before MovePulses runs, since that is what makes it hide every pulse.
void CharacterYelling::StopYell() {
    isBoyYell = false;
    timerCount = 0;
    MovePulses();
}

void CharacterYelling::ObserveContextualHelpMessage() { kit::ReportStep(kWatchRays); }

void CharacterYelling::ResetEcho() {
    // Drops a StartSound still waiting from a press just before the reset, which would otherwise
    // shout into the cleared scene.
    CancelInvoke();
    StopYell();
    if (auto* views = CameraSwitchReflectionSound::instance.get()) views->FrontView();
    if (auto* cam = MouseMovement::instance.get()) {
        cam->SetFieldOfView(60);
        cam->SetZoomSlider(60);
    }
    soundValueDecrease = 1;
    if (characterYellAudio) {
        characterYellAudio->Stop();
        characterYellAudio->set_volume(1);
    }
    if (echoAudio) echoAudio->Stop();
    kit::Show(charactorAnim, false);
    if (boxCollider) boxCollider->set_enabled(false);
    auto* land = TerrainController::instance.get();
    if (land && land->mountainsSlider) land->mountainsSlider->set_value(0);
    if (land) land->AddMountains(0);  // also when the slider already read 0
    if (auto* bench = UIManangerReflectionofSound::instance.get()) {
        // PlayPuaseScene is a toggle, so the flag is set to paused first to have it resume.
        bench->isPause = true;
        bench->PlayPuaseScene();
    }
    SlideRayMessage(false);
    kit::SetText(timerValue.get(), StopwatchText(0));
    // Comes after the count is back to 0: with no mountain live, a distance slider returning to 0
    // starts no beam.
    for (int k = 1; k <= 3; ++k)
        if (auto* t = Terrain::Of(k)) t->ResetTerrain();
    if (boxCollider) boxCollider->set_enabled(false);
}

}  // namespace ReflectionOfSound
