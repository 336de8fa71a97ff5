/*
 * Simulates a ship's sonar finding objects on the sea bed by the time their echo takes. SonarPress
 * switches the sonar; while it is on, FixedUpdate adds up a listening time for each object present
 * and, once that reaches the object's echo time, shows its mark and reading. One object index
 * serves the sea bed's objects, buttons and added flags and the ship's marks, texts and timers, so
 * these must keep the same order. Toggle adds or removes an object and clears what the ship knew
 * of it, and ResetSonar brings both sides back to an empty sea bed.
 */
#include "experiments/physics/reflection_of_sound/Sonar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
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
// Gives null for an index outside the list as well as for an empty reference, so a list shorter
// than the four objects is not read past its end.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}
// Objects whose depth can change after they are found, so that FixedUpdate keeps rewriting their
// readings.
bool Moves(int object) { return object == kShark || object == kSubmarine; }
}  // namespace

// ---- the ship ----

float ShipController::DepthOf(int object) const {
    // Only the height difference counts, not the sideways distance: a ship at y 5 over an object
    // at y -7 is 12 units, times metresPerUnit. An object above the ship, or a missing one, gives
    // 0.
    auto* bed = SeaBedObjectsController::instance.get();
    engine::GameObject* o = bed ? At(bed->objects, object) : nullptr;
    if (!o || !ship) return 0;
    return std::max(0.f, ship->transform()->position().y - o->transform()->position().y) * metresPerUnit;
}

void ShipController::ShowReading(int object) {
    float d = DepthOf(object);
    kit::SetText(At(distanceTexts, object), "Distance : " + TwoDecimals(d, "m"));
    kit::SetText(At(returnTimeTexts, object), "Echo time : " + TwoDecimals(ReturnSeconds(d, soundSpeedSea), "s"));
}

void ShipController::ClearReading(int object) {
    kit::SetText(At(distanceTexts, object), "Distance : ...");
    kit::SetText(At(returnTimeTexts, object), "Echo time : ...");
}

void ShipController::OnMouseDown() { SonarPress(); }

void ShipController::OnMouseEnter() {
    auto* views = CameraSwitchReflectionSound::instance.get();
    kit::Show(ultrSoundMessg, !isUltraSoundSend && views && views->isRightView);
}
void ShipController::OnMouseExit() { kit::Show(ultrSoundMessg, false); }

// Each call flips the sonar, and both directions report the step. Switching off keeps the
// listening times and the objects already found, so the next press carries on from there; only the
// drawn pulse starts again from the ship.
void ShipController::SonarPress() {
    isUltraSoundSend = !isUltraSoundSend;
    auto* bed = SeaBedObjectsController::instance.get();
    if (isUltraSoundSend) {
        kit::Show(ultrSoundMessg, false);
        if (bed) bed->LowerTransducer(true);
        if (sonarAudio) sonarAudio->Play();
        kit::Show(bgHighlightImage, true);
        pingAt_ = 0;
        if (auto* tour = InstructionReflectionOfSoundData::instance.get()) tour->ShipPressed();
    } else {
        if (bed) bed->LowerTransducer(false);
        if (sonarAudio) sonarAudio->Stop();
        kit::Show(pingPulse, false);
    }
    kit::ReportStep(kPressShip);
}

void ShipController::MovePing() {
    auto* bed = SeaBedObjectsController::instance.get();
    if (!pingPulse || !ship || !bed) return;
    // The pulse goes to the nearest object on the sea bed and back, and again.
    int nearest = -1;
    // At equal depths the lower index wins, since a later object must be strictly nearer to
    // replace it.
    for (int i = 0; i < 4; ++i)
        if (bed->Added(i) && (nearest < 0 || DepthOf(i) < DepthOf(nearest))) nearest = i;
    if (!isUltraSoundSend || nearest < 0) {
        kit::Show(pingPulse, false);
        return;
    }
    float round = ReturnSeconds(DepthOf(nearest), soundSpeedSea);
    // DepthOf gives 0 for a missing object, and fmod by 0 is not a number, so a round trip of 0
    // ends here before either is used.
    if (round <= 0) return;
    pingAt_ = std::fmod(pingAt_ + engine::Time::fixedDeltaTime, round);
    // Runs from 0 to 2 over the round trip: up to 1 the pulse sinks, beyond 1 it rises. With a
    // round trip of 0.4 s, 0.1 s gives 0.5, halfway down, and 0.3 s gives 1.5, halfway back up.
    float f = pingAt_ / (round / 2);
    engine::Vector3 top = ship->transform()->position();
    engine::Vector3 bottom = At(bed->objects, nearest)->transform()->position();
    top.y -= 0.6f;
    // The pulse travels straight down under the ship, even when the object lies off to one side.
    bottom.x = top.x;
    bottom.z = top.z;
    engine::Vector3 at = f <= 1 ? top + (bottom - top) * f : bottom + (top - bottom) * (f - 1);
    pingPulse->transform()->SetPosition(at);
    kit::Show(pingPulse, true);
}

