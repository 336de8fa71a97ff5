#pragma once
// Hides the egg held above the burner.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace PhysicalAndChemicalChanges {

class ForcepController : public Lab::Thin<ForcepController, engine::Behaviour, "ForcepController"> {
  public:
    engine::Ref<engine::GameObject> egguperburnerr;
    void egguperburner();
};

}  // namespace PhysicalAndChemicalChanges
