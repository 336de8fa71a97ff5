#pragma once
// The lab's process state on the bus: a scene object announces a state as "changePState" with the
// state as argument; the controller stores it (ExperimentObject::pState) before any bench part
// hears it, and the parts below react: they show or hide an object, unlock a button, play an
// animation, and announce the next state once their animation has run through.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/elasticity/LabFrame.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace Elasticity {

void Announce(PSTATE state);
// Waits `seconds` of scene time, then announces.
engine::Routine AnnounceAfter(float seconds, PSTATE state);
// Waits until the animator's layer-0 state has run past its end, and once more, then announces.
// Without an animator it announces on the next frame.
engine::Routine AnnounceAfterAnimation(engine::Ref<engine::Animator> animator, PSTATE state);
// Listens to "changePState" for the owner's life; the handler gets the announced state.
void ListenToStates(engine::Behaviour* owner, std::function<void(PSTATE)> handler);

// Hides its object when the awaited state is announced.
class DisableObjectOnState : public Lab::Thin<DisableObjectOnState, engine::Behaviour, "DisableObjectOnState"> {
  public:
    engine::Ref<engine::GameObject> ObjectToDisable;
    PSTATE StateToDeactivate = PSTATE::NULL_;
    float changeStateDelay = 0;
    void Start() override;
};

// Shows its object when the awaited state is announced.
class EnableObjectOnState : public Lab::Thin<EnableObjectOnState, engine::Behaviour, "EnableObjectOnState"> {
  public:
    engine::Ref<engine::GameObject> ObjectToEnable;
    PSTATE StateToActivate = PSTATE::NULL_;
    float changeStateDelay = 0;
    void Start() override;
};

// Announces its state 0.1 s after its object is shown (hiding it within that time cancels it).
class SetStateOnActivate : public Lab::Thin<SetStateOnActivate, engine::Behaviour, "SetStateOnActivate"> {
  public:
    PSTATE StateToSet = PSTATE::NULL_;
    float changeStateDelay = 0;
    void OnEnable() override;
};

// Announces its state at once each time its object is hidden.
class SetStateOnDeactivate : public Lab::Thin<SetStateOnDeactivate, engine::Behaviour, "SetStateOnDeactivate"> {
  public:
    PSTATE StateToSet = PSTATE::NULL_;
    float changeStateDelay = 0;
    void OnDisable() override;
};

// A screen button a state unlocks; a click announces `StateToSet` exactly once, however many
// states went by.
class InteractiveObjectUI : public Lab::Thin<InteractiveObjectUI, engine::Behaviour, "InteractiveObjectUI"> {
  public:
    PSTATE StateToActivate = PSTATE::NULL_;
    PSTATE StateToSet = PSTATE::NULL_;
    void Start() override;

  private:
    void Rewire();
    int listener_ = -1;
};

// A bench part the student clicks while the state allows: lit after 5 s idle, it plays its
// animation on a click and announces `StateToSet` once that animation has run through.
class InteractiveObject : public Lab::Thin<InteractiveObject, engine::Behaviour, "InteractiveObject"> {
  public:
    std::string animationTrigger;
    std::string experiment;
    std::vector<PSTATE> StatesToActivate, StatesToDeactivate;
    PSTATE StateToSet = PSTATE::NULL_;
    engine::Ref<engine::Animator> AnimController;
    float changeStateDelay = 0;

    void Start() override;
    void OnMouseDown() override;
    void Interact(const std::any& name);
    void InteractNamed(const std::string& name) { Interact(std::any(name)); }
    void OnPStateChange(PSTATE announced);
    void StopBlinking();
    bool Blinking() const { return blinking_.IsRunning(); }
    bool Clickable() const;

  private:
    void Activate();
    engine::Routine BlinkWhenIdle(float seconds);
    void SetCollider(bool on);
    engine::Coroutine blinking_;
};

// A part that plays its animation when a state is announced, then (with `setStateNeeded`)
// announces its own once the animation has run through.
class ImpactingObject : public Lab::Thin<ImpactingObject, engine::Behaviour, "ImpactingObject"> {
  public:
    std::string AnimationToPlay;
    PSTATE StateToActivate = PSTATE::NULL_;
    PSTATE StateToSet = PSTATE::NULL_;
    engine::Ref<engine::Animator> AnimController;
    float changeStateDelay = 0;
    bool setStateNeeded = true;
    void Start() override;
};

}  // namespace Elasticity
