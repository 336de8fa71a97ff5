#include "experiments/kit/parts/InteractiveObjectTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/labframe/Model.h"

namespace kit {

void InteractiveObjectTrigger::Start() {
    ModuleEventBus::StartListening(
        bus, "interact", [this](const std::any& a) { Interact(a); }, this);
}

void InteractiveObjectTrigger::OnMouseDown() { Interact(std::any(gameObject()->name)); }

void InteractiveObjectTrigger::Fire(const std::string& eventName, const std::string& argument) const {
    ModuleEventBus::TriggerEvent(bus, eventName, argument);
}

bool InteractiveObjectTrigger::HasTrigger(const std::string& e) const {
    return animationTrigger == e || animationTrigger2 == e || animationTrigger3 == e ||
           animationTrigger4 == e;
}

void InteractiveObjectTrigger::Interact(const std::any& arg) {
    const std::string& self = gameObject()->name;
    if (ArgText(arg) != self) return;
    const std::string* triggers[4] = {&animationTrigger, &animationTrigger2, &animationTrigger3,
                                      &animationTrigger4};
    static const char* stateLines[4] = {nullptr, "Second State", "Third State", "Fourth State"};
    if (toggle >= 2 && toggle <= 4) {
        int state = std::clamp(toggleState, 0, toggle - 1);
        if (stateLines[state] && toggle > 2) engine::Log::Info(stateLines[state]);
        Fire("triggerEvent", *triggers[state]);
        if (state < toggle - 1)
            toggleState = state + 1;
        else if (toggle == 2 && (self == "Nob_Lab" || self == "Nob"))
            toggleState = 0;
        else
            toggleState = state;
    } else {
        engine::Log::Info("Going default");
        Fire("triggerEvent", animationTrigger);
    }
    Fire("instructionNext", "WorldSpaceInstruction(Clone)");
    if (lastInExperiment) Fire("instructionEnd", experiment);
    Model::Instance().getterSetter = self;
    if (auto* c = gameObject()->GetComponent<engine::CapsuleCollider>()) c->set_enabled(false);
}

}  // namespace kit
