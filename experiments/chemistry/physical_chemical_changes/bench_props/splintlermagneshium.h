/*
 * Holds the two ash objects that one method swaps; there is no method here for swapping them back.
 */
#pragma once
// The splint on the magnesium ash.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace PhysicalAndChemicalChanges {

class splintlermagneshium : public Lab::Thin<splintlermagneshium, engine::Behaviour, "splintlermagneshium"> {
  public:
    engine::Ref<engine::GameObject> asesh, ash1;
    void aseshoff();
};

}  // namespace PhysicalAndChemicalChanges
