#pragma once
// An experiment of a tabbed lab: on Enable it creates its apparatus from a template, sets the
// camera, finds the clickable parts and orders them by `sequence`; each step waits for its part's
// event, plays the animation state of that name, waits for it to finish and moves on. In the tour
// it shows an instruction bubble at the part and marks the last part. After the last step it shows
// the reset hint (the next-experiment hint in the tour) 10 s later. Disable returns it to Off.
// A module subclasses it as its ExperimentObject and fills `settings`.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/labframe/ActivityInterface.h"
#include "experiments/kit/labframe/LabFrameSettings.h"

namespace engine {
class Button;
}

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

    void OnActivate();
    void InitSequence();
    void TriggerEvent(const std::string& eventName);
    engine::Routine SwitchToNext(engine::Ref<InteractiveObjectTrigger> part, std::string eventName);
    engine::Routine ShowResetInstruction();
    engine::Routine TryInitAgain();
    engine::Routine BlinkWhenIdle(engine::Ref<InteractiveObjectTrigger> part, float seconds);
    void StopBlinking(InteractiveObjectTrigger* part);

    int currentObjectIndex() const { return currentObjectIndex_; }
    engine::GameObject* childObject() const { return childObject_.get(); }
    bool TourOn() const;

  protected:
    // The apparatus's camera set-up; the module's camera applies the zoom.
    virtual void ApplyCameraSetup(const CameraSetup& setup);
    void Advance();

    // The run's state, shared with a module's own step walk so it keeps no second copy: the
    // awaited step, the apparatus copy (none while idle) and the pending outline blink.
    int currentObjectIndex_ = 0;
    engine::Ref<engine::GameObject> childObject_;
    engine::Coroutine blinkingCoroutine_;
};

}  // namespace kit
