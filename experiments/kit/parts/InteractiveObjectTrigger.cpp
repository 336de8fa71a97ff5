#include "experiments/kit/parts/InteractiveObjectTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
    if (lastInExperiment && ReportsTourEnd()) Fire("instructionEnd", experiment);
    Model::Instance().getterSetter = self;
    if (auto* c = gameObject()->GetComponent<engine::CapsuleCollider>()) c->set_enabled(false);
    Interacted(state);
}

}  // namespace kit
