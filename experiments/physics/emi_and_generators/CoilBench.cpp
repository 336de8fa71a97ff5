/*
 * Moves a bar magnet or a coil towards the other and lets a galvanometer needle answer. A speed
 * button or a drag fixes the move's duration and the needle's hold, and Prepare stores the angle
 * to swing to; the needle itself moves only when a trigger is crossed, so preparing must come
 * before the crossing. A delayed call then returns it to rest. On arrival isObjectTowards flips,
 * which decides the way of the next move, and controls are unlocked. During the tour, arrivals
 * unlock only what the next card asks for. The classes reach one another through their instance
 * pointers.
 */
#include "experiments/physics/emi_and_generators/CoilBench.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/emi_and_generators/LabFrame.h"
#include "experiments/physics/emi_and_generators/Screen.h"
#include "experiments/physics/emi_and_generators/Tour.h"

namespace emiAndgenerators {

using engine::GameObject;
using engine::Ref;

namespace {

// Callers use the result without a null test, so call it only where InTour() is true.
InstructionDataScriptGenerator* TourScript() { return InstructionDataScriptGenerator::instance.get(); }

// What each speed sets: the needle's hold before it returns, and the delays of the guidance
// reports of a magnet move (approach: needle, cylinder; withdrawal: needle).
struct SpeedRow {
    float setBack, needleAfter, cylinderAfter, awayAfter;
};
// The row index is the speed: 0 low, 1 medium, 2 high. A low approach, for example, holds the
// needle for 4.5 and reports the needle after 2.5 and the cylinder after 6.
constexpr SpeedRow kSpeeds[3] = {{4.5f, 2.5f, 6, 3}, {1.5f, 1.5f, 3, 1.5f}, {0.5f, 1, 2, 1}};

// Clears the pointer only while it still names this object, so destroying an old one late does not
// drop its successor.
template <class T>
void Release(T* self) {
    if (T::instance.get() == self) T::instance = nullptr;
}

}  // namespace

// Gives the place in the four-entry angle tables: small magnet with fewer turns 0, small with more
// 1, large with fewer 2, large with more 3. The tables have to be filled in that order.
size_t CoilTableElement(bool largeMagnet, bool moreTurns) {
    return (largeMagnet ? 2 : 0) + (moreTurns ? 1 : 0);
}

// Reversing either the motion or the magnet flips the direction, and reversing both restores it:
// an approach with the normal magnet is clockwise, an approach with the reversed one is not, and a
// withdrawal with the reversed one is clockwise again.
bool CoilDeflectionClockwise(bool approach, bool magnetReversed) { return approach != magnetReversed; }

// ---- the moves ----

void MovementControllerMCkt::OnDestroy() { Release(this); }

void MovementControllerMCkt::LowClick() { Move(0); }
void MovementControllerMCkt::MediumSpeed() { Move(1); }
void MovementControllerMCkt::HighSpeed() { Move(2); }

// The deflection card shown here is also a marker: ObjectMovedAway looks for it to tell the tour's
// own move from a reset.
void MovementControllerMCkt::TourCardsForMove(int speed) {
    if (!InTour()) return;
    auto* t = TourScript();
    Show(speed == 0 ? t->lowSpeedCoilI : speed == 1 ? t->mediumSpeedCktI : t->highSpeedCoilI, false);
    Show(t->deflectionCoilI, true);
}

// The common start of a magnet move, called by Move for the buttons and by DraggedMagnetCrosses
// for the hand. It moves nothing itself.
void MovementControllerMCkt::MagnetMoveStarts(int speed, bool approach) {
    TourCardsForMove(speed);
    // Despite its name this is a duration: Move passes it to the tween as the travel time, and
    // SwingTime halves it for the needle.
    objectMoveSpeed = speed == 0 ? lowSpeed : speed == 1 ? mediumSpeed : highSpeed;
    if (auto* check = MagnetCktCollisionCheck::instance.get()) check->setBackSpeed = kSpeeds[speed].setBack;
    if (static_cast<size_t>(speed) < magnetSpeedB.size()) Tint(magnetSpeedB[speed], ClickColor());
    if (approach) {
        kit::ReportStep(kMagnetTowards);
        Invoke("ObserveNeedleCHelp", kSpeeds[speed].needleAfter);
        Invoke("ObserveCylinderCHelp", kSpeeds[speed].cylinderAfter);
    } else {
        kit::ReportStep(kMagnetAway);
        Invoke("ObserveNeedleAwayCHelp", kSpeeds[speed].awayAfter);
    }
    // The polarity is read when the move starts; without a CoilInduction the magnet counts as not
    // reversed.
    auto* coil = CoilInduction::instance.get();
    if (auto* data = NeedleRotationData::instance.get())
        data->Prepare(speed, CoilDeflectionClockwise(approach, coil && coil->isMagnetRot));
}

// isMagnetLock decides what travels, the coil when the magnet is held and the magnet otherwise,
// and isObjectTowards decides which way. DisableButton has to run first because it clears the
// tints and arrows that the rest of the move sets.
void MovementControllerMCkt::Move(int speed) {
    DisableButton();
    auto move = [&](const Ref<GameObject>& what, const Ref<GameObject>& to, const char* done, bool linear) {
        if (!what || !to) return;
        engine::Tween t = engine::DOMove(what->transform(), to->transform()->position(), objectMoveSpeed);
        if (linear) t.SetEase(engine::Ease::Linear);
        // The arrival method is passed as a string, so renaming ObjectMovedTowards or
        // ObjectMovedAway means changing the names given below too.
        t.OnComplete(this, done);
    };
    if (isMagnetLock) {
        TourCardsForMove(speed);
        objectMoveSpeed = speed == 0 ? lowSpeed : speed == 1 ? mediumSpeed : highSpeed;
        if (auto* check = MagnetCktCollisionCheck::instance.get())
            check->setBackSpeed = kSpeeds[speed].setBack;
        auto* coil = CoilInduction::instance.get();
        const bool reversed = coil && coil->isMagnetRot;
        // The coil coming to the magnet counts as an approach just as the magnet coming to the
        // coil does, so both kinds of move share one direction rule.
        auto prepare = [&](bool approach) {
            if (auto* data = NeedleRotationData::instance.get())
                data->Prepare(speed, CoilDeflectionClockwise(approach, reversed));
        };
        // The coil moves. At high speed only its approach reports the step.
        if (speed < 2 || !isObjectTowards) kit::ReportStep(kCoilMoves);
        if (static_cast<size_t>(speed) < cktSpeedB.size()) Tint(cktSpeedB[speed], ClickColor());
        if (isObjectTowards) {
            // The one move the bench runs with the tweening's own easing.
            move(cktObject, startPosCkt, "ObjectMovedAway", speed != 2);
            prepare(false);
        } else {
            move(cktObject, changePosCkt, "ObjectMovedTowards", true);
            prepare(true);
        }
        return;
    }
    const bool approach = !isObjectTowards;
    // Must precede the tween, which takes its duration from the objectMoveSpeed set in here.
    MagnetMoveStarts(speed, approach);
    if (approach)
        move(magnetObject, changePosMagnet, "ObjectMovedTowards", true);
    else
        move(magnetObject, startPosMagnet, "ObjectMovedAway", true);
}

// ---- the magnet by hand ----

int MovementControllerMCkt::DragSpeedClass(float metresPerSecond) {
    // The buttons carry the magnet the half metre of its track in 6, 3 and 1.5 s (about 0.08, 0.17
    // and 0.33 m/s); a hand's drag is judged about those speeds.
    if (metresPerSecond < 0.15f) return 0;
    // A speed on a limit falls in the faster class: 0.15 gives 1 and 0.4 gives 2. The middle
    // button's 0.17 m/s gives 1 as well.
    if (metresPerSecond < 0.4f) return 1;
    return 2;
}

bool MovementControllerMCkt::MagnetDragAllowed() const {
    if (isMagnetLock || dropping_ || !magnetObject || !magnetObject->activeInHierarchy() || !startPosMagnet ||
        !changePosMagnet || engine::Time::timeScale == 0)
        return false;
    // Idle: the bench's own moves lock the speed buttons while they run (in the tour all but the
    // card's).
    for (const auto& b : magnetSpeedB)
        if (b && b->activeInHierarchy())
            if (auto* button = b->GetComponent<engine::Button>(); button && button->IsInteractable())
                return true;
    // Reached when no speed button is both visible and interactable, and also when the list is
    // empty.
    return false;
}

// Reads the buttons' locks during the tour, so it has to be asked before DisableButton closes them
// all.
int MovementControllerMCkt::DragSpeed() const {
    const int measured = DragSpeedClass(dragSpeed_);
    if (!InTour()) return measured;
    // The tour's card names the speed to try: the drag goes at it.
    for (size_t i = 0; i < magnetSpeedB.size() && i < 3; ++i)
        if (auto* button = magnetSpeedB[i] ? magnetSpeedB[i]->GetComponent<engine::Button>() : nullptr;
            button && button->IsInteractable())
            return static_cast<int>(i);
    return measured;
}

void MovementControllerMCkt::Update() {
    const bool was = magnetDrag_.dragging();
    // The press, the pointer being off the interface and the idle bench matter only for taking
    // hold; a drag already running passes straight through.
    if (!was && (!engine::Input::GetMouseButtonDown(0) || engine::EventSystem::IsPointerOverGameObject() ||
                 !MagnetDragAllowed()))
        return;
    engine::Transform* t = magnetObject ? magnetObject->transform() : nullptr;
    std::optional<engine::Vector3> p = t ? magnetDrag_.Step(magnetObject.get(), {}, true) : std::nullopt;
    // No position while a drag was running means it has ended, so the magnet is left to settle.
    if (!p) {
        if (was) MagnetDropped();
        return;
    }
    // First frame of a new hold: the speed estimate and the crossing flag of the previous drag
    // must not carry over.
    if (!was) {
        dragSpeed_ = 0;
        dragMoved_ = false;
    }
    const float startX = startPosMagnet->transform()->position().x;
    const float nearX = changePosMagnet->transform()->position().x;
    engine::Vector3 at = t->position();
    // Ordering the ends with min and max keeps the clamp valid whichever side of the coil the
    // start lies on. Only x changes, so the magnet stays on its track.
    const float x = std::clamp(p->x, std::min(startX, nearX), std::max(startX, nearX));
    const float dt = engine::Time::unscaledDeltaTime;
    // Smooths the hand's speed over about a tenth of a second. With dt 0.02 the weight is 0.2, so
    // a jump from 0 to 0.5 m/s first reads 0.1; frames of 0.1 s or longer take the new value
    // whole. A zero dt is skipped, as it would divide by zero.
    if (dt > 0) dragSpeed_ += (std::fabs(x - at.x) / dt - dragSpeed_) * std::min(1.f, dt / 0.1f);
    at.x = x;
    t->SetPosition(at);
}

// Ends a drag without settling the magnet. The flags are cleared here because ResetCoil goes on to
// kill the tween whose completion would have cleared them.
void MovementControllerMCkt::EndMagnetDrag() {
    magnetDrag_.Stop();
    dropping_ = dragMoved_ = false;
}

void MovementControllerMCkt::DraggedMagnetCrosses(bool approach) {
    // Taken before the buttons are locked, since in the tour the one still open names the speed.
    const int speed = DragSpeed();
    // Only the first crossing of a drag locks the controls. Going back out in the same drag still
    // prepares a withdrawal.
    if (!dragMoved_) DisableButton();
    dragMoved_ = true;
    MagnetMoveStarts(speed, approach);
}

void MovementControllerMCkt::MagnetDropped() {
    engine::Transform* t = magnetObject->transform();
    const engine::Vector3 start = startPosMagnet->transform()->position();
    const engine::Vector3 near = changePosMagnet->transform()->position();
    // Let go, it settles at the nearer end of its track. It was a move when it crossed the coil's
    // mouth or settles at the other end (its crossing may reach the physics only as it settles, so
    // the drag lasts until then); otherwise it goes back to where it was taken.
    const bool towards = std::fabs(t->position().x - near.x) < std::fabs(t->position().x - start.x);
    // Taken at the start and dropped beyond the middle, towards is true while isObjectTowards is
    // still false, so it counts as a move even before any crossing was seen.
    const bool moved = dragMoved_ || towards != isObjectTowards;
    dropping_ = true;
    engine::Tween glide = engine::DOMove(t, towards ? near : start, 0.2f);
    // The callback runs after the glide, by which time the controller may be gone; the Ref is
    // looked up again there instead of keeping a raw this.
    engine::Ref<MovementControllerMCkt> self(this);
    glide.OnComplete([self, towards, moved] {
        MovementControllerMCkt* m = self.get();
        if (!m) return;
        m->dropping_ = false;
        m->dragMoved_ = false;
        // Put back where it was taken, the magnet has arrived nowhere new, so the locks and tour
        // cards stay as they are.
        if (!moved) return;
        if (towards)
            m->ObjectMovedTowards();
        else
            m->ObjectMovedAway();
    });
}

void MovementControllerMCkt::SpeedButtons(bool interactable) {
    for (auto* list : {&cktSpeedB, &magnetSpeedB})
        for (auto& b : *list) Lock(b, interactable);
}

// Closes the bench for the length of a move. The arrival methods open it again, in the tour one
// control at a time.
void MovementControllerMCkt::DisableButton() {
    Lock(magnetLockButton, false);
    Lock(cktLockButton, false);
    if (auto* c = CoilInduction::instance.get()) {
        Lock(c->increaseTurnB, false);
        Lock(c->increaseMSizeB, false);
        Lock(c->magnetRotB, false);
    }
    for (auto* list : {&cktSpeedB, &magnetSpeedB})
        for (auto& b : *list) {
            Tint(b, UnClickColor());
            Lock(b, false);
        }
    // Prepare only switches arrows on, so those of the previous move are hidden here.
    if (auto* d = NeedleRotationData::instance.get())
        for (auto* a : {&d->arrowSmallClockWise, &d->arrowSmallAntiClockWise, &d->arrowLargeClockWise,
                        &d->arrowLargeAntiClockWise, &d->southNorthAntiClocwise, &d->southNorthClockwise})
            Show(*a, false);
}

void MovementControllerMCkt::ObjectMovedTowards() {
    isObjectTowards = true;
    // Outside the tour only the speed buttons return at this end. The movement lock, turns, size
    // and reversal controls wait for ObjectMovedAway, so the setup stays fixed until the
    // withdrawal is over.
    if (!InTour()) {
        SpeedButtons(true);
        return;
    }
    auto* t = TourScript();
    Show(t->deflectionCoilI, false);
    if (isMagnetLock) {
        // The coil came to the held magnet: the card asking for the fast magnet would stand beside
        // the card for the rod bench, naming a button the held magnet does not show.
        if (auto* sel = InductionAndGeneratorSelection::instance.get()) Lock(sel->wireB, true);
        Show(t->clickWireI, true);
        return;
    }
    // The magnet is now at the coil, and the fast button is the one control opened for its way
    // back.
    if (magnetSpeedB.size() > 2) Lock(magnetSpeedB[2], true);
    Show(t->highSpeedCoilI, true);
}

void MovementControllerMCkt::ObjectMovedAway() {
    isObjectTowards = false;
    if (InTour()) {
        // The tour's step is the arrival it waits for; a reset putting the objects back is not it.
        auto* t = TourScript();
        if (!InstructionDataScriptGenerator::Showing(t->deflectionCoilI)) return;
        Lock(cktLockButton, true);
        Show(t->cktCoilUnlockI, true);
        Show(t->deflectionCoilI, false);
        return;
    }
    Lock(magnetLockButton, true);
    Lock(cktLockButton, true);
    if (auto* c = CoilInduction::instance.get()) {
        Lock(c->increaseTurnB, true);
        Lock(c->increaseMSizeB, true);
        Lock(c->magnetRotB, true);
    }
    SpeedButtons(true);
}

// One flag serves both objects: true holds the magnet and frees the coil, false the reverse. The
// icons and sliders are set from it in opposite pairs, so the two are never shown held together.
void MovementControllerMCkt::MovementLock() {
    isMagnetLock = !isMagnetLock;
    auto face = [](const Ref<GameObject>& icon, bool locked) {
        if (!icon) return;
        if (auto* l = icon->transform()->Find("Locked")) l->gameObject()->SetActive(locked);
        if (auto* u = icon->transform()->Find("Unlocked")) u->gameObject()->SetActive(!locked);
    };
    face(magnetLock, isMagnetLock);
    face(cktLock, !isMagnetLock);
    Show(sliderCkt, isMagnetLock);
    Show(sliderMagnet, !isMagnetLock);
    Caption(cktText, isMagnetLock ? "Movement Unlock" : "Movement Lock");
    Caption(magnetText, isMagnetLock ? "Movement Lock" : "Movement Unlock");
    // Only the change to a held magnet advances the tour.
    if (isMagnetLock && InTour()) {
        auto* t = TourScript();
        Lock(cktLockButton, false);
        Show(t->cktCoilUnlockI, false);
        Show(t->rotateMagnetI, true);
        if (auto* c = CoilInduction::instance.get()) Lock(c->magnetRotB, true);
    }
    kit::ReportStep(kMovementLock);
}

void MovementControllerMCkt::ObserveNeedleCHelp() {
    // This runs some time after the move began, so the guidance may have gone on meanwhile; a late
    // call is dropped here.
    if (!kit::AtStep(kNeedleTowards)) return;
    auto* cyl = SolenoidCoil::instance.get();
    kit::ReportStep(cyl && cyl->isCylinderInsert ? kNeedleTowards : kNeedleCylinder);
}

void MovementControllerMCkt::ObserveCylinderCHelp() { kit::ReportStepAtGate(kNeedleCylinder); }
void MovementControllerMCkt::ObserveNeedleAwayCHelp() { kit::ReportStepAtGate(kNeedleAway); }
void MovementControllerMCkt::MagnetSliderValueChange(int v) { magnetSliderValue = static_cast<float>(v); }
void MovementControllerMCkt::CktSliderValueChange(int v) { cktSliderValue = static_cast<float>(v); }

// ---- the needle ----

void MagnetCktCollisionCheck::OnDestroy() { Release(this); }

namespace {
// A dragged magnet starts its move where it crosses the coil's mouth, at the drag's speed.
void DraggedCrossing(bool approach) {
    auto* m = MovementControllerMCkt::instance.get();
    // A button's move was already prepared in Move; only a dragged magnet has to be started at the
    // crossing.
    if (m && m->magnetDragged()) m->DraggedMagnetCrosses(approach);
}
}  // namespace

void MagnetCktCollisionCheck::OnTriggerEnter(engine::Collider* other) {
    if (!other || other->gameObject()->name != "TowardsCollisionCheck") return;
    // Comes before Deflect, which reads the angle, hold and duration that this sets for a dragged
    // magnet.
    DraggedCrossing(true);
    Deflect();
}

void MagnetCktCollisionCheck::OnTriggerExit(engine::Collider* other) {
    // The trailing space belongs to the object's name; without it the comparison would fail and a
    // withdrawal would not deflect the needle.
    if (!other || other->gameObject()->name != "AwayCollisionCheck ") return;
    DraggedCrossing(false);
    Deflect();
}

namespace {
// Which arrow fits the direction and the turns was settled by Prepare; these objects are switched
// for the deflection and its return.
void ShowCoilArrows(bool on) {
    auto* d = NeedleRotationData::instance.get();
    if (!d) return;
    Show(d->arrowSmallP, on);
    Show(d->arrowLargeP, on);
    Show(d->southNorthP, on);
}
float SwingTime() {
    auto* m = MovementControllerMCkt::instance.get();
    // Half the travel time: a move of 3 s swings the needle in 1.5. Without a controller the
    // fallback gives 5.
    return (m ? m->objectMoveSpeed : 10) * 0.5f;
}
}  // namespace

void MagnetCktCollisionCheck::Deflect() {
    if (galvenometerNeedle)
        engine::DOLocalRotate(galvenometerNeedle->transform(), needleRotVector, SwingTime());
    // setBackSpeed is a delay, not a rate: 4.5, 1.5 or 0.5 by speed. It counts from the start of
    // the swing.
    Invoke("SetBackNeedleRot", setBackSpeed);
    ShowCoilArrows(true);
    // Only the drawing of the cylinder is switched off and later on again; whether it is inserted
    // stays with SolenoidCoil.
    if (auto* cyl = SolenoidCoil::instance.get()) RendererOn(cyl->cylinderS, false);
}

void MagnetCktCollisionCheck::SetBackNeedleRot() {
    // 90 is the rest angle. It overwrites the prepared one, so each move has to call Prepare
    // afresh.
    needleRotVector.z = 90;
    if (galvenometerNeedle)
        engine::DOLocalRotate(galvenometerNeedle->transform(), needleRotVector, SwingTime());
    ShowCoilArrows(false);
    if (auto* cyl = SolenoidCoil::instance.get()) RendererOn(cyl->cylinderS, true);
}

void NeedleRotationData::OnDestroy() { Release(this); }

void NeedleRotationData::ClockWiseRotationLow() { Prepare(0, true); }
void NeedleRotationData::AntiCLockWiseRotationLow() { Prepare(0, false); }
void NeedleRotationData::ClockWiseRotationMedium() { Prepare(1, true); }
void NeedleRotationData::AntiCLockWiseRotationMedium() { Prepare(1, false); }
void NeedleRotationData::ClockWiseRotationHigh() { Prepare(2, true); }
void NeedleRotationData::AntiCLockWiseRotationHigh() { Prepare(2, false); }

// Chooses the angle and the arrows for a coming deflection without moving the needle.
void NeedleRotationData::Prepare(int speed, bool clockwise) {
    static const char* const kNames[3][2] = {
        {"needleAntiClockRotValues_Low", "needleClockRotValues_Low"},
        {"needleAntiClockRotValues_Medium", "needleClockRotValues_Medium"},
        {"needleAntiClockRotValues_High", "needleClockRotValues_High"}};
    // Indexed by speed and then by clockwise, where false is 0; kNames must keep the same layout.
    // Medium, clockwise, with the large magnet and fewer turns, takes element 2 of
    // needleClockRotValues_Medium.
    const std::vector<float>* tables[3][2] = {
        {&needleAntiClockRotValues_Low, &needleClockRotValues_Low},
        {&needleAntiClockRotValues_Medium, &needleClockRotValues_Medium},
        {&needleAntiClockRotValues_High, &needleClockRotValues_High}};
    // Rejects a speed outside the tables before it is used as an index.
    if (speed < 0 || speed > 2) return;
    Show(clockwise ? southNorthClockwise : southNorthAntiClocwise, true);
    auto* coil = CoilInduction::instance.get();
    const bool large = coil && coil->isLargeBar, more = coil && coil->isMoreTurns;
    if (auto* check = MagnetCktCollisionCheck::instance.get())
        check->needleRotVector.z = Element(*tables[speed][clockwise], CoilTableElement(large, more),
                                           kNames[speed][clockwise], check->needleRotVector.z);
    // The turns alone choose between the large and small arrows; the magnet's size affects only
    // the angle.
    if (more)
        Show(clockwise ? arrowLargeClockWise : arrowLargeAntiClockWise, true);
    else
        Show(clockwise ? arrowSmallClockWise : arrowSmallAntiClockWise, true);
}

// ---- the options ----

void CoilInduction::OnDestroy() { Release(this); }

void CoilInduction::TurnsNumber() {
    isMoreTurns = !isMoreTurns;
    Show(lessTurns, !isMoreTurns);
    Show(moreTurns, isMoreTurns);
    Caption(turnsBText, isMoreTurns ? "Decrease Turns" : "Increase Turns");
    // Only adding turns advances the tour; going back to fewer leaves the cards alone.
    if (isMoreTurns && InTour()) {
        auto* t = TourScript();
        Show(t->increaseTurnsI, false);
        Lock(increaseTurnB, false);
        Show(t->hideFluxI, true);
        if (auto* ui = UIManagerGenerator::instance.get()) Lock(ui->fluxShowHideB, true);
    }
    kit::ReportStep(kTurns);
}

void CoilInduction::BarMagnetSize() {
    isLargeBar = !isLargeBar;
    if (auto* ui = UIManagerGenerator::instance.get()) {
        ui->isFluxHide = true;
        ui->FluxHideShow();
    }
    Show(smallBarM, !isLargeBar);
    Show(largeBarM, isLargeBar);
    Show(smallFluxLines, !isLargeBar);
    Show(largeFluxLines, isLargeBar);
    Caption(barSizeBText, isLargeBar ? "Decrease Magnet Size" : "Increase Magnet Size");
    // In the tour the options open in a chain: reversal opens size, size opens turns, and turns
    // open the flux button. Each locks itself once used.
    if (isLargeBar && InTour()) {
        auto* t = TourScript();
        Show(t->increaseMagnetCoilI, false);
        Lock(increaseMSizeB, false);
        Show(t->increaseTurnsI, true);
        Lock(increaseTurnB, true);
    }
    kit::ReportStep(kMagnetSize);
}

void CoilInduction::MagnetRotation() {
    isMagnetRot = !isMagnetRot;
    // The turn takes a second, but the flag has already flipped, so a move started meanwhile uses
    // the new polarity.
    if (magnetsParent)
        engine::DORotate(magnetsParent->transform(), isMagnetRot ? _magnetChangeRot : _magnetsOriginalRot, 1);
    if (isMagnetRot && InTour()) {
        auto* t = TourScript();
        Show(t->rotateMagnetI, false);
        Lock(magnetRotB, false);
        Show(t->increaseMagnetCoilI, true);
        Lock(increaseMSizeB, true);
    }
    kit::ReportStep(kTurnMagnet);
}

// Resets through the ordinary toggles: each flag is first set to the opposite of the state wanted,
// so the call lands on fewer turns, the small magnet and normal polarity, and skips the tour
// branches that run only when a flag turns true.
void CoilInduction::ResetCoil() {
    isMoreTurns = true;
    TurnsNumber();
    isLargeBar = true;
    BarMagnetSize();
    isMagnetRot = true;
    MagnetRotation();
    auto* m = MovementControllerMCkt::instance.get();
    if (m) {
        // The drag is ended before the positions are restored, or it would go on moving the magnet
        // from the pointer.
        m->EndMagnetDrag();
        // Toggles to false, leaving the magnet free and the coil held.
        m->isMagnetLock = true;
        m->MovementLock();
        m->isObjectTowards = false;
        // The tweens have to be stopped before the positions are set, since a running one would
        // carry the object off again.
        for (auto* o : {&m->magnetObject, &m->cktObject})
            if (*o) engine::DOTween::Kill((*o)->transform());
        if (m->magnetObject && m->startPosMagnet)
            m->magnetObject->transform()->SetPosition(m->startPosMagnet->transform()->position());
        if (m->cktObject && m->startPosCkt)
            m->cktObject->transform()->SetPosition(m->startPosCkt->transform()->position());
        // Used for its unlocking: outside the tour it reopens the controls a broken-off move had
        // left locked.
        m->ObjectMovedAway();
    }
    if (auto* cyl = SolenoidCoil::instance.get()) {
        // Toggles to removed, and InsertCylinderS then returns before its tour cards and report.
        cyl->isCylinderInsert = true;
        cyl->InsertCylinderS();
    }
    if (auto* d = NeedleRotationData::instance.get()) {
        Show(d->arrowLargeP, false);
        Show(d->arrowSmallP, false);
    }
}

void SolenoidCoil::OnDestroy() { Release(this); }

void SolenoidCoil::InsertCylinderS() {
    isCylinderInsert = !isCylinderInsert;
    if (insertCylM)
        if (auto* caption = kit::FindTextComponent(insertCylM.get()))
            kit::SetText(caption, isCylinderInsert ? "Remove Cylinder" : "Insert Cylinder");
    Show(cylinderS, isCylinderInsert);
    // Removing the cylinder neither advances the tour nor reports a step.
    if (!isCylinderInsert) return;
    if (InTour()) {
        auto* t = TourScript();
        Show(t->insertClyI, false);
        Lock(insertCylM, false);
        Show(t->lowSpeedCoilI, true);
        // Opens the low speed alone. DragSpeed finds that same button, so a magnet dragged at this
        // card also goes at low speed.
        if (auto* m = MovementControllerMCkt::instance.get(); m && !m->magnetSpeedB.empty())
            Lock(m->magnetSpeedB[0], true);
    }
    kit::ReportStep(kInsertCylinder);
}

}  // namespace emiAndgenerators
