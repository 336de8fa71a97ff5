/*
 * Holds the animator of the boiled egg and one method that starts its cutting clip; the knife
 * itself isn't moved by this class.
 */
#pragma once
// Cuts the boiled egg.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Animator;
}  // namespace engine

namespace PhysicalAndChemicalChanges {

class knifecontroller : public Lab::Thin<knifecontroller, engine::Behaviour, "knifecontroller"> {
  public:
    engine::Ref<engine::Animator> whiteegg;
    void cutegg();
};

}  // namespace PhysicalAndChemicalChanges
