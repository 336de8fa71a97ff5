/*
 * Turns a click on a part, by the student or by the tour, into an event for the step engine,
 * taking the animation name from `effectofConcController` when one is set.
 */
#include "experiments/chemistry/ck/InteractiveObjectTrigger.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "experiments/chemistry/ck/Exp_Object.h"
#include "experiments/chemistry/ck/ThiosulphateBench.h"

namespace CK {

void InteractiveObjectTrigger::Operate(bool byStudent) {
    engine::Log::Info("Clicked");
    if (exp_object) exp_object->colliderclicked = byStudent;
    if (auto* c = effectofConcController.get())
        animationTrigger = c->TakeOneRandomSet.AnimationStateName4Beaker;
    if (GetComponent<engine::CapsuleCollider>()) Interact(gameObject()->name);
}

void InteractiveObjectTrigger::OnMouseDown() { Operate(true); }
void InteractiveObjectTrigger::OnMouseDownn() { Operate(false); }

void InteractiveObjectTrigger::Interact(const std::string& str) {
    if (str != gameObject()->name) return;
    if (auto* c = GetComponent<engine::CapsuleCollider>()) {
        // Operated once each time its step comes.
        if (!c->enabled()) return;
        // Goes off before the event is sent, so a second click during the animation stops at the
        // check above. A part without a capsule sends its event on each call.
        c->set_enabled(false);
    }
    if (exp_object) exp_object->TriggerEvent(animationTrigger);
}

}  // namespace CK
