#include "experiments/kit/parts/InteractiveObjectTrigger.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/labframe/Model.h"

namespace kit {

void InteractiveObjectTrigger::Start() {
    // Never unsubscribed: the bus skips this listener once the part is destroyed by a reset.
    ModuleEventBus::StartListening(
        bus, "interact", [this](const std::any& a) { Interact(a); }, this);
}

void InteractiveObjectTrigger::OnMouseDown() {
    // A part whose collider is off has had its click for this step.
    auto* c = gameObject()->GetComponent<engine::CapsuleCollider>();
    if (c && !c->enabled()) return;
    Interact(std::any(gameObject()->name));
}

void InteractiveObjectTrigger::Fire(const std::string& eventName, const std::string& argument) const {
    ModuleEventBus::TriggerEvent(bus, eventName, argument);
}

const std::string& InteractiveObjectTrigger::Trigger(int n) const {
    static const std::string none;
    return n >= 1 && n <= kMaxTriggers ? triggers[n - 1] : none;
}

bool InteractiveObjectTrigger::HasTrigger(const std::string& e) const {
    return !e.empty() && std::find(triggers.begin(), triggers.end(), e) != triggers.end();
}

void InteractiveObjectTrigger::Interact(const std::any& arg) {
    const std::string self = gameObject()->name;
    if (ArgText(arg) != self) return;
    Interacting();
    static const char* stateLines[4] = {nullptr, "Second State", "Third State", "Fourth State"};
    int state = 0;
    if (toggle >= 2 && toggle <= kMaxTriggers) {
        state = std::clamp(toggleState, 0, toggle - 1);
        if (state >= 1 && toggle > 2) engine::Log::Info(stateLines[std::min(state, 3)]);
        Fire("triggerEvent", triggers[state]);
        if (state < toggle - 1)
            toggleState = state + 1;
        else if (toggle == 2 && (self == "Nob_Lab" || self == "Nob"))
            toggleState = 0;
        else
            toggleState = state;
    } else {
        engine::Log::Info("Going default");
        Fire("triggerEvent", triggers[0]);
    }
    Fire("instructionNext", "WorldSpaceInstruction(Clone)");
    if (lastInExperiment && ReportsTourEnd()) {
        if (waitForLastStep)
            StartCoroutine(WaitForLastStepToComplete());
        else
            Fire("instructionEnd", experiment);
    }
    Model::Instance().getterSetter = self;
    if (auto* c = gameObject()->GetComponent<engine::CapsuleCollider>()) c->set_enabled(false);
    Interacted(state);
}

engine::Routine InteractiveObjectTrigger::WaitForLastStepToComplete() {
    engine::Ref<InteractiveObjectTrigger> self(this);
    // The part's own animator, or the nearest above it.
    engine::Ref<engine::Animator> animator;
    for (engine::Transform* t = transform(); t && !animator; t = t->parent())
        animator = engine::Ref<engine::Animator>(t->gameObject()->GetComponent<engine::Animator>());
    if (animator) {
        // Twice: the first may still be the state the click left, the second the step it started.
        // An animator that never runs out (switched off, looping) ends the wait after 20 s, so the
        // tour is not left waiting for ever.
        float waited = 0;
        for (int pass = 0; pass < 2 && waited < 20; ++pass) {
            do {
                co_await engine::NextFrame{};
                waited += engine::Time::deltaTime;
            } while (animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime <= 1 && waited < 20);
        }
    } else {
        co_await engine::WaitForSeconds(5);
    }
    if (self) self->Fire("instructionEnd", self->experiment);
}

}  // namespace kit
