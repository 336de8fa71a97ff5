#pragma once
// A heated beaker: its vapour rises for 3 s after the flame goes out.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace PhysicalAndChemicalChanges {

class beaker2 : public Lab::Thin<beaker2, engine::Behaviour, "beaker2"> {
  public:
    engine::Ref<engine::GameObject> flameoff, Bubbleoff, vapouroff;
    void flameofff();
    void vapourOff();
};

}  // namespace PhysicalAndChemicalChanges
