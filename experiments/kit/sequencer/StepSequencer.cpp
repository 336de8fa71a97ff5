/*
 * Walks a lab experiment through its steps: a template is copied, the parts found in the copy are
 * ordered by index, and one awaited part at a time is shown until an event answers it. Control
 * runs from Enable through OnActivate to InitSequence, then from TriggerEvent through SwitchToNext
 * to Advance, which comes back to InitSequence or ends the sequence. Much of the waiting is done
 * in coroutines that outlive the call that began them, so the shared state is the step index, the
 * apparatus copy and a run number that Reset raises. Modules alter the walk through settings and
 * virtual hooks.
 */
#include "experiments/kit/sequencer/StepSequencer.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/labframe/ControlUIObject.h"
#include "experiments/kit/labframe/TabbedLabUI.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"
#include "experiments/kit/parts/ObserveTrigger.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace kit {

using engine::GameObject;
using engine::Log;

bool StepSequencer::TourOn() const { return GuidedTour::IsOn(settings.bus); }

// Null before an apparatus exists, after the last step and for an empty sequence; callers use that
// null as the sign that no step is waiting.
InteractiveObjectTrigger* StepSequencer::AwaitedPart() const {
    if (currentObjectIndex_ < 0 || currentObjectIndex_ >= StepCount()) return nullptr;
    return interactionSequence[currentObjectIndex_].get();
}

// The flag list may be shorter than the sequence: a step without an entry counts as not dynamic.
bool StepSequencer::DynamicStep() const {
    return currentObjectIndex_ >= 0 && currentObjectIndex_ < static_cast<int>(isDynamicSwitch.size()) &&
           isDynamicSwitch[currentObjectIndex_];
}

// The object is activated first because InitSequence starts the idle wait only while
// isActiveAndEnabled() holds.
void StepSequencer::Enable() {
    gameObject()->SetActive(true);
    OnActivate();
}

// Both settings are optional and an unset one leaves the scene as it is. viewButtonsShown has
// three cases: unset changes nothing, true shows the buttons, false hides them.
void StepSequencer::ApplyCameraSetup(const CameraSetup& setup) {
    if (setup.viewButtonsShown)
        for (auto& v : ViewButtons)
            if (v) v->SetActive(*setup.viewButtonsShown);
    if (setup.targetPosition && target) target->transform()->SetPosition(*setup.targetPosition);
}

void StepSequencer::OnActivate() {
    engine::Time::timeScale = 1;
    const std::string& name = gameObject()->name;
    if (auto it = settings.cameraSetups.find(name); it != settings.cameraSetups.end())
        ApplyCameraSetup(it->second);
    // Activating again with the apparatus still up renews only the time scale and the camera
    // set-up; the walk keeps its step.
    if (childObject_) return;
    Log::Info("Init Objects " + name);
    // Without a template no copy is made and no step starts, so a later Reset returns early. Being
    // listed in experimentsWithoutApparatus only silences the report.
    if (!ExperimentPrefab) {
        if (!settings.experimentsWithoutApparatus.count(name))
            ReportMissing("experiment '" + name + "' has no apparatus template (ExperimentPrefab)", this);
        return;
    }
    childObject_ = engine::Instantiate(ExperimentPrefab.get(), transform());
    childObject_->SetActive(true);
    refObjects.clear();
    interactionSequence.clear();
    for (auto* p : childObject_->GetComponentsInChildren<InteractiveObjectTrigger>(false))
        refObjects.push_back(p);
    // The indices refer to the order in which the search returned the parts, and those out of
    // range are skipped. With three parts, {2, 0, 5} gives the steps 2 and 0, so StepCount() is 2
    // unless the hook below adds more.
    for (int index : sequence)
        if (index >= 0 && index < static_cast<int>(refObjects.size()))
            interactionSequence.push_back(refObjects[index]);
    bool start = OnApparatusCreated();
    // Read after the lab's hook, which may add the parts outside the apparatus its steps count.
    for (int index : sequence)
        if (index < 0 || index >= static_cast<int>(refObjects.size()))
            ReportMissing("experiment '" + name + "': step index " + std::to_string(index) +
                              " names no part (it has " + std::to_string(refObjects.size()) + ")",
                          this);
    if (start && !settings.selfRunExperiments.count(name)) InitSequence();
}

