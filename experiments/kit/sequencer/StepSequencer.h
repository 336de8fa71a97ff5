#pragma once
// An experiment of a tabbed lab: on Enable it creates its apparatus from a template, sets the
// camera, finds the clickable parts and orders them by `sequence`; each step waits for its part's
// event, plays the animation state of that name, waits for it to finish and moves on. In the tour
// it shows an instruction bubble at the part and marks the last part. After the last step it shows
// the reset hint (the next-experiment hint in the tour) 10 s later. Disable returns it to Off.
//
// The walk is the kit's; a module changes it through `settings` and the virtual hooks below, never
// by hiding one of these methods (the activity controller reaches "TriggerEvent" by name and would
// miss a same-named method of the module).
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/labframe/ActivityInterface.h"
#include "experiments/kit/labframe/LabFrameSettings.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace kit {

class InteractiveObjectTrigger;

class StepSequencer : public engine::Behaviour, public ActivityInterface {
  public:
    LabFrameSettings settings;
    // Timed steps (isDynamicSwitch): seconds to wait by event name instead of the animation.
    std::map<std::string, float> timedStepSeconds;
    float stepAnimationSeconds = 0;  // used when a part has no animation of its own

    engine::Ref<engine::GameObject> ExperimentPrefab;
    std::vector<int> sequence;
    std::vector<engine::Ref<InteractiveObjectTrigger>> refObjects;
    std::vector<engine::Ref<InteractiveObjectTrigger>> interactionSequence;
    std::vector<std::string> instructionSequence;
    std::vector<std::string> observeInstructionSequence;
    engine::Ref<engine::GameObject> experimentInstructionUIParent;
    engine::Ref<engine::GameObject> instructionPrefab;
    engine::Ref<engine::GameObject> observeInstructionPrefab;
    std::vector<bool> isDynamicSwitch;
    engine::Ref<engine::Button> resetButton;
    std::vector<engine::Ref<engine::GameObject>> ViewButtons;
    engine::Ref<engine::GameObject> target;

    void Enable() override;
    void Disable() override;
    void Reset() override;
    engine::GameObject* ApparatusTemplate() override { return ExperimentPrefab.get(); }

    void OnActivate();
    // Shows the awaited step: its collider on, the idle outline pending, in the tour its bubble.
    void InitSequence();
    // A part's event: the awaited step is answered, the parts naming the event play it, and the
    // step moves on once (however many parts answer) after its animation.
    void TriggerEvent(const std::string& eventName);
    // Moves to the next step, or ends the sequence after the last (a module's own controller
    // ends an experiment without steps this way).
    void Advance();
    engine::Routine ShowResetInstruction();
    void StopBlinking(InteractiveObjectTrigger* part);

    int currentObjectIndex() const { return currentObjectIndex_; }
    void SetCurrentObjectIndex(int index) { currentObjectIndex_ = index; }
    int StepCount() const { return static_cast<int>(interactionSequence.size()); }
    InteractiveObjectTrigger* AwaitedPart() const;
    engine::GameObject* childObject() const { return childObject_.get(); }
    bool TourOn() const;

    // The part's animator plays its state; the step is done once that state has run through
    // twice in a row (normalised time above 1).
    static engine::Routine AwaitAnimation(engine::Ref<engine::Animator> animator);

  protected:
    // ---- hooks ----
    // The apparatus's camera set-up; the module's camera applies the zoom.
    virtual void ApplyCameraSetup(const CameraSetup& setup);
    // The apparatus copy is up and its parts are ordered; false when the module starts the first
    // step itself (a start prompt, its own controller).
    virtual bool OnApparatusCreated() { return true; }
    // The awaited step has been shown (collider on; in the tour its bubble is up).
    virtual void OnStepShown(InteractiveObjectTrigger* part, int index) {}
    // The awaited part has waited `settings.idleSeconds` without a click: its outline lights.
    virtual void OnIdle(InteractiveObjectTrigger* part, int index);
    // The tour bubble of the awaited step is made: places it and adds the module's listeners to
    // its button (null without one). The kit's listener ("interact" with the part) is already on.
    virtual void PlaceBubble(engine::GameObject* bubble, engine::Button* button,
                             InteractiveObjectTrigger* part) {}
    // The awaited step has been answered (its outline goes out).
    virtual void OnStepAnswered(InteractiveObjectTrigger* part, int index) {}
    // An event arrived for the running sequence, once, before the parts play it.
    virtual void OnEvent(const std::string& eventName) {}
    // A part names the event: the module's reactions, before the part plays it.
    virtual void OnPartEvent(InteractiveObjectTrigger* part, const std::string& eventName) {}
    // How long the answered step takes; the kit's waits the timed step or the part's animation.
    virtual engine::Routine AwaitStep(engine::Ref<InteractiveObjectTrigger> part, std::string eventName);
    // The step's wait is over; clear `*advance` when the module moves the sequence on itself.
    virtual engine::Routine OnStepDone(engine::Ref<InteractiveObjectTrigger> part, std::string eventName,
                                       bool* advance);
    // After the last step; the kit's shows the reset hint.
    virtual void OnSequenceEnd();
    // The apparatus copy has been dropped.
    virtual void OnReset() {}

    // A bubble of the module's own, off the step walk (a chain of prompts, a controller's hint): a copy
    // of the instruction prefab under the instruction holder with the text, its pointer at the anchor
    // and its button (where the step bubbles have theirs, null without) cleared of listeners. Null
    // without a prefab or a holder.
    engine::GameObject* OpenBubble(const std::string& text, engine::Vector3 anchor, engine::Button** button);

    // Whether the awaited step is a dynamic one (isDynamicSwitch).
    bool DynamicStep() const;
    // The run's state: the awaited step, the apparatus copy (none while idle), the pending idle
    // routine, and the run number (a reset starts a new run; an old run's routines stop).
    int currentObjectIndex_ = 0;
    engine::Ref<engine::GameObject> childObject_;
    engine::Coroutine blinkingCoroutine_;
    int run_ = 0;

  private:
    engine::Routine SwitchToNext(engine::Ref<InteractiveObjectTrigger> part, std::string eventName);
    engine::Routine TryInitAgain();
    engine::Routine IdleAfter(engine::Ref<InteractiveObjectTrigger> part, int index, float seconds);
    // A self-run experiment's end in the tour (settings.selfRunTourEndSeconds), unless a reset came.
    engine::Routine HandTourBack(int run);
    void MakeBubble(InteractiveObjectTrigger* part, engine::GameObject* holder);
    // A copy of the instruction prefab under the holder with the text (unless null), and its button
    // cleared of listeners.
    engine::GameObject* NewBubble(engine::GameObject* holder, const std::string* text,
                                  engine::Button** button);
    // The step whose advance is pending (run and step), so several parts advance it once.
    int advancingRun_ = -1, advancingStep_ = -1;
};

}  // namespace kit
