#pragma once
// The acid bottle's beaker: its water drop rises and its cover plays.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace PhysicalAndChemicalChanges {

class Beaker1controller : public Lab::Thin<Beaker1controller, engine::Behaviour, "Beaker1controller"> {
  public:
    engine::Ref<engine::GameObject> waterlevelofMeasuring;
    engine::Ref<engine::GameObject> h2so4cover;
    void Start() override;
    void waterDropOn();
    void h2so4coverAnimOn();
    void h2so4coverAnimOff();
};

}  // namespace PhysicalAndChemicalChanges
