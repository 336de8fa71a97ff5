/*
 * Holds the egg's object and one method that makes it visible, with the same result however often
 * it is called.
 */
#pragma once
// Shows the egg.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace PhysicalAndChemicalChanges {

class eggcon : public Lab::Thin<eggcon, engine::Behaviour, "eggcon"> {
  public:
    engine::Ref<engine::GameObject> egg;
    void eggon();
};

}  // namespace PhysicalAndChemicalChanges
