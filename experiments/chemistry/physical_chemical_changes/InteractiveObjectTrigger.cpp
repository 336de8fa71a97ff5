#include "experiments/chemistry/physical_chemical_changes/InteractiveObjectTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Renderer.h"
#include "experiments/chemistry/bench_common/BenchParts.h"
#include "experiments/chemistry/physical_chemical_changes/BoilingofeggsController.h"
#include "experiments/chemistry/physical_chemical_changes/ClockControllerma.h"
#include "experiments/chemistry/physical_chemical_changes/CrystallizationController.h"
#include "experiments/chemistry/physical_chemical_changes/EventManager.h"
#include "experiments/chemistry/physical_chemical_changes/burnerController.h"
#include "experiments/chemistry/physical_chemical_changes/slideroff.h"
#include "experiments/kit/labframe/Model.h"

namespace PhysicalAndChemicalChanges {

void InteractiveObjectTrigger::Start() {
    instance = this;
    // Never unsubscribed: the bus skips this listener once the part is destroyed by a reset.
    EventManager::StartListening(
        "interact", [this](const std::any& a) { Interact(a); }, this);
}

void InteractiveObjectTrigger::OnMouseDown() {
    engine::Debug::Log("inside " + gameObject()->name);
    auto* c = gameObject()->GetComponent<engine::CapsuleCollider>();
    if (c && c->enabled()) Interact(std::any(gameObject()->name));
}

void InteractiveObjectTrigger::Fire(const std::string& eventName, const std::string& argument) const {
    EventManager::TriggerEvent(eventName, argument);
}

const std::string& InteractiveObjectTrigger::TriggerName(int n) const {
    switch (n) {
        case 2:
            return animationTrigger2;
        case 3:
            return animationTrigger3;
        case 4:
            return animationTrigger4;
        case 5:
            return animationTrigger5;
        case 6:
            return animationTrigger6;
        default:
            return animationTrigger;
    }
}

bool InteractiveObjectTrigger::HasTrigger(const std::string& e) const {
    for (int n = 1; n <= 6; ++n)
        if (TriggerName(n) == e) return true;
    return false;
}

void InteractiveObjectTrigger::Interact(const std::any& arg) {
    const std::string self = gameObject()->name;
    if (kit::ArgText(arg) != self) return;
    if (self == "Burner" && slideroff::instance) slideroff::instance->burnerclick = true;
    if (toggle >= 2 && toggle <= 6) {
        int state = toggleState < 0 ? 0 : (toggleState > toggle - 1 ? toggle - 1 : toggleState);
        if (toggle >= 3 && state >= 1) {
            static const char* lines[] = {"", "Second State", "Third State", "Fourth State"};
            engine::Debug::Log(lines[state < 3 ? state : 3]);
        }
        Fire("triggerEvent", TriggerName(state + 1));
        if (toggle == 4 && state == 3) bench::SetOutline(gameObject(), false);
        if (state < toggle - 1)
            toggleState = state + 1;
        else if (toggle == 2 && (self == "Nob_Lab" || self == "Nob"))
            toggleState = 0;
        else
            toggleState = state;
    } else {
        engine::Debug::Log("Going default");
        Fire("triggerEvent", animationTrigger);
    }
    Fire("instructionNext", "WorldSpaceInstruction(Clone)");
    if (lastInExperiment && self != "Knife" && self != "Test_Tube (1)" && self != "Litmus_Paper_Red")
        Fire("instructionEnd", experiment);
    kit::Model::Instance().getterSetter = self;
    if (auto* c = gameObject()->GetComponent<engine::CapsuleCollider>()) c->set_enabled(false);
    if (animationTrigger == "New Animation")
        if (auto* r = gameObject()->GetComponent<engine::Renderer>()) r->set_enabled(false);
}

void InteractiveObjectTrigger::brokegg() {
    if (BoilingofeggsController::instance) BoilingofeggsController::instance->eggBroken();
}

void InteractiveObjectTrigger::plate2eggvisible() {
    if (BoilingofeggsController::instance) BoilingofeggsController::instance->plate2egg();
}

void InteractiveObjectTrigger::dancingeggoff() {
    if (burnerController::instance && burnerController::instance->dancingegg)
        burnerController::instance->dancingegg->SetActive(false);
}

void InteractiveObjectTrigger::startclock() {
    if (!ClockControllerma::instance) return;
    ClockControllerma::instance->speed = 116;
    ClockControllerma::instance->timer = 0;
    ClockControllerma::instance->StartClock();
}

void InteractiveObjectTrigger::stoptclock() {
    if (ClockControllerma::instance) ClockControllerma::instance->StopClock();
}

void InteractiveObjectTrigger::Crystalon() {
    if (CrystallizationController::instance) CrystallizationController::instance->crystalon();
}

void InteractiveObjectTrigger::waterbowloff() { StartCoroutine(waterleveldownballall()); }
void InteractiveObjectTrigger::waterleveldownballallcom() { StartCoroutine(waterleveldownballall()); }

void InteractiveObjectTrigger::waterbowlon() {
    if (CrystallizationController::instance)
        bench::Show(bench::Child(CrystallizationController::instance->Bowl.get(), 0), true);
}

engine::Routine InteractiveObjectTrigger::waterleveldownballall() {
    float t = 0;
    while (t < 2) {
        auto* c = CrystallizationController::instance.get();
        if (!c || !c->bawlwater) co_return;
        c->bawlwater->transform()->localScale = {1, 0.18f + (0 - 0.18f) * t / 2, 1};
        c->bawlwater->SetActive(false);
        t += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
}

}  // namespace PhysicalAndChemicalChanges
