#pragma once
// A clickable part of an experiment's apparatus. Each click (or an "interact" event naming it)
// moves it through up to `kMaxTriggers` states and fires the new state's animation event as
// "triggerEvent", then "instructionNext" for the tour's bubble and, on the tour's last part,
// "instructionEnd"; the step sequencer plays the animation and moves the experiment on. A part
// answers the pointer once per step: its capsule collider is turned off after a click and back
// on when its step comes. A module adds its behaviour through the hooks, never by hiding Interact.
#include <any>
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace kit {

class InteractiveObjectTrigger : public engine::Behaviour {
  public:
    static constexpr int kMaxTriggers = 6;
    std::string bus;  // the module's bus channel
    int toggle = 0;   // the number of states (0 or 1: one event, fired on every click)
    // The event of each state; the scenes name them "animationTrigger", "animationTrigger2", ...
    std::array<std::string, kMaxTriggers> triggers;
    int toggleState = 0;
    bool lastInExperiment = false;
    std::string experiment;
    // The last part of the tour's experiment reports the end once its own animation (or the
    // nearest one above it) has run out twice, or after 5 s without one, rather than at its click:
    // the next experiment is then not offered over a step still playing. Off: at the click.
    bool waitForLastStep = false;

    void Start() override;
    void OnMouseDown() override;
    void Interact(const std::any& name);
    void InteractNamed(const std::string& name) { Interact(std::any(name)); }
    bool HasTrigger(const std::string& eventName) const;
    // The event of state n (1..kMaxTriggers); "" out of range.
    const std::string& Trigger(int n) const;

  protected:
    // Before the click is handled, and after (with the state whose event was fired, 0-based).
    virtual void Interacting() {}
    virtual void Interacted(int state) {}
    // Whether this part, as the last of the tour's experiment, reports the experiment's end.
    virtual bool ReportsTourEnd() const { return true; }

  private:
    void Fire(const std::string& eventName, const std::string& argument) const;
    engine::Routine WaitForLastStepToComplete();
};

}  // namespace kit
