/*
 * Carries the lab's process state between scene parts: Announce puts a state on the bus,
 * ListenToStates unpacks it for a handler, and the components below turn it into visibility,
 * clickability or an animation. A click or a finished animation announces the next state, which is
 * how a bench moves from step to step. Some handlers compare the announced state, while the
 * clickable parts read ExperimentObject::pState, so those need the state stored before their
 * handler runs. The delayed announcements are coroutines run by the component that starts them.
 */
#include "experiments/physics/elasticity/ProcessState.h"

#include <algorithm>
#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/labframe/Model.h"
#include "experiments/kit/sequencer/StepSequencer.h"

namespace Elasticity {

namespace {
// Names of the states 1 to 104, in number order.
constexpr std::array<const char*, 104> kLow = {
    "ANIMATING", "DEADWEIGHTSET", "FIRSTWEIGHTSET", "SECONDWEIGHTSET", "THIRDWEIGHTSET", "FOURTHWEIGHTSET",
    "VALUESSET", "ITERATIONDONE", "DeadWeightAnimationDone", "ScrewGaugeReading", "ScrewGaugeReadingDone",
    "FirstWeightAnimationDone", "SecondWeightAnimationDone", "ThirdWeightAnimationDone", "FourthWeightAnimationDone",
    "LevelAdjustedAdd2", "LevelAdjustedAdd3", "LevelAdjustedAdd4", "LevelAdjustedRemove2", "LevelAdjustedRemove3",
    "LevelAdjustedRemove4", "ScaleReading", "ScaleReadingDone", "ScaleReadingDone2", "ScaleReadingDone3",
    "ScaleReadingDone4", "ScrewGaugeReadingDone2", "ScrewGaugeReadingDone3", "ScrewGaugeReadingDone4",
    "ScrewGaugeReading2", "ScrewGaugeReading3", "ScrewGaugeReading4", "ScaleReading2", "ScaleReading3",
    "ScaleReading4", "UnloadedWeight2", "UnloadedWeight3", "UnloadedWeight4", "FOURTHWEIGHTREMOVED",
    "THIRDWEIGHTREMOVED", "SECONDWEIGHTREMOVED", "ScrewGaugeReadingDone5", "ScrewGaugeReadingDone6",
    "ScrewGaugeReadingDone7", "ScaleReadingDone5", "ScaleReadingDone6", "ScaleReadingDone7",
    "SecondWeightRemoveAnimationDone", "ThirdWeightRemoveAnimationDone", "FourthWeightRemoveAnimationDone",
    "ScrewGaugeReading5", "ScrewGaugeReading6", "ScrewGaugeReading7", "ScaleReading5", "ScaleReading6",
    "ScaleReading7", "IronMove", "IronSet", "StartCompression", "CompressionEnd", "SteelMove", "SteelSet", "AlumMove",
    "AlumSet", "CopperMove", "CopperSet", "NikelMove", "NikelSet", "Container1Lifted", "Container1Set",
    "Container2Lifted", "Container2Set", "Container3Lifted", "Container3Set", "Container4Interact", "Quiz1Done",
    "Quiz2Done", "Container1_A", "Container1_A_Set", "Container1_B", "Container1_B_Set", "Container1_C",
    "Container1_C_Set", "Container2_A", "Container2_A_Set", "Container2_B", "Container2_B_Set", "Container2_C",
    "Container2_C_Set", "Container3_A", "Container3_A_Set", "Container3_B", "Container3_B_Set", "Container3_C",
    "Container3_C_Set", "Container1_A_Lifted", "Container2_A_Lifted", "Container3_A_Lifted", "Container1_B_Lifted",
    "Container2_B_Lifted", "Container3_B_Lifted", "Container1_C_Lifted", "Container2_C_Lifted",
    "Container3_C_Lifted"};
// Names of the states 301 to 316.
constexpr std::array<const char*, 16> kElongationNames = {
    "ElongationIronSet", "ElongationStart", "ElongationEnd", "ElongationSteelMove", "ElongationSteelSet",
    "ElongationAlumMove", "ElongationAlumSet", "ElongationCopperMove", "ElongationCopperSet",
    "ElongationNikelMove", "ElongationNikelSet", "ElongationPlateIn", "ElongationPlateOut",
    "ElongationTurnWheelIn", "ElongationTurnWheelOut", "ElongationIronMove"};
}  // namespace

// Both tables are indexed by offset from their first state: VALUESSET is 7 and reads kLow[6],
// ElongationEnd is 303 and reads kElongationNames[2]. A state added to the enum needs its name at
// the same position here, or the names after it shift. Numbers in the gaps, such as 150, give an
// empty string.
std::string StateName(PSTATE state) {
    const int n = static_cast<int>(state);
    if (n == 0) return "NULL";
    if (n >= 1 && n <= 104) return kLow[n - 1];
    if (n == 299) return "TempState";
    if (n == 300) return "IDLE";
    if (n >= 301 && n <= 316) return kElongationNames[n - 301];
    if (n == 999) return "RESET";
    return {};
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing, and it matches
// exact types only, so a long or a string yields nothing. An int is cast without a range check: a
// number that names no state still comes back as a PSTATE.
std::optional<PSTATE> StateOf(const std::any& a) {
    if (auto* s = std::any_cast<PSTATE>(&a)) return *s;
    if (auto* i = std::any_cast<int>(&a)) return static_cast<PSTATE>(*i);
    return std::nullopt;
}

void Announce(PSTATE state) { EventManager::TriggerEvent("changePState", state); }

engine::Routine AnnounceAfter(float seconds, PSTATE state) {
    co_await engine::WaitForSeconds(seconds);
    Announce(state);
}

// The animator is taken by value so that the coroutine holds its own reference while it is
// suspended, whatever happens to the caller's.
engine::Routine AnnounceAfterAnimation(engine::Ref<engine::Animator> animator, PSTATE state) {
    if (animator) {
        co_await kit::StepSequencer::AwaitAnimation(animator);
    } else {
        // Waiting a frame keeps the announcement out of the call that started this routine, so a
        // state handler does not announce from within itself.
        co_await engine::NextFrame();
    }
    Announce(state);
}

void ListenToStates(engine::Behaviour* owner, std::function<void(PSTATE)> handler) {
    EventManager::StartListening(
        "changePState",
        [handler = std::move(handler)](const std::any& a) {
            // An event whose argument is neither a PSTATE nor an int is dropped here, so handlers
            // need no check of their own.
            if (auto s = StateOf(a)) handler(*s);
        },
        owner);
}

void DisableObjectOnState::Start() {
    ListenToStates(this, [this](PSTATE s) {
        if (s == StateToDeactivate && ObjectToDisable) ObjectToDisable->SetActive(false);
    });
}

// Works in one direction only: a later state does not hide the object again. Hiding it takes
// another part, such as a DisableObjectOnState.
void EnableObjectOnState::Start() {
    ListenToStates(this, [this](PSTATE s) {
        if (s == StateToActivate && ObjectToEnable) ObjectToEnable->SetActive(true);
    });
}

// The routine is this component's: hiding the object ends it before it announces.
void SetStateOnActivate::OnEnable() { StartCoroutine(AnnounceAfter(0.1f, StateToSet)); }

// Announced directly and not through AnnounceAfter, because a routine started on this component
// would end with the hiding before it could announce.
void SetStateOnDeactivate::OnDisable() { Announce(StateToSet); }

void InteractiveObjectUI::Start() {
    ListenToStates(this, [this](PSTATE) {
        // The button is only ever unlocked here; a state other than the awaited one leaves it as
        // it was.
        if (auto* b = gameObject()->GetComponent<engine::Button>(); b && ExperimentObject::pState == StateToActivate)
            b->interactable = true;
        Rewire();
    });
    Rewire();
}

void InteractiveObjectUI::Rewire() {
    auto* b = gameObject()->GetComponent<engine::Button>();
    if (!b) return;
    // Only code's listeners go; the scene's own stay, and exactly one announcement is left.
    b->onClick.RemoveAllListeners();
    // StateToSet is copied into the listener, so a change to the field takes effect at the next
    // Rewire, that is, after the next announced state.
    b->onClick.AddListener([state = StateToSet] { Announce(state); });
}

// The collider's enabled flag is the only record of whether the part may be clicked. A part
// without a capsule collider never accepts a mouse click.
bool InteractiveObject::Clickable() const {
    auto* c = gameObject()->GetComponent<engine::CapsuleCollider>();
    return c && c->enabled();
}

void InteractiveObject::SetCollider(bool on) {
    if (auto* c = gameObject()->GetComponent<engine::CapsuleCollider>()) c->set_enabled(on);
}

void InteractiveObject::Start() {
    EventManager::StartListening("interact", [this](const std::any& a) { Interact(a); }, this);
    ListenToStates(this, [this](PSTATE s) { OnPStateChange(s); });
    // Catches a state that was stored before this part began to listen; without it, a part whose
    // activating state is already current would stay locked until another announcement.
    Activate();
}

void InteractiveObject::Activate() {
    const PSTATE now = ExperimentObject::pState;
    if (std::find(StatesToActivate.begin(), StatesToActivate.end(), now) == StatesToActivate.end()) return;
    // The check keeps a second activating state within the five seconds from starting a second
    // timer.
    if (!blinking_.IsRunning()) blinking_ = StartCoroutine(BlinkWhenIdle(5));
    SetCollider(true);
}

void InteractiveObject::OnPStateChange(PSTATE) {
    Activate();
    const PSTATE now = ExperimentObject::pState;
    // Checked after Activate, so a state in both lists leaves the part locked.
    if (std::find(StatesToDeactivate.begin(), StatesToDeactivate.end(), now) != StatesToDeactivate.end()) {
        if (blinking_.IsRunning()) StopBlinking();
        SetCollider(false);
    }
}

engine::Routine InteractiveObject::BlinkWhenIdle(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    kit::SetOutline(gameObject(), true);
}

void InteractiveObject::StopBlinking() {
    engine::Log::Info("stop blinking " + gameObject()->name);
    // Cleared whether or not the routine is running: once the idle time is over the routine has
    // ended, but the outline it lit is still on.
    kit::SetOutline(gameObject(), false);
    if (blinking_.IsRunning()) StopCoroutine(blinking_);
    blinking_ = {};
}

void InteractiveObject::OnMouseDown() {
    if (Clickable()) Interact(std::any(gameObject()->name));
}

void InteractiveObject::Interact(const std::any& name) {
    // Every interactive part hears each "interact" event, and only the one whose object carries
    // the name goes on. This path does not ask Clickable; only the mouse path does.
    if (kit::ArgText(name) != gameObject()->name) return;
    StopBlinking();
    StartCoroutine(AnnounceAfter(0.1f, PSTATE::ANIMATING));
    // Played before the wait below starts, since that wait follows the state the animator is in.
    if (AnimController && !animationTrigger.empty()) AnimController->Play(animationTrigger, 0, 0);
    StartCoroutine(AnnounceAfterAnimation(AnimController, StateToSet));
    kit::Model::Instance().getterSetter = gameObject()->name;
    // Blocks further mouse clicks while the animation runs; the collider comes back on with the
    // next state listed in StatesToActivate.
    SetCollider(false);
}

void ImpactingObject::Start() {
    ListenToStates(this, [this](PSTATE s) {
        if (s != StateToActivate) return;
        if (AnimController && !AnimationToPlay.empty()) AnimController->Play(AnimationToPlay, 0, 0);
        // Without this flag the part is the end of its chain: it plays its animation and announces
        // nothing, not even ANIMATING.
        if (!setStateNeeded) return;
        StartCoroutine(AnnounceAfter(0.1f, PSTATE::ANIMATING));
        StartCoroutine(AnnounceAfterAnimation(AnimController, StateToSet));
    });
}

}  // namespace Elasticity
