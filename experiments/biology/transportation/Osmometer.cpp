/*
 * Runs a bench experiment as a chain of turns: nextAnimation names the one whose click counts, and
 * the lab object whose ActsWhen() matches it plays its clip. SetAnimationPlayed then hands the
 * turn to the value from Then(). The clips' trigger methods show and hide liquids and potato parts
 * along the way, and the pin's trigger starts the potato's closing routine, which runs the clock,
 * raises the liquid and brings up the conclusion. ResetTransportationActivitiy puts the turn, the
 * objects and the clock back together.
 */
#include "experiments/biology/transportation/Osmometer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/ComponentQueries.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "experiments/biology/transportation/Frame.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace TransportationInAnimalsAndPlants {

namespace {
// The clock runs at ten times real time and stands still once it shows three minutes.
constexpr float kClockSpeed = 10;
// Compared with whole minutes, so the clock advances while it reads below 03:00.
constexpr int kClockStopsAtMinutes = 3;
// After the pin: the liquid rises 10 s later, the clock shows for 2 s, the conclusion 5 s after the rise.
constexpr float kRiseAfter = 10, kClockShownFor = 2, kConclusionAfterRise = 5;
}  // namespace

// --- Timer ---------------------------------------------------------------------------------------

std::string Timer::Reading(float seconds) {
    // Both parts are rounded down: 125.7 seconds gives 2 minutes and a rest of 5.7, shown as
    // "02:05".
    int minutes = static_cast<int>(std::floor(seconds / 60));
    int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.f)));
    char out[16];
    std::snprintf(out, sizeof out, "%02d:%02d", minutes, rest);
    return out;
}

void Timer::OnEnable() {
    // A text assigned beforehand takes precedence; the search runs only without one, and again
    // each time the object is enabled.
    if (!timerText) foundText_ = kit::FindTextComponent(gameObject());
}

engine::Component* Timer::Display() { return timerText ? timerText.get() : foundText_; }

// Writes the reading before advancing it, so a clock started at zero shows 00:00 for its first
// frame. The flag is read once per frame, so clearing runTimer ends the routine at its next pass
// even without a StopCoroutine.
engine::Routine Timer::Run() {
    while (true) {
        if (!runTimer) co_return;
        kit::SetText(Display(), Reading(timeToDisplay));
        // Adds time only below 180 seconds, which one routine reaches from zero in about 18
        // seconds of scaled time. At 60 frames a second a step is about 0.17, so 179.9 becomes
        // about 180.07 and the display rests at 03:00. The routine itself keeps looping after
        // that.
        if (std::floor(timeToDisplay / 60) <= kClockStopsAtMinutes - 1) timeToDisplay += engine::Time::deltaTime * kClockSpeed;
        co_await engine::WaitForEndOfFrame{};
    }
}

// Expects no routine to be running: running_ keeps only the newest one, so an earlier one could no
// longer be stopped through it.
void Timer::StartTimer() {
    runTimer = true;
    running_ = StartCoroutine(Run());
}

// Leaves timeToDisplay alone, so ResumeTimer goes on from the same reading.
void Timer::PauseTimer() {
    runTimer = false;
    StopCoroutine(running_);
}

void Timer::ResumeTimer() {
    // Stopping the routine held in running_ first lets this be called on a running clock without
    // adding a second routine to it.
    StopCoroutine(running_);
    runTimer = true;
    running_ = StartCoroutine(Run());
}

void Timer::ResetAndRunTimer() {
    timeToDisplay = 0;
    ResumeTimer();
}

void Timer::ResetTimer() {
    StopCoroutine(running_);
    timeToDisplay = 0;
    // Written here because the stopped routine no longer refreshes the text, which would otherwise
    // keep the old reading.
    kit::SetText(Display(), Reading(0));
}

// Takes minutes while the field holds seconds: 2.5 adds 150. The text follows only when a running
// routine next writes it.
void Timer::IncrementTimer(float minutesToIncrement) { timeToDisplay += minutesToIncrement * 60; }

// Starts one more routine without stopping one that runs: two run the clock twice as fast.
void Timer::IncrementTimerBy180Minutes() {
    // Adds nothing to timeToDisplay itself: the clock runs on from the reading it has.
    runTimer = true;
    running_ = StartCoroutine(Run());
}

// --- TransportationActivity ----------------------------------------------------------------------

void TransportationActivity::Start() { nextAnimation = NextAnimationIs::KnifeCuttingPotato; }

