#pragma once
// The crystallisation beaker filled in two stages; its flame goes out.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace PhysicalAndChemicalChanges {

class bawlController : public Lab::Thin<bawlController, engine::Behaviour, "bawlController"> {
  public:
    engine::Ref<engine::GameObject> beaker3water, flame;
    void Addwaterlevelupbeaker3();
    void Addwaterlevelupbeaker3more();
    void flameOff();
};

}  // namespace PhysicalAndChemicalChanges