// Runs for each new step and again from TryInitAgain, so it has to bear being repeated for the
// same step.
void StepSequencer::InitSequence() {
    InteractiveObjectTrigger* part = AwaitedPart();
    if (!part) return;
    SetCapsuleOrFirstChild(part->gameObject(), true);
    const bool tour = TourOn();
    if (isActiveAndEnabled() && (settings.idleOutlineInTour || !tour)) {
        // A repeated call for the same step would otherwise leave two idle waits running; the old
        // one is stopped and the wait starts from zero.
        if (blinkingCoroutine_.IsRunning()) StopCoroutine(blinkingCoroutine_);
        blinkingCoroutine_ = StartCoroutine(IdleAfter(part, currentObjectIndex_, settings.idleSeconds));
    }
    if (tour && !settings.stepsWithoutBubble.count(currentObjectIndex_)) {
        GameObject* holder = experimentInstructionUIParent.get();
        if (HasChildren(holder)) {
            // The last bubble is still being removed.
            Log::Info(gameObject()->name + " Starting init again");
            // This pass ends before OnStepShown, so the hook runs only in the pass that finds the
            // holder empty.
            StartCoroutine(TryInitAgain());
            return;
        }
        Log::Info(gameObject()->name + " Init Sequence");
        if (instructionPrefab && holder) MakeBubble(part, holder);
    }
    OnStepShown(part, currentObjectIndex_);
}

// Expects the text under the bubble's child 1. The button is searched for below the object reached
// by bubbleButtonPath, a list of child indices; an empty path searches the whole bubble.
GameObject* StepSequencer::NewBubble(GameObject* holder, const std::string* text, engine::Button** button) {
    GameObject* bubble = engine::Instantiate(instructionPrefab.get(), holder->transform());
    bubble->SetActive(true);
    if (text)
        if (auto* t = FindTextComponent(Child(bubble, 1))) SetText(t, *text);
    GameObject* at = bubble;
    for (int i : settings.bubbleButtonPath) at = Child(at, i);
    *button = at ? at->GetComponentInChildren<engine::Button>(true) : nullptr;
    // Drops listeners the copy may bring along, so that only those added by the caller answer a
    // press.
    if (*button) (*button)->onClick.RemoveAllListeners();
    return bubble;
}

// When it returns null for want of a holder or prefab, *button is left untouched, so the caller
// should set its pointer beforehand.
GameObject* StepSequencer::OpenBubble(const std::string& text, engine::Vector3 anchor,
                                      engine::Button** button) {
    GameObject* holder = experimentInstructionUIParent.get();
    if (!holder || !instructionPrefab) return nullptr;
    engine::Button* b = nullptr;
    GameObject* bubble = NewBubble(holder, &text, &b);
    if (button) *button = b;
    // The kit:: prefix is needed: the member hook PlaceBubble hides the free function of the same
    // name inside this class.
    kit::PlaceBubble(bubble, anchor);
    return bubble;
}

// Called only in the tour. A step beyond the end of instructionSequence passes no text, and the
// bubble keeps what its prefab says.
void StepSequencer::MakeBubble(InteractiveObjectTrigger* part, GameObject* holder) {
    const bool hasText = currentObjectIndex_ < static_cast<int>(instructionSequence.size());
    engine::Button* button = nullptr;
    GameObject* bubble =
        NewBubble(holder, hasText ? &instructionSequence[currentObjectIndex_] : nullptr, &button);
    std::string bus = settings.bus;
    if (button) {
        // The bubble answers the step that is awaited when it is pressed.
        engine::Ref<StepSequencer> self(this);
        // The part is looked up at the press, not captured, so a press after the last step sends
        // nothing. The reference is tested because the button could outlive this sequencer.
        button->onClick.AddListener([self, bus] {
            if (!self) return;
            if (InteractiveObjectTrigger* awaited = self->AwaitedPart())
                ModuleEventBus::TriggerEvent(bus, "interact", awaited->gameObject()->name);
        });
    }
    // With four steps this holds at index 3.
    if (currentObjectIndex_ == StepCount() - 1) {
        part->lastInExperiment = true;
        part->experiment = gameObject()->name;
    }
    if (settings.bubbleAtPart) {
        kit::PlaceBubble(bubble, part->transform()->position() + engine::Vector3{0, 0.03f, 0});
    }
    PlaceBubble(bubble, button, part);
    // The observe copy goes under the same holder, so it too makes InitSequence wait until it is
    // removed. Its name is copied into the listener, which therefore never touches the object
    // itself.
    if (auto* observe = part->gameObject()->GetComponent<ObserveTrigger>();
        observe && observeInstructionPrefab) {
        GameObject* ob = engine::Instantiate(observeInstructionPrefab.get(), holder->transform());
        std::string obName = ob->name;
        if (button)
            button->onClick.AddListener(
                [bus, obName] { ModuleEventBus::TriggerEvent(bus, "observe", obName); });
        if (currentObjectIndex_ < static_cast<int>(observeInstructionSequence.size()))
            if (auto* t = FindTextComponent(Child(ob, 0)))
                SetText(t, observeInstructionSequence[currentObjectIndex_]);
        observe->observeInstruction = ob;
    }
}