// Can be called at any stage, even during a clip or the potato's closing wait. Unassigned objects
// are skipped.
void TransportationActivity::ResetTransportationActivitiy() {
    nextAnimation = NextAnimationIs::KnifeCuttingPotato;
    for (TransportationLabObject* o : std::initializer_list<TransportationLabObject*>{
             knife.get(), potato.get(), sugarSolution.get(), water.get(), pin.get()})
        if (o) o->ResetLabObject();
    // Hidden after the objects are reset: the potato's reset has by then cancelled the routine
    // that would show the conclusion.
    kit::Show(conclusion, false);
    kit::Show(benchPrompt, true);
    if (timer) timer->ResetTimer();
}

void TransportationActivity::ActivateConclusion() {
    kit::Show(benchPrompt, false);
    kit::Show(conclusion, true);
}

void TransportationActivity::DeactivateAllObjectsColliders() {
    for (engine::Component* o : std::initializer_list<engine::Component*>{knife.get(), sugarSolution.get(),
                                                                          potato.get(), water.get(), pin.get()})
        if (o) ToggleColliderOfGameobject(o->gameObject(), false);
}

// Switches all five colliders off before turning one on, because the chosen object is among those
// five. A null argument leaves them all off.
void TransportationActivity::OnlyCollider(engine::Component* labObject) {
    DeactivateAllObjectsColliders();
    if (labObject) ToggleColliderOfGameobject(labObject->gameObject(), true);
}

void TransportationActivity::Activate_Knife_Collider() { OnlyCollider(knife.get()); }
void TransportationActivity::Activate_Water_Collider() { OnlyCollider(water.get()); }
void TransportationActivity::Activate_Sugar_Collider() { OnlyCollider(sugarSolution.get()); }
void TransportationActivity::Activate_Potato_Collider() { OnlyCollider(potato.get()); }
void TransportationActivity::Activate_Pin_Collider() { OnlyCollider(pin.get()); }

void TransportationActivity::ToggleColliderOfGameobject(engine::GameObject* object, bool on) {
    if (!object) return;
    // Acts on the one collider that GetComponent returns for the object itself; an object without
    // one is only logged.
    if (auto* c = object->GetComponent<engine::Collider>())
        c->set_enabled(on);
    else
        engine::Debug::Log(object->name + " has no colliders");
}

void TransportationActivity::PlayAnimationOfTransform(engine::GameObject* object, const std::string& stateName) {
    if (!object || stateName.empty()) return;
    if (auto* a = object->GetComponent<engine::Animator>()) a->Play(stateName);
}

// --- TransportationLabObject ---------------------------------------------------------------------

// The starting pose is taken as the object first wakes: the tab that opens the bench resets it in
// the same frame, before any first frame of its own, and must put it back where the scene stood it.
void TransportationLabObject::Awake() {
    Thin::Awake();
    // ResetLabObject returns to this world position and rotation, so they have to be stored before
    // a clip moves the object.
    startingPos = transform()->position();
    startingRot = transform()->rotation();
    if (!transportationActivity) transportationActivity = GetComponentInParent<TransportationActivity>();
}

void TransportationLabObject::Start() {
    // A second try for an object that found no activity above it in Awake; only if this fails too
    // is it reported, and clicks on the object are then ignored.
    if (!transportationActivity) transportationActivity = GetComponentInParent<TransportationActivity>();
    if (!transportationActivity) kit::ReportMissing("the potato osmometer's activity above it", this);
}

void TransportationLabObject::Clicked() {
    // Out of turn, a click does nothing. The turn changes only in SetAnimationPlayed, so repeated
    // clicks during the object's own clip still pass this test.
    if (!transportationActivity || transportationActivity->nextAnimation != ActsWhen()) return;
    PlayOwnClip();
    kit::ReportStep(Reports());
    // Only the click that starts the clip moves the demonstration on: a second click while the clip
    // plays would skip the next object's card.
    if (clipAsked_) return;
    clipAsked_ = true;
    if (auto* ui = UI_Manager::instance.get()) ui->ShowNextInstructionIfInstActive();
}

// A click before the clip has ended asks for the same state again: the state already playing goes on.
void TransportationLabObject::PlayOwnClip() {
    if (animPlayed) return;
    if (!animComp) animComp = GetComponent<engine::Animator>();
    if (!animComp) {
        kit::ReportMissing("the animator of " + gameObject()->name, this);
        return;
    }
    // ResetLabObject leaves the animator disabled, so it has to be enabled before the clip can
    // run.
    animComp->set_enabled(true);
    animComp->Play(Clip());
}

// Has to run when the clip is over: it closes this object's turn and opens the next one. Until
// then, clicks on the next object are ignored.
void TransportationLabObject::SetAnimationPlayed() {
    animPlayed = true;
    if (transportationActivity) transportationActivity->nextAnimation = Then();
}

