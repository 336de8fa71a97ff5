#include "experiments/chemistry/physical_chemical_changes/InteractiononAxe.h"

#include "experiments/chemistry/bench_common/BenchParts.h"
#include "experiments/chemistry/physical_chemical_changes/EventManager.h"

namespace PhysicalAndChemicalChanges {

void InteractiononAxe::Interact(const std::string& name) {
    if (name != gameObject()->name) return;
    bench::SetColliders(gameObject(), false);
    bench::SetOutline(gameObject(), false);
    bench::SetOutline(wood.get(), false);
    bench::PlayState(gameObject(), animationTrigger);
    EventManager::TriggerEvent("StartClock", std::string("Start"));
}

}  // namespace PhysicalAndChemicalChanges
