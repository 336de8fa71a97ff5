/*
 * Holds the animators of the egg's parts and one method that starts them all; the list may be
 * empty or have gaps, which the method skips.
 */
#pragma once
// Breaks the boiled egg.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Animator;
}  // namespace engine

namespace PhysicalAndChemicalChanges {

class spooncontroller : public Lab::Thin<spooncontroller, engine::Behaviour, "spooncontroller"> {
  public:
    std::vector<engine::Ref<engine::Animator>> brokeneggparts;
    void brokenboilegg();
};

}  // namespace PhysicalAndChemicalChanges