// If Reset has emptied the part list by then, InitSequence finds no awaited part and does nothing.
engine::Routine StepSequencer::TryInitAgain() {
    co_await engine::WaitForSeconds(1);
    InitSequence();
}

void StepSequencer::OnIdle(InteractiveObjectTrigger* part, int) {
    if (part) SetOutlineOrFirstChild(part->gameObject(), true);
}

engine::Routine StepSequencer::IdleAfter(engine::Ref<InteractiveObjectTrigger> part, int index,
                                         float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The part may have been destroyed with its apparatus during the wait.
    if (part) OnIdle(part.get(), index);
}

// Both halves are needed: the first puts out an outline already lit, the second keeps a pending
// wait from lighting it later.
void StepSequencer::StopBlinking(InteractiveObjectTrigger* part) {
    if (part) SetOutlineOrFirstChild(part->gameObject(), false);
    if (blinkingCoroutine_.IsRunning()) StopCoroutine(blinkingCoroutine_);
}

// The event is not compared with the awaited part: whichever part of the apparatus has it as a
// trigger starts the advance. An event that no part names still puts out the outline and reaches
// OnStepAnswered and OnEvent, but the index stays.
void StepSequencer::TriggerEvent(const std::string& eventName) {
    Log::Info("EVENT: " + eventName);
    if (InteractiveObjectTrigger* awaited = AwaitedPart()) {
        StopBlinking(awaited);
        OnStepAnswered(awaited, currentObjectIndex_);
    } else if (!settings.eventsAfterLastStep || !childObject_) {
        // Events after the last step (or before any apparatus) have no step to finish.
        return;
    }
    OnEvent(eventName);
    auto parts = refObjects;  // a reaction may change the apparatus, never this list
    for (auto& part : parts) {
        if (!part || !part->HasTrigger(eventName)) continue;
        OnPartEvent(part.get(), eventName);
        // OnPartEvent may have destroyed the part, so the reference is tested a second time.
        if (!part) continue;
        // The part's animator (its own, else the nearest one above it) plays the event's state.
        if (auto* animator = AnimatorOf(part->gameObject()); animator && animator->HasState(0, eventName))
            animator->Play(eventName);
        StartCoroutine(SwitchToNext(part, eventName));
    }
}

engine::Routine StepSequencer::AwaitAnimation(engine::Ref<engine::Animator> animator) {
    // An animator destroyed during the wait counts as finished; otherwise the routine would never
    // end.
    auto passed = [animator] { return !animator || PastEnd(animator.get()); };
    co_await engine::WaitUntil(passed);
    co_await engine::WaitUntil(passed);
}

// Timed waits apply only outside the tour; in the tour a dynamic step waits like the others. A
// dynamic step whose event has no entry in timedStepSeconds moves on without waiting.
engine::Routine StepSequencer::AwaitStep(engine::Ref<InteractiveObjectTrigger> part, std::string eventName) {
    if (settings.timedDynamicSteps && DynamicStep() && !TourOn()) {
        if (auto it = timedStepSeconds.find(eventName); it != timedStepSeconds.end())
            co_await engine::WaitForSeconds(it->second);
        else
            Log::Info("No Condition found for dynamic switch. Moving to the next step.");
        co_return;
    }
    // The part's animation runs through once before the step is done; a part without an
    // animation of its own waits stepAnimationSeconds.
    engine::Ref<engine::Animator> animator = part ? AnimatorOf(part->gameObject()) : nullptr;
    if (animator && (settings.stepWaitsOnAnyState || animator->HasState(0, eventName)))
        co_await AwaitAnimation(animator);
    else
        co_await engine::WaitForSeconds(stepAnimationSeconds);
    co_await engine::NextFrame();
}

// The flag lives in the frame of SwitchToNext, which awaits this routine; an override must not
// keep the pointer after it ends. Leaving it alone lets the walk advance.
engine::Routine StepSequencer::OnStepDone(engine::Ref<InteractiveObjectTrigger>, std::string, bool*) {
    co_return;
}

