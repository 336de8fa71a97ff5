#pragma once
// Hides a slider when its object is enabled; records that the burner part was clicked.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace PhysicalAndChemicalChanges {

class slideroff : public Lab::Thin<slideroff, engine::Behaviour, "slideroff"> {
  public:
    engine::Ref<engine::GameObject> slider;
    bool burnerclick = false;

    void OnEnable() override;
};

}  // namespace PhysicalAndChemicalChanges
