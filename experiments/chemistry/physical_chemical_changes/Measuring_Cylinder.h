#pragma once
// The crystallisation measuring cylinder's animation events: it pours water into the third beaker.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace PhysicalAndChemicalChanges {

class Measuring_Cylinder : public Lab::Thin<Measuring_Cylinder, engine::Behaviour, "Measuring_Cylinder"> {
  public:
    engine::Ref<engine::GameObject> waterlevelofMeasuring, Beaker3water;
    std::vector<engine::Ref<engine::GameObject>> smallCrystal;

    void Start() override;
    void wateroff();
    void Beaker3Addmoreadd();
    void waterlevel();
    void waterleveldownwhenaddinbeaker3();
    void smallpartOff();
};

}  // namespace PhysicalAndChemicalChanges
