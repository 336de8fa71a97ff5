#pragma once
// Shows the folded filter paper in the funnel.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace PhysicalAndChemicalChanges {

class PEPERFOLDINGCONTROLLER
    : public Lab::Thin<PEPERFOLDINGCONTROLLER, engine::Behaviour, "PEPERFOLDINGCONTROLLER"> {
  public:
    engine::Ref<engine::GameObject> funalpeper;
    void funelpeperon();
};

}  // namespace PhysicalAndChemicalChanges
