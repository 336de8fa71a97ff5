/*
 * Adds this bench's rules to the kit's clickable part and gives the animation clips hooks into the
 * other controllers. A press goes through the capsule collider check in OnMouseDown to the
 * inherited Interact; the overrides below add what this bench does around a step. The hooks find
 * their targets through the static instance pointers and do nothing when the target is absent.
 */
#include "experiments/chemistry/physical_chemical_changes/InteractiveObjectTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Renderer.h"
#include "experiments/chemistry/physical_chemical_changes/BoilingofeggsController.h"
#include "experiments/chemistry/physical_chemical_changes/ClockControllerma.h"
#include "experiments/chemistry/physical_chemical_changes/CrystallizationController.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/chemistry/physical_chemical_changes/burnerController.h"
#include "experiments/chemistry/physical_chemical_changes/slideroff.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/labframe/Model.h"

namespace PhysicalAndChemicalChanges {

// Each part that starts overwrites instance, so with several parts in a scene it is no way to
// reach a particular one.
void InteractiveObjectTrigger::Start() {
    instance = this;
    kit::InteractiveObjectTrigger::Start();
}

void InteractiveObjectTrigger::OnMouseDown() {
    engine::Debug::Log("inside " + gameObject()->name);
    auto* c = gameObject()->GetComponent<engine::CapsuleCollider>();
    if (c && c->enabled()) Interact(std::any(gameObject()->name));
}

void InteractiveObjectTrigger::Interacting() {
    // In free mode the student who presses a part has started: the prompt would only stay on the
    // screen beside the bench until the inference (in the tour its Start opens the first step).
    if (!TourOn()) HideStartPrompts();
    // The object's name decides, so renaming the burner in the scene would leave burnerclick
    // unset.
    if (gameObject()->name == "Burner" && slideroff::instance) slideroff::instance->burnerclick = true;
}

void InteractiveObjectTrigger::Interacted(int state) {
    // States count from zero: state 3 is the fourth step, the last one of a part whose toggle is
    // 4.
    if (toggle == 4 && state == 3) kit::SetOutline(gameObject(), false);
    // Not tied to a state, so a part with this second trigger loses its renderer after whichever
    // step reports here.
    if (Trigger(1) == "New Animation")
        if (auto* r = gameObject()->GetComponent<engine::Renderer>()) r->set_enabled(false);
}

// The names must match in full: "Test_Tube (1)" is held back, but an object called "Test_Tube"
// would report the end.
bool InteractiveObjectTrigger::ReportsTourEnd() const {
    const std::string& self = gameObject()->name;
    return self != "Knife" && self != "Test_Tube (1)" && self != "Litmus_Paper_Red";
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
    // Speed and timer are set before StartClock, so each call begins the count at 0.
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
        kit::Show(kit::Child(CrystallizationController::instance->Bowl.get(), 0), true);
}

engine::Routine InteractiveObjectTrigger::waterleveldownballall() {
    float t = 0;
    while (t < 2) {
        // Fetched again on each pass, because frames go by between passes and the controller may
        // be gone by then; the routine then ends.
        auto* c = CrystallizationController::instance.get();
        if (!c || !c->bawlwater) co_return;
        // The height falls in a straight line from 0.18: at t = 1 it is 0.18 - 0.18 * 1 / 2 =
        // 0.09.
        c->bawlwater->transform()->localScale = {1, 0.18f + (0 - 0.18f) * t / 2, 1};
        c->bawlwater->SetActive(false);
        t += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
}

}  // namespace PhysicalAndChemicalChanges
