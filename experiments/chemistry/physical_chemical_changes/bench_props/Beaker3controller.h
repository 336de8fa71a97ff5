#pragma once
// The filtering beaker: filter paper colour, the dish's water and the impure residue.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Animator;
}  // namespace engine

namespace PhysicalAndChemicalChanges {

class Beaker3controller : public Lab::Thin<Beaker3controller, engine::Behaviour, "Beaker3controller"> {
  public:
    engine::Ref<engine::GameObject> waterDropBund, beaker3water, bowlwater, bowlpowder;
    engine::Ref<engine::Animator> peper;
    engine::Ref<engine::GameObject> impure;
    void Start() override;
    void bowlwaterandpowderon();
    void bundOn();
    void bundOff();
    void pepercolorchange();
    void waterlevelupBawlslow();
    void waterleveldownbeaker3all();
    void wateroff();
};

}  // namespace PhysicalAndChemicalChanges