void TransportationLabObject::ResetLabObject() {
    if (!animComp) animComp = GetComponent<engine::Animator>();
    if (animComp) {
        // Switched off before the pose is written below, so that a clip which moves the object
        // can't overwrite it. The clip is also set back to its beginning, ready for the next run.
        animComp->set_enabled(false);
        animComp->Play(Clip(), -1, 0);
    }
    transform()->SetPosition(startingPos);
    transform()->SetRotation(startingRot);
    // Each kind of object restores its own parts here, after the shared pose and animator are
    // back.
    ResetOwn();
    animPlayed = false;
    // Lets the first click of the next run move the demonstration on again.
    clipAsked_ = false;
}

// --- the five lab objects ------------------------------------------------------------------------

void Knife::TriggerEvent_DeactivatePotatoCuttingPart() { kit::Show(potatoCuttingPart, false); }
void Knife::TriggerEvent_DeactivatePotatoHoleCloser() { kit::Show(potatoHoleCloser, false); }
// Brings back both pieces that the knife's triggers hide, so the potato is whole for the next cut.
void Knife::ResetOwn() {
    kit::Show(potatoCuttingPart, true);
    kit::Show(potatoHoleCloser, true);
}

void WaterBeaker::Trigger_FillLiquidToPetridish() { kit::Show(fallingLiquid, true); }
void WaterBeaker::Trigger_PetridishLiquidActive() { kit::Show(petridishLiquid, true); }
// Ends only the pouring; the liquid in the dish stays until the reset.
void WaterBeaker::DeactivateFallingLiquid() { kit::Show(fallingLiquid, false); }
void WaterBeaker::ResetOwn() {
    kit::Show(fallingLiquid, false);
    kit::Show(petridishLiquid, false);
}

void Potato::Start() {
    // This override replaces the base Start, so the base has to be called for its search for the
    // activity and its report.
    TransportationLabObject::Start();
    kit::Show(potatoLiquid, false);
}

// Unlike PlayOwnClip, this ignores animPlayed and starts at time 0 every time, so the potato can
// play its liquid states after its own clip has ended. Without an animator it returns silently.
void Potato::PlayState(const std::string& state) {
    if (!animComp) animComp = GetComponent<engine::Animator>();
    if (!animComp) return;
    animComp->set_enabled(true);
    animComp->Play(state, -1, 0);
}

void Potato::ShowLiquidAndFill() {
    // The liquid is made visible before its filling state starts, so the filling is seen from its
    // beginning.
    kit::Show(potatoLiquid, true);
    PlayState(potatoLiquidFilling_initial);
}

void Potato::HideSecondPart() { kit::Show(potato2part, false); }

// The routine belongs to the potato, although the pin triggers it, so the potato's
// StopAllCoroutines is what ends it.
void Potato::Play_FillLiquidToBitMore() { StartCoroutine(LastSteps()); }

// On scaled time: a pause holds the clock, the rise and the conclusion; the potato's reset cancels them.
engine::Routine Potato::LastSteps() {
    kit::Show(timer2hrs, true);
    if (timer) timer->IncrementTimerBy180Minutes();
    co_await engine::WaitForSeconds(kClockShownFor);
    kit::Show(timer2hrs, false);
    // The first 2 seconds have already passed, so 8 remain until the rise at 10 seconds; the
    // conclusion follows at 15.
    co_await engine::WaitForSeconds(kRiseAfter - kClockShownFor);
    PlayState(fillLiquidToBitMore);
    co_await engine::WaitForSeconds(kConclusionAfterRise);
    if (transportationActivity) transportationActivity->ActivateConclusion();
}

void Potato::ResetOwn() {
    kit::Show(potatoLiquid, false);
    // Needed when the reset falls within the clock's 2 seconds, because the cancelled routine will
    // not get to hide it.
    kit::Show(timer2hrs, false);
    kit::Show(potato2part, true);
    // Ends LastSteps at whichever wait it has reached, so neither the rise nor the conclusion can
    // appear on a bench that was reset.
    StopAllCoroutines();
}

// Starts the pouring and the potato's filling together and takes the potato's second part away.
// Without a potato assigned, only the falling liquid shows.
void SugarSolution::FillPotatoLiquid() {
    if (potato) potato->ShowLiquidAndFill();
    kit::Show(fallingLiquid, true);
    if (potato) potato->HideSecondPart();
}
void SugarSolution::DeactivateFallingLiquid() { kit::Show(fallingLiquid, false); }
// The liquid inside the potato is not touched here; the potato's own reset hides it.
void SugarSolution::ResetOwn() { kit::Show(fallingLiquid, false); }

// Only passes the trigger on to the potato, which owns the timing of the remaining steps.
void Pin::Trigger_StartFillingPotatoMore() {
    if (potato) potato->Play_FillLiquidToBitMore();
}

}  // namespace TransportationInAnimalsAndPlants
