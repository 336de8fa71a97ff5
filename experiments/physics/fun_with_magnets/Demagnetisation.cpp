/*
 * Plays three ways of demagnetising a magnet: heating, hammering and alternating current. Each is
 * a chain of clicks and coroutines: a click switches off the clicked object's collider and starts
 * a timed move, and the end of that move sets the flags and collider that allow the next click.
 * Beating is shared by magnet, switch and hammer, which hand control to one another in that order
 * and back to the magnet. DemagnetisationManager switches between the panels, and hiding a panel
 * stops its coroutines and restores its start poses, so no pending step leaks into the next visit.
 */
#include "experiments/physics/fun_with_magnets/Demagnetisation.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/fun_with_magnets/Magnetisation.h"

namespace funWithMagnets {

using engine::Vector3;
using engine::WaitForSeconds;

// Shows a lamp's state by colour, green for on and red for off. A missing renderer or material is
// skipped.
void PaintOnOff(engine::Renderer* renderer, bool on) {
    if (!renderer) return;
    if (auto m = renderer->material())
        m->set_color(on ? engine::Color{0.15f, 0.8f, 0.25f, 1} : engine::Color{0.85f, 0.15f, 0.1f, 1});
}

namespace {
UIManager* Frame() { return UIManager::instance.get(); }

void ShowNextButtons(bool on) {
    if (UIManager* ui = Frame()) ui->ToggleNextInstructionButtons(on);
}

// The magnet goes to a spot (its world place) over `seconds`.
void GoTo(engine::Transform* t, const engine::Ref<engine::GameObject>& spot, float seconds) {
    // The spot's position is read once, at the call, so the magnet does not follow a spot that
    // moves later. Without a spot there is no move, but the callers' waits still run.
    if (spot) engine::DOMove(t, spot->transform()->position(), seconds);
}
}  // namespace

// ---- HeatingMagnetController ----

void HeatingMagnetController::Start() {
    // Records the pins, the magnet, the pins' parent and the rubbing magnet, since the stages move
    // or reparent all of them. Anything new that a stage moves has to be added here to be
    // restored.
    std::vector<engine::Ref<engine::GameObject>> all = pins;
    all.emplace_back(gameObject());
    all.push_back(pinsParent);
    all.push_back(rubbingMagnet);
    start_.Take(all);
}

void HeatingMagnetController::OnMouseDown() {
    OnClickOnMagnet();
    AdvanceCards();
}

// Picks the next stage from the flag that the previous stage left behind; with no flag set, it is
// the first dip into the pins. The flag is used up here, so a click cannot replay a stage. The
// collider then stays off until the stage is over.
void HeatingMagnetController::OnClickOnMagnet() {
    int stage = 0;
    const Lab::Step* step = &kHeatPickPins;
    // This flag is not cleared here, unlike the others: Update needs it while the clock runs, and
    // FallPins clears it when the pins are down.
    if (isPinAttracted) {
        stage = 1;
        step = &kHeatToCandle;
        if (Guided()) ShowNextButtons(false);
    } else if (isMagnetPlaced) {
        stage = 2;
        step = &kHeatToWater;
        isMagnetPlaced = false;
    } else if (isMagnetInWater) {
        stage = 3;
        step = &kHeatWaterToPins;
        isMagnetInWater = false;
    } else if (isRubMagnet) {
        stage = 4;
        step = &kHeatRub;
        isRubMagnet = false;
    } else if (isMagnetRubbed) {
        stage = 5;
        step = &kHeatRubbedToPins;
        isMagnetRubbed = false;
        kit::Show(inference, true);
    }
    TurnOffCollider();
    kit::Show(tongs, true);
    StartCoroutine(Go(stage));
    kit::ReportStep(*step);
}

// The magnet's moves, stage by stage, each ending in the call that lets the next one start.
engine::Routine HeatingMagnetController::Go(int stage) {
    engine::Transform* t = transform();
    switch (stage) {
        case 0:  // down onto the pins, which cling, and up again
            GoTo(t, pinsSpot, 1.2f);
            // The waits in these stages run 0.1 s longer than the moves, so the magnet has arrived
            // before the follow-up call.
            co_await WaitForSeconds(1.3f);
            AttractPins();
            break;
        case 1:  // over the candle: the clock starts
            GoTo(t, candleSpot, 1.5f);
            co_await WaitForSeconds(1.6f);
            RunTimer();
            break;
        case 2:  // into the water to cool
            GoTo(t, waterSpot, 1.5f);
            co_await WaitForSeconds(1.6f);
            TurnOnWaterToPinPopUp();
            break;
        case 3:  // out of the water, over the pins: none clings
            GoTo(t, fallenSpot ? fallenSpot : pinsSpot, 1.5f);
            co_await WaitForSeconds(1.6f);
            RubMagnet();
            break;
        case 4:  // rubbed along by another magnet, three strokes
            GoTo(t, rubSpot, 1.0f);
            co_await WaitForSeconds(1.1f);
            if (rubbingMagnet) {
                engine::Transform* r = rubbingMagnet->transform();
                // Each stroke slides 0.18 along local x in 0.6 s and then jumps back to this saved
                // point, so the strokes do not add up. Three of them take 2.1 s.
                const Vector3 from = r->localPosition;
                for (int i = 0; i < 3; ++i) {
                    engine::DOLocalMove(r, from + Vector3(0.18f, 0, 0), 0.6f);
                    co_await WaitForSeconds(0.6f);
                    r->localPosition = from;
                    co_await WaitForSeconds(0.1f);
                }
            }
            AfterMagnetRubbed();
            break;
        case 5:  // the rubbed magnet over the pins: four of them jump to it
            GoTo(t, fallenSpot ? fallenSpot : pinsSpot, 1.2f);
            co_await WaitForSeconds(1.3f);
            AttractRubbedMagnetPins();
            break;
        default: break;
    }
}

// Hangs the pins' parent on the magnet, so the pins travel with it to the candle. The flag is set
// at once, but the collider comes back after 3 s, which gives the pins time to settle before the
// next click.
void HeatingMagnetController::AttractPins() {
    Fly(pins, pinsPos, 1);
    if (pinsParent) pinsParent->transform()->SetParent(transform(), true);
    Invoke("TurnOnCollider", 3);
    isPinAttracted = true;
}

// Sets the flag that lets Update advance the clock, then restarts the clock from the beginning of
// its run.
void HeatingMagnetController::RunTimer() {
    if (Timer* timer = Timer::instance.get()) {
        timer->runTimer = true;
        timer->ResetAndRunTimer();
    }
}

void HeatingMagnetController::TurnOnWaterToPinPopUp() { Invoke("WaterToPinPopUp", 2); }

// Runs 2 s after the magnet reaches the water. Setting the flag before the collider means a click
// finds the right stage.
void HeatingMagnetController::WaterToPinPopUp() {
    isMagnetInWater = true;
    TurnOnCollider();
}

void HeatingMagnetController::RubMagnet() {
    isRubMagnet = true;
    TurnOnCollider();
}

void HeatingMagnetController::AfterMagnetRubbed() {
    isMagnetRubbed = true;
    TurnOnCollider();
}

// The pins are put back under their own parent before the flight, and the reset pop-up follows
// after 5 s. The collider stays off, so the run ends here until a reset.
void HeatingMagnetController::AttractRubbedMagnetPins() {
    SetPinOriginalParent();
    Fly(pins, newPinPos, 5, 0, 1, 4);
    Invoke("ResetPopUp", 5);
}

void HeatingMagnetController::SetPinOriginalParent() {
    if (!pinsParent) return;
    for (auto& p : pins)
        if (p) p->transform()->SetParent(pinsParent->transform(), true);
}

void HeatingMagnetController::TurnOnCollider() { SetCollider(gameObject(), true); }
void HeatingMagnetController::TurnOffCollider() { SetCollider(gameObject(), false); }

// The clock runs while the magnet is over the flame; at fifteen minutes the pins start to drop, once.
void HeatingMagnetController::Update() {
    Timer* timer = Timer::instance.get();
    if (!timer || !timer->runTimer || !isPinAttracted) return;
    timer->StartTimer();
    // The falling flag is set before the coroutine starts and stays set until the reset. Without
    // it, every frame past the fifteenth minute would start another FallPins.
    if (timer->minutes >= 15 && !falling) {
        falling = true;
        StartCoroutine(FallPins());
    }
}

// Drops the pins in two calls ten seconds apart, then brings the magnet back and opens the cooling
// stage. From the first drop to the next possible click takes 21.6 s.
engine::Routine HeatingMagnetController::FallPins() {
    Fly(pins, fallenPos, 20, 1, 2);
    co_await WaitForSeconds(10);
    Fly(pins, fallenPos, 20, 0, 2);
    // Takes the pins' parent off the magnet, so that the magnet's move at the end of this
    // coroutine leaves the pins on the table.
    if (pinsParent && pinOrgParent) pinsParent->transform()->SetParent(pinOrgParent->transform(), true);
    co_await WaitForSeconds(10);
    // Has to be cleared before the collider returns, because a click tests this flag first and
    // would send the magnet to the candle again.
    isPinAttracted = false;
    if (Timer* timer = Timer::instance.get()) timer->runTimer = false;
    if (Guided()) ShowNextButtons(true);
    // back over the pins, which stay where they fell
    GoTo(transform(), fallenSpot ? fallenSpot : pinsSpot, 1.5f);
    co_await WaitForSeconds(1.6f);
    isMagnetPlaced = true;
    TurnOnCollider();
}

void HeatingMagnetController::ResetPopUp() { RaisePopUp(resetPopUp.get()); }

// Stops the coroutines before restoring the poses, so a suspended stage cannot move the magnet
// afterwards.
void HeatingMagnetController::ResetHeatingMagnetController() {
    kit::Show(tongs, false);
    kit::Show(resetPopUp, false);
    isPinAttracted = isMagnetPlaced = isMagnetInWater = isRubMagnet = isMagnetRubbed = false;
    falling = false;
    StopAllCoroutines();
    start_.Restore();
    if (Timer* timer = Timer::instance.get()) timer->ShowStopped();
    kit::Show(inference, false);
    TurnOnCollider();
    // Queued calls have to go as well: a late WaterToPinPopUp, for instance, would set
    // isMagnetInWater, and the next click would start in the middle of the sequence.
    CancelInvoke();
}

// ---- HammerController ----

void HammerController::Start() { startPos = transform()->localPosition; }

// Counts the first blow before it lands and starts the beat unless it is already running, so there
// is never a second loop driving the hammer.
void HammerController::HammerDown() {
    ++hitCount;
    if (!running_) {
        running_ = true;
        StartCoroutine(Beat());
    }
}

void HammerController::HammerUp() {}

// Thirty strokes: down onto the magnet, up to the stop; each stroke down counts one blow.
engine::Routine HammerController::Beat() {
    engine::Transform* t = transform();
    // Time for half a blow: a stroke of 0.12 at a speed of 0.6 gives 0.2 s down and 0.2 s up. A
    // speed of zero or less falls back to 0.6, which avoids a division by zero.
    const float half = stroke / (moveSpeed > 0 ? moveSpeed : 0.6f);
    while (running_) {
        engine::DOLocalMove(t, startPos - Vector3(0, stroke, 0), half);
        co_await WaitForSeconds(half);
        HammerUp();
        MovePinsAndDecreaseMagnet();
        // The last blow clears running_ and puts the hammer back itself; going on would start one
        // more upward move and count a blow too many.
        if (!running_) break;
        engine::DOLocalMove(t, startPos, half);
        co_await WaitForSeconds(half);
        ++hitCount;
    }
}

// Called at the bottom of each stroke, it acts on two counts: at blow 15 the pins with odd indices
// start to fall, and at blow 30 those with even indices do, and the beating ends.
void HammerController::MovePinsAndDecreaseMagnet() {
    auto* magnet = beatenMagnet ? beatenMagnet->GetComponent<BeatingMagnetController>() : nullptr;
    auto* m = machine ? machine->GetComponent<MachineController>() : nullptr;
    if (!magnet || !m) return;
    // Each pin turns as it drops, to lie on the table as its place lies: moved alone, it kept the
    // upright pose it hung in and stood on its point.
    auto drop = [&](size_t i) {
        // Skips a pin that is missing or has no place to fall to, so the two lists may differ in
        // length.
        if (!magnet->pins[i] || i >= m->fallenPinPos.size() || !m->fallenPinPos[i]) return;
        engine::Transform* pin = magnet->pins[i]->transform();
        const engine::Transform* place = m->fallenPinPos[i]->transform();
        engine::DOMove(pin, place->position(), 20);
        engine::DORotateQuaternion(pin, place->rotation(), 20);
    };
    // Equality makes this batch start once, as the count passes 15 a single time. It takes indices
    // 1, 3, 5, 7 and 9; the final batch takes 0, 2, 4, 6 and 8.
    if (hitCount == 15) {
        for (size_t i = 1; i < magnet->pins.size() && i <= 9; i += 2) drop(i);
    } else if (hitCount >= 30) {
        for (size_t i = 0; i < magnet->pins.size() && i <= 8; i += 2) drop(i);
        running_ = false;
        PaintOnOff(m->lamp.get(), false);
        engine::DOKill(transform());
        transform()->localPosition = startPos;
        // This flag makes the magnet's next click the return to the pins instead of a new start.
        isMagnetBeaten = true;
        if (Guided()) kit::Show(magnet->magnetPopUP, false);
        // The pins hang under places on the magnet; they are moved to their own parent before the
        // magnet can be clicked, or they would travel back with it.
        magnet->ChangePinsParent();
        magnet->TurnOnOffBoxCollider(true);
    }
}

void HammerController::ChangeMagnetScaleAndPosition() {
    if (!beatenMagnet) return;
    engine::Transform* t = beatenMagnet->transform();
    t->localScale.y -= 0.015f;
    t->localPosition.y += 0.04f;
}

// Clears the blow count along with the motion: a count left between 1 and 29 would make the magnet
// ignore its first click.
void HammerController::ResetHammerController() {
    StopAllCoroutines();
    running_ = false;
    hitCount = 0;
    isMagnetBeaten = false;
    engine::DOKill(transform());
    transform()->localPosition = startPos;
}

// ---- BeatingMagnetController ----

void BeatingMagnetController::Start() {
    std::vector<engine::Ref<engine::GameObject>> all = pins;
    all.emplace_back(gameObject());
    start_.Take(all);
}

void BeatingMagnetController::OnMouseDown() {
    OnClickBarMagnet();
    AdvanceCards();
}

// Selects the action from shared state, and the order of the tests matters. Hanging pins send the
// magnet to the machine, a finished beating sends it back to the pins, and a beating in progress
// changes nothing. Only when none of these holds does the run begin with picking up pins.
void BeatingMagnetController::OnClickBarMagnet() {
    HammerController* h = hammer.get();
    if (isPinAttracted) {
        TurnOnOffBoxCollider(false);
        StartCoroutine(Go(1));
        kit::ReportStep(kBeatToMachine);
    } else if (h && h->isMagnetBeaten) {
        TurnOnOffBoxCollider(false);
        StartCoroutine(Go(2));
        kit::Show(magnetPopUP, false);
        kit::Show(inference, true);
        kit::ReportStep(kBeatenToPins);
    } else if (h && h->hitCount >= 1 && h->hitCount <= 29) {
        TurnOnOffBoxCollider(true);
    } else {
        TurnOnOffBoxCollider(false);
        StartCoroutine(Go(0));
        engine::Debug::Log("else");
        kit::ReportStep(kBeatPickPins);
    }
}

engine::Routine BeatingMagnetController::Go(int stage) {
    engine::Transform* t = transform();
    // Taken before any move starts, so that stage 0 can bring the magnet back up to where it was
    // clicked.
    const Vector3 home = t->position();
    if (stage == 0) {  // into the pins, which cling, and back up
        GoTo(t, pinsSpot, 1.2f);
        co_await WaitForSeconds(1.3f);
        AttractPins();
        // The pins need 1.5 s to reach the magnet, but it rises after 0.5 s; they still arrive
        // because they move in the frame of their places on it.
        co_await WaitForSeconds(0.5f);
        engine::DOMove(t, home, 1.2f);
    } else if (stage == 1) {  // carried with its pins onto the machine's anvil
        GoTo(t, machineSpot, 2);
        co_await WaitForSeconds(2.1f);
        TurnMachineOnPopUp();
    } else {  // the beaten magnet back to the pins: it lifts none
        GoTo(t, pinsSpot, 2);
        co_await WaitForSeconds(2.1f);
        Invoke("ResetPopUp", 2);
    }
}

void BeatingMagnetController::AttractPins() {
    // Stops at the shorter list and skips incomplete pairs, so a pin without a place stays where
    // it is.
    for (size_t i = 0; i < pins.size() && i < pinsPos.size(); ++i) {
        if (!pins[i] || !pinsPos[i]) continue;
        engine::Transform* p = pins[i]->transform();
        p->SetRotation(pinsPos[i]->transform()->rotation());
        // The jump ends at its place on the magnet, wherever the magnet has gone by then: aimed at
        // the place in the world, the pins hung in the air where the magnet had dipped.
        p->SetParent(pinsPos[i]->transform(), true);
        engine::DOLocalMove(p, engine::Vector3(0, 0, 0), 1.5f);
    }
    // The next click is possible only after 5 s, by which time both the pins' jump and the
    // magnet's 1.2 s rise are over.
    Invoke("TurnOnCollider", 5);
    isPinAttracted = true;
}

void BeatingMagnetController::TurnOnCollider() { TurnOnOffBoxCollider(true); }

void BeatingMagnetController::TurnMachineOnPopUp() {
    // The switch takes clicks only from here on, once the magnet lies on the anvil; the machine's
    // reset turns its collider off again.
    SetCollider(machineSwitch.get(), true);
    // The side hint (the tour's card in guided mode) asks for the switch in these very words: the
    // pop-up beside the stand said them a second time.
    if (auto* m = machineSwitch ? machineSwitch->GetComponent<MachineController>() : nullptr)
        kit::Show(m->popUp, false);
}

void BeatingMagnetController::ResetPopUp() { RaisePopUp(resetPopUp.get()); }

void BeatingMagnetController::TurnOnOffBoxCollider(bool val) { SetCollider(gameObject(), val); }

void BeatingMagnetController::ChangePinsParent() {
    if (!pinsParent) return;
    for (auto& p : pins)
        if (p) p->transform()->SetParent(pinsParent->transform(), true);
}

// The pins leave the magnet's places before the start poses are restored, so that they are back
// under their own parent by then. Cancelling the queued calls keeps a late pop-up from appearing
// after the reset.
void BeatingMagnetController::ResetBeatingMagnetController() {
    StopAllCoroutines();
    ChangePinsParent();
    start_.Restore();
    isPinAttracted = false;
    TurnOnOffBoxCollider(true);
    for (auto* go : {magnetPopUP.get(), resetPopUp.get(), inference.get()}) kit::Show(go, false);
    CancelInvoke();
}

// ---- MachineController ----

void MachineController::OnMouseDown() {
    TurnOnMachine();
    AdvanceCards();
}

// The switch works once per run, as its collider goes off here. HammerDown has made the blow count
// 1 by the time the magnet takes clicks again, so such a click lands in the branch that changes
// nothing.
void MachineController::TurnOnMachine() {
    SetCollider(gameObject(), false);
    isMachineOn = true;
    PaintOnOff(lamp.get(), true);
    kit::Show(popUp, false);
    if (hammer) hammer->HammerDown();
    // The magnet answers clicks again while it is beaten (a click then changes nothing); before the
    // machine runs it takes none, so a click cannot send it from the anvil back into the pins.
    if (beatenMagnet) {
        beatenMagnet->isPinAttracted = false;
        beatenMagnet->TurnOnCollider();
    }
    kit::ReportStep(kMachineOn);
}

void MachineController::ResetMachineController() {
    kit::Show(popUp, false);
    isMachineOn = false;
    PaintOnOff(lamp.get(), false);
    SetCollider(gameObject(), false);
}

// ---- ACRegulatorController ----

void ACRegulatorController::Start() { start_.Take(pins); }

void ACRegulatorController::OnMouseDown() {
    TurnOnOffACRegulator();
    AdvanceCards();
}

// One click switches on, the next switches off. Switching on blocks clicks for the 15 s of
// ShowCurrentPass; switching off blocks them until the reset, so a run has one cycle.
void ACRegulatorController::TurnOnOffACRegulator() {
    if (isAcRegulatorOn) {
        TurnOffRegulator();
        isAcRegulatorOn = false;
        kit::ReportStep(kACOff);
        return;
    }
    kit::Show(clickHerePopUp, false);
    kit::Show(greenImageGameObject, true);
    kit::Show(arrows, true);
    PaintOnOff(lamp.get(), true);
    isAcRegulatorOn = true;
    TurnOnOffCollider(false);
    StartCoroutine(ShowCurrentPass());
    kit::ReportStep(kACOn);
}

engine::Routine ACRegulatorController::ShowCurrentPass() {
    co_await WaitForSeconds(15);
    // In guided mode the next buttons lead the student on; otherwise a prompt to switch off
    // appears. The collider returns in both cases, since the switch-off click is needed either
    // way.
    if (Guided()) {
        kit::Show(turnACRegulatorOff, false);
        ShowNextButtons(true);
    } else {
        kit::Show(turnACRegulatorOff, true);
    }
    TurnOnOffCollider(true);
}

void ACRegulatorController::TurnOffRegulator() {
    PaintOnOff(lamp.get(), false);
    kit::Show(turnACRegulatorOff, false);
    kit::Show(greenImageGameObject, false);
    kit::Show(arrows, false);
    TurnOnOffCollider(false);
    StartCoroutine(FallPins());
}

// Spreads the ending over 25 s after the switch-off: the pins fall at 5 s, the conclusion appears
// at 15 s and the reset pop-up at 25 s.
engine::Routine ACRegulatorController::FallPins() {
    co_await WaitForSeconds(5);
    Fly(pins, fallenPinPos, 1.5f);
    co_await WaitForSeconds(10);
    kit::Show(inference, true);
    co_await WaitForSeconds(10);
    RaisePopUp(resetPopUp.get());
    if (Guided()) ShowNextButtons(true);
}

void ACRegulatorController::TurnOnOffCollider(bool val) { SetCollider(gameObject(), val); }

void ACRegulatorController::ResetACRegulatorController() {
    kit::Show(arrows, false);
    kit::Show(clickHerePopUp, false);
    PaintOnOff(lamp.get(), false);
    isAcRegulatorOn = false;
    TurnOnOffCollider(true);
    // Both waits are long, so a reset will often come during one; stopped here, they cannot show a
    // prompt or drop the pins later.
    StopAllCoroutines();
    start_.Restore();
    for (auto* go : {greenImageGameObject.get(), turnACRegulatorOff.get(), resetPopUp.get(), inference.get()})
        kit::Show(go, false);
}

// ---- the managers ----

void DemagnetisationManager::Shown() {
    Panel::Shown();
    kit::Show(demagnetisationSubTabs, true);
}

void DemagnetisationManager::Hidden() {
    for (auto* b : {byHeatingTab.get(), byBeatingTab.get(), byElectricityTab.get()}) Colour(b, false);
    kit::Show(demagnetisationSubTabs, false);
    kit::Show(byHeating, false);
    kit::Show(byBeating, false);
    kit::Show(byElectricity, false);
    Panel::Hidden();
}

void DemagnetisationManager::onClickDemagnetisation() {
    OpenAlone();
    LockOwnTabIfGuided();
    // In guided mode the methods open one at a time, starting with heating; the later tabs are
    // unlocked by the panels' GuidedAfterRestart.
    if (Guided()) {
        SetInteractable(byHeatingTab.get(), true);
        SetInteractable(byBeatingTab.get(), false);
        SetInteractable(byElectricityTab.get(), false);
    }
    // The hint follows the tab the student is on, whichever tab comes first.
    kit::JumpToStep(kDemagnetisationTab);
    kit::SaveResumeStep(kPastLastStep, false);
}

// Shared by the three tabs: colours only the chosen button, hides the other panels before showing
// the chosen one and records it as the frame's active tab. In guided mode the chosen tab is then
// locked, so it cannot be opened twice.
void DemagnetisationManager::Choose(engine::GameObject* panel, engine::Button* button) {
    for (auto* b : {byHeatingTab.get(), byBeatingTab.get(), byElectricityTab.get()}) Colour(b, b == button);
    for (auto* p : {byHeating.get(), byBeating.get(), byElectricity.get()})
        if (p != panel) kit::Show(p, false);
    kit::Show(panel, true);
    if (UIManager* ui = Frame()) ui->activeTab = panel;
    if (Guided()) SetInteractable(button, false);
}

void DemagnetisationManager::onClickByHeating() {
    Choose(byHeating.get(), byHeatingTab.get());
    kit::ReportStep(kByHeatingTab);
    kit::SaveResumeStep(kHeatPickPins, false);
}

void DemagnetisationManager::onClickByBeating() {
    Choose(byBeating.get(), byBeatingTab.get());
    kit::ReportStep(kByBeatingTab);
    kit::SaveResumeStep(kBeatPickPins, false);
}

void DemagnetisationManager::onClickByElectricity() {
    Choose(byElectricity.get(), byElectricityTab.get());
    kit::ReportStep(kACTab);
    kit::SaveResumeStep(kACOn, false);
}

void HeatingManager::Shown() {
    Panel::Shown();
    if (Timer* timer = Timer::instance.get()) timer->ShowClock(true);
}

// Resets the experiment before hiding the clock, so a heating in progress does not go on unseen.
void HeatingManager::Hidden() {
    if (heatingMagnet) heatingMagnet->ResetHeatingMagnetController();
    if (Timer* timer = Timer::instance.get()) timer->ShowClock(false);
    Panel::Hidden();
}

// Goes through the parent manager instead of showing itself, so that tab colours, the active tab
// and the guidance step stay in line with the panel.
void HeatingManager::Enter() {
    if (auto* d = DemagnetisationManager::instance.get()) d->onClickByHeating();
}

// The reset leaves the magnet clickable; in guided mode it is locked again here, and a further tab
// is opened.
void HeatingManager::GuidedAfterRestart() {
    if (heatingMagnet) heatingMagnet->TurnOffCollider();
    SetInteractable(ChildOf(advanceSubTabs.get(), 1), true);
}

void BeatingManager::Shown() {
    Panel::Shown();
    // The table is hidden while this panel is open, and Hidden brings it back for the others.
    kit::Show(table, false);
}

void BeatingManager::Hidden() {
    kit::Show(table, true);
    // The three parts are reset together because they read each other's state: the magnet's click
    // depends on the hammer's count, and the hammer moves the magnet's pins.
    if (beatingMagnet) beatingMagnet->ResetBeatingMagnetController();
    if (machine) machine->ResetMachineController();
    if (hammer) hammer->ResetHammerController();
    Panel::Hidden();
}

void BeatingManager::Enter() {
    if (auto* d = DemagnetisationManager::instance.get()) d->onClickByBeating();
}

// Locks the magnet again after the restart and opens the electricity tab, the last of the three
// methods.
void BeatingManager::GuidedAfterRestart() {
    if (beatingMagnet) beatingMagnet->TurnOnOffBoxCollider(false);
    if (auto* d = DemagnetisationManager::instance.get()) SetInteractable(d->byElectricityTab.get(), true);
}

void ElectricityManager::Shown() {
    Panel::Shown();
    // The pointer to the regulator is for free use only; in guided mode it stays hidden.
    if (acRegulator) kit::Show(acRegulator->clickHerePopUp, !Guided());
}

void ElectricityManager::Hidden() {
    if (acRegulator) {
        kit::Show(acRegulator->clickHerePopUp, false);
        acRegulator->ResetACRegulatorController();
    }
    Panel::Hidden();
}

void ElectricityManager::Enter() {
    if (auto* d = DemagnetisationManager::instance.get()) d->onClickByElectricity();
}

}  // namespace funWithMagnets
