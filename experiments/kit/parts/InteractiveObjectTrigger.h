#pragma once
// A clickable part of an experiment's apparatus. Each click (or an "interact" event naming it)
// moves it through up to four states and fires the new state's animation event as "triggerEvent";
// the step sequencer plays the animation and moves the experiment on. A part answers the pointer
// once per step: its capsule collider is turned off after a click and back on when its step comes.
#include <any>
#include <string>

#include "engine/core/Behaviour.h"

namespace kit {

class InteractiveObjectTrigger : public engine::Behaviour {
  public:
    std::string bus;  // the module's bus channel
    int toggle = 0;
    std::string animationTrigger, animationTrigger2, animationTrigger3, animationTrigger4;
    int toggleState = 0;
    bool lastInExperiment = false;
    std::string experiment;

    void Start() override;
    void OnMouseDown() override;
    void Interact(const std::any& name);
    void InteractNamed(const std::string& name) { Interact(std::any(name)); }
    bool HasTrigger(const std::string& eventName) const;

  private:
    void Fire(const std::string& eventName, const std::string& argument) const;
};

}  // namespace kit
