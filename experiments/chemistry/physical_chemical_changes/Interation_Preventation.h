#pragma once
// An inspectable part of the rusting vehicle: a click shows its information objects and makes it
// unclickable; in the tour it also moves the tour on.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace PhysicalAndChemicalChanges {

class Interation_Preventation
    : public Lab::Thin<Interation_Preventation, engine::Behaviour, "Interation_Preventation"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> gameObjecton;

    void OnMouseDown() override;
    void intract();
    void Inspect();
};

}  // namespace PhysicalAndChemicalChanges
