/*
 * Answers an interaction that names this object by ending its pressable state, playing its
 * animation and starting the clock.
 */
#include "experiments/chemistry/physical_chemical_changes/InteractiononAxe.h"

#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void InteractiononAxe::Interact(const std::string& name) {
    // A call carrying another object's name changes nothing, not even the start prompts.
    if (name != gameObject()->name) return;
    if (!TourOn()) HideStartPrompts();  // begun: the prompt's job is done
    kit::SetColliders(gameObject(), false);
    kit::SetOutline(gameObject(), false);
    kit::SetOutline(wood.get(), false);
    kit::PlayState(gameObject(), animationTrigger);
    EventManager::TriggerEvent("StartClock", std::string("Start"));
}

}  // namespace PhysicalAndChemicalChanges
