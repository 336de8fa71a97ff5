/*
 * Holds the funnel's object and one method that makes it visible; it keeps no state, so repeated
 * calls change nothing further.
 */
#pragma once
// Shows the filter funnel.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace PhysicalAndChemicalChanges {

class funnelController : public Lab::Thin<funnelController, engine::Behaviour, "funnelController"> {
  public:
    engine::Ref<engine::GameObject> funal;
    void funalon();
};

}  // namespace PhysicalAndChemicalChanges
