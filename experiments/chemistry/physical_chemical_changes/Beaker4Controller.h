#pragma once
// The measuring vessel of the crystallisation bench: its water rises from its animation events,
// and it fills the evaporating dish.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace PhysicalAndChemicalChanges {

class Beaker4Controller : public Lab::Thin<Beaker4Controller, engine::Behaviour, "Beaker4Controller"> {
  public:
    engine::Ref<engine::GameObject> waterlevelofMeasuring;

    void Start() override;
    void waterleval();
    void waterbowlon();
    engine::Routine Rise();
};

}  // namespace PhysicalAndChemicalChanges