engine::Routine StepSequencer::SwitchToNext(engine::Ref<InteractiveObjectTrigger> part,
                                            std::string eventName) {
    // Several parts may answer one event: the step they finish moves on once.
    const int run = run_, step = currentObjectIndex_;
    // The pair of run and step is the claim on an advance. If two parts answer step 2 of run 0,
    // the first stores (0, 2) and the second finds it and stops, as does a repeated event during
    // the wait.
    if (advancingRun_ == run && advancingStep_ == step) co_return;
    advancingRun_ = run;
    advancingStep_ = step;
    co_await AwaitStep(part, eventName);
    bool advance = true;
    co_await OnStepDone(part, eventName, &advance);
    // Releasing the claim lets the same step be answered again when the hook cleared the flag. A
    // claim made meanwhile by another step or run is left in place.
    if (advancingRun_ == run && advancingStep_ == step) advancingRun_ = advancingStep_ = -1;
    if (run_ != run) co_return;  // the experiment was reset meanwhile
    if (advance) Advance();
}

// With three steps the index goes 0, 1, 2 and stops at 3, where AwaitedPart() is null and the end
// hook runs.
void StepSequencer::Advance() {
    int steps = StepCount();
    if (currentObjectIndex_ < steps) ++currentObjectIndex_;
    if (currentObjectIndex_ < steps)
        InitSequence();
    else
        OnSequenceEnd();
}

void StepSequencer::OnSequenceEnd() {
    // A negative selfRunTourEndSeconds turns the hand-back off, and the experiment ends with the
    // reset hint.
    if (settings.selfRunTourEndSeconds >= 0 && TourOn() && settings.selfRunExperiments.count(gameObject()->name)) {
        StartCoroutine(HandTourBack(run_));
        return;
    }
    StartCoroutine(ShowResetInstruction());
}

engine::Routine StepSequencer::HandTourBack(int run) {
    co_await engine::WaitForSeconds(settings.selfRunTourEndSeconds);
    // The run number was passed by value at the start, so a reset during the wait makes the two
    // differ and no message goes out.
    if (run == run_) ModuleEventBus::TriggerEvent(settings.bus, "instructionEnd", gameObject()->name);
}

engine::Routine StepSequencer::ShowResetInstruction() {
    co_await engine::WaitForSeconds(10);
    // The module's quiz holds the hint back while it is open.
    if (!settings.quizName.empty())
        while (GameObject::Find(settings.quizName)) co_await engine::WaitForSeconds(2);
    if (!resetButton) co_return;
    if (!TourOn()) {
        GameObject* hint = Child(resetButton->gameObject(), 1);
        Show(hint, true);
        // The hint's own button (where its template has one) resets the experiment too.
        if (GameObject* holder = ChildIfAny(ChildIfAny(hint, 2), 1))
            if (auto* start = holder->GetComponent<engine::Button>()) {
                // The same hint is reused at each end of the sequence; without clearing, one press
                // would send the reset several times.
                start->onClick.RemoveAllListeners();
                std::string bus = settings.bus, name = gameObject()->name;
                start->onClick.AddListener(
                    [bus, name] { ModuleEventBus::TriggerEvent(bus, "resetExperiment", name); });
            }
    } else {
        resetButton->interactable = true;
        Show(Child(resetButton->gameObject(), 0), true);
    }
}

// Reset comes last because the control panel message is sent only while the apparatus copy still
// exists.
void StepSequencer::Disable() {
    if (!ViewButtons.empty() && ViewButtons[0] && ViewButtons[0]->activeSelf())
        ViewButtons[0]->SetActive(false);
    if (childObject_ && !settings.controlPanelName.empty())
        ModuleEventBus::TriggerEvent(settings.bus, "ShowHideControlUI",
                                     ControlUIObject{false, settings.controlPanelName});
    if (!settings.quizName.empty())
        if (GameObject* quiz = GameObject::Find(settings.quizName)) quiz->SetActive(false);
    gameObject()->SetActive(false);
    Reset();
}

// A second call in a row does nothing, not even OnReset. No step is started here; that takes
// another activation.
void StepSequencer::Reset() {
    if (!childObject_) return;
    engine::World::Current().DestroyImmediate(childObject_.get());
    interactionSequence.clear();
    refObjects.clear();
    childObject_.reset();
    currentObjectIndex_ = 0;
    // Waiting routines compare their stored number with this one, which also makes a pending
    // advance claim of the old run void.
    ++run_;
    OnReset();
}

}  // namespace kit
