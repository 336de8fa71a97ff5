#pragma once
// A clickable part of an apparatus: each click (with its capsule collider on) or "interact" naming
// it performs one step of up to six, raising the step's animation name as "triggerEvent", then
// "instructionNext" for the tour's bubble and, on the tour's last part, "instructionEnd". The
// part's collider goes off with the click. The animation clips of the parts call the hooks below.
#include <any>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace PhysicalAndChemicalChanges {

class InteractiveObjectTrigger : public engine::Behaviour {
  public:
    static inline engine::Ref<InteractiveObjectTrigger> instance;

    int toggle = 0;
    std::string animationTrigger, animationTrigger2, animationTrigger3, animationTrigger4, animationTrigger5,
        animationTrigger6;
    int toggleState = 0;
    bool lastInExperiment = false;
    std::string experiment;

    void Start() override;
    void OnMouseDown() override;
    void Interact(const std::any& name);
    void InteractNamed(const std::string& name) { Interact(std::any(name)); }
    // Any of the six names.
    bool HasTrigger(const std::string& eventName) const;
    const std::string& TriggerName(int n) const;  // 1..6

    // Animation-event hooks.
    void brokegg();
    void plate2eggvisible();
    void dancingeggoff();
    void startclock();
    void stoptclock();
    void Crystalon();
    void waterbowloff();
    void waterleveldownballallcom();
    void waterbowlon();
    engine::Routine waterleveldownballall();

  private:
    void Fire(const std::string& eventName, const std::string& argument) const;
};

}  // namespace PhysicalAndChemicalChanges