void ShipController::FixedUpdate() {
    auto* bed = SeaBedObjectsController::instance.get();
    if (!isUltraSoundSend || !bed) {
        kit::Show(pingPulse, false);
        return;
    }
    const float dt = engine::Time::fixedDeltaTime;
    if (radarRotator) {
        engine::Vector3 e = radarRotator->transform()->localEulerAngles();
        radarRotator->transform()->SetLocalEulerAngles({e.x, e.y + rotationSpeed * dt, e.z});
    }
    for (int i = 0; i < 4; ++i) {
        if (!bed->Added(i)) {
            kit::Show(At(detectMarks, i), false);
            continue;
        }
        auto k = static_cast<size_t>(i);
        // Each object has its own clock, which runs only while the sonar is on and the object is
        // present. Objects added together are therefore found in order of depth, the nearest
        // first.
        listening[k] += dt;
        // Found once the ping has been there and back: twice the depth at the speed of sound in water.
        if (!detected[k] && listening[k] >= ReturnSeconds(DepthOf(i), soundSpeedSea)) {
            detected[k] = true;
            kit::Show(At(detectMarks, i), true);
            ShowReading(i);
            // What the note asks is done (an object placed, the ship's sonar on): it goes until a reset.
            if (bed->seabedObjectMessg) bed->seabedObjectMessg->gameObject()->SetActive(false);
            sinceShown[k] = 0;
            if (i == kSubmarine) {
                // Both delays count from the moment the submarine is found. Removing it does not
                // cancel them; ResetSonar does.
                Invoke("SubmarineContextualHelp", 10);
                Invoke("ObserveSonarRadarContextualHelp", 20);
            }
        } else if (detected[k] && Moves(i)) {
            sinceShown[k] += dt;
            if (sinceShown[k] >= 1) {  // a reading that moves is written once a second, to be read
                sinceShown[k] = 0;
                ShowReading(i);
            }
        }
    }
    MovePing();
}

void ShipController::SubmarineContextualHelp() {
    // Finding the submarine again queues this call again, so the flag lets the step be reported
    // once. ResetSonar leaves the flag set.
    if (contextualHelpSubmarine) return;
    contextualHelpSubmarine = true;
    kit::ReportStep(kSubmarineFound);
}

void ShipController::ObserveSonarRadarContextualHelp() { kit::ReportStep(kObserveSonar); }

void ShipController::ResetSonar() {
    CancelInvoke();
    isUltraSoundSend = false;
    if (auto* cam = MouseMovement::instance.get()) {
        cam->SetFieldOfView(60);
        cam->SetZoomSlider(60);
    }
    if (ship)
        if (auto* c = ship->GetComponent<engine::Collider>()) c->set_enabled(true);
    if (auto* views = CameraSwitchReflectionSound::instance.get()) {
        views->sonarRightDelay = 0;
        views->FrontView();
    }
    auto* bed = SeaBedObjectsController::instance.get();
    if (bed) bed->LowerTransducer(false);
    if (sonarAudio) sonarAudio->Stop();
    kit::Show(pingPulse, false);
    if (bed)
        for (int i = 0; i < 4; ++i) {
            // Marked as added first so that Toggle surely removes it: whatever the state was, the
            // object ends hidden, with its button reading "Add".
            bed->added[static_cast<size_t>(i)] = true;
            bed->Toggle(i);
        }
    if (auto* bench = UIManangerReflectionofSound::instance.get()) {
        bench->isSoundMute = true;
        bench->SoundPlayMute();
        bench->isPause = true;
        bench->PlayPuaseScene();
    }
    // Toggle has already cleared these when there is a sea bed controller; this loop does it also
    // when there is none.
    for (int i = 0; i < 4; ++i) {
        listening[static_cast<size_t>(i)] = 0;
        detected[static_cast<size_t>(i)] = false;
        kit::Show(At(detectMarks, i), false);
        ClearReading(i);
    }
    if (bed) {
        // The note to place objects comes back with the empty sea bed, but not under the tour's
        // closing card.
        auto* tour = InstructionReflectionOfSoundData::instance.get();
        if (bed->seabedObjectMessg) bed->seabedObjectMessg->gameObject()->SetActive(!(tour && tour->lastInstruction));
        bed->TimeCalculateFromulaDisable();
        // Set to open first, so the call below closes the panel whichever way it stood.
        bed->isPullDown = true;
        bed->PullUpDownSeaBedObjectPanel();
        // TimeCalculateFromulaDisable only hides the panel. With the flag left true, the next
        // press on the formula would flip it to false and show nothing.
        bed->isFormulaEnable = false;
    }
}

// ---- the sea bed ----

void SeaBedObjectsController::LowerTransducer(bool down) {
    engine::GameObject* to = down ? endUltraDPos.get() : startUltraDPos.get();
    if (ultrSoundDevice && to) engine::DOMove(ultrSoundDevice->transform(), to->transform()->position(), ultraSoundSpeed);
}

