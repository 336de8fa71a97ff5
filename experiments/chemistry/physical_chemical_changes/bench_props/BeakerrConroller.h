/*
 * Holds the pot's water object and one method that starts its liquid clip; no progress is stored
 * here, so each call starts it anew.
 */
#pragma once
// The egg pot's water.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace PhysicalAndChemicalChanges {

class BeakerrConroller : public Lab::Thin<BeakerrConroller, engine::Behaviour, "BeakerrConroller"> {
  public:
    engine::Ref<engine::GameObject> potwater;
    void potwaterenable();
};

}  // namespace PhysicalAndChemicalChanges