void SeaBedObjectsController::PullUpDownSeaBedObjectPanel() {
    // Here isPullDown means open. The button's caption names what the next press will do, so a
    // panel that was open now reads "Sea bed objects".
    bool wasOpen = isPullDown;
    isPullDown = !isPullDown;
    if (arrowPullButton) kit::SetText(kit::FindTextComponent(arrowPullButton.get()), wasOpen ? "Sea bed objects"
                                                                                             : "Close");
    if (seabedObjectPanelRect) {
        engine::DOAnchorPos(seabedObjectPanelRect.get(), wasOpen ? closedAt : openAt, 1);
        // On closing, the panel goes off at once, without waiting for the slide to end.
        seabedObjectPanelRect->gameObject()->SetActive(isPullDown);
    }
    if (auto* tour = InstructionReflectionOfSoundData::instance.get()) tour->ChooserToggled(!wasOpen);
    kit::ReportStep(kSeaBedPanel);
}

void SeaBedObjectsController::AddRemoveWreckBoat() { Toggle(kWreck); }
void SeaBedObjectsController::AddRemoveSubmarine() { Toggle(kSubmarine); }
void SeaBedObjectsController::AddRemoveShark() { Toggle(kShark); }
void SeaBedObjectsController::AddRemiveMountains() { Toggle(kMountains); }

void SeaBedObjectsController::Toggle(int object) {
    if (object < 0 || object >= 4) return;
    auto k = static_cast<size_t>(object);
    added[k] = !added[k];
    auto* ship = ShipController::instance.get();
    if (ship) {
        // Cleared on adding and on removing alike, so an object put back must be listened for from
        // zero before its reading returns.
        ship->detected[k] = false;
        ship->listening[k] = 0;
        ship->ClearReading(object);
        kit::Show(At(ship->detectMarks, object), false);
    }
    kit::Show(At(objects, object), added[k]);
    if (engine::GameObject* b = At(buttons, object)) kit::SetText(kit::FindTextComponent(b), added[k] ? "Remove" : "Add");
    if (added[k] && ship && ship->isUltraSoundSend)
        if (auto* tour = InstructionReflectionOfSoundData::instance.get()) tour->SeaBedObjectAdded(object);
    kit::ReportStep(kSeaBedObject);
}

void SeaBedObjectsController::TimeCalculateFromulaEnable() {
    isFormulaEnable = !isFormulaEnable;
    kit::Show(boatFPanel, isFormulaEnable);
    kit::ReportStep(kFormula);
}

void SeaBedObjectsController::TimeCalculateFromulaDisable() { kit::Show(boatFPanel, false); }

// ---- the submarine and the shark ----

void SubmarineController::Update() {
    if (!submarineObject || !submarineObject->activeInHierarchy()) return;
    // Per second of the bench's time, so the steering is the same at any frame rate and stops on pause.
    float dt = engine::Time::deltaTime;
    engine::Vector3 p = submarineObject->transform()->localPosition;
    // The limits are in the parent's coordinates. At full axis, a speed of 2 and a frame of 0.02 s
    // move it 0.04 units, and the clamp stops it at the edge.
    p.x = std::clamp(p.x + engine::Input::GetAxis("Horizontal") * submarineSpeed * dt, minX, maxX);
    p.y = std::clamp(p.y + engine::Input::GetAxis("Vertical") * submarineSpeed * dt, minY, maxY);
    submarineObject->transform()->localPosition = p;
}

void SubmarineController::OnMouseEnter() { kit::Show(submarinePlayInst, true); }
void SubmarineController::OnMouseExit() { kit::Show(submarinePlayInst, false); }

// The swim is worked out from this point each frame rather than from the last position, so no
// error builds up.
void SharkSwim::Start() { home = transform()->localPosition; }

void SharkSwim::Update() {
    phase += engine::Time::deltaTime * speed;
    // The sine carries the shark between home.x - span and home.x + span, while the height runs at
    // half the rate and repeats every two laps. The cosine's sign gives the direction of travel:
    // at a phase of about 1.57 the shark is at the far end, the cosine turns negative and it faces
    // about.
    float s = std::sin(phase);
    transform()->localPosition = {home.x + span * s, home.y + rise * std::sin(phase * 0.5f), home.z};
    // It faces the way it swims.
    transform()->SetLocalEulerAngles({0, std::cos(phase) >= 0 ? 90.f : -90.f, 0});
}

// ---- hovers ----

void SeaMouseHover::OnMouseEnter() {
    kit::Show(mouseOverPanel, true);
    if (auto* tour = InstructionReflectionOfSoundData::instance.get()) tour->SeaHovered();
}
void SeaMouseHover::OnMouseExit() { kit::Show(mouseOverPanel, false); }
void SeaMouseHover::SetHoverable(bool on) {
    if (hoverBoxCollider) hoverBoxCollider->set_enabled(on);
    // A panel open at this moment is closed here, without relying on an exit call from a collider
    // that is now off.
    if (!on) kit::Show(mouseOverPanel, false);
}

void HoverLabel::OnMouseEnter() { kit::Show(label, true); }
void HoverLabel::OnMouseExit() { kit::Show(label, false); }

}  // namespace ReflectionOfSound
