#pragma once
// The spatula's animation events of "Baking soda + Vinegar": the powder enters the test tube,
// shrinks as it reacts, and the reaction ends with its shrinking state.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace PhysicalAndChemicalChanges {

class spatulacc : public Lab::Thin<spatulacc, engine::Behaviour, "spatulacc"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> UpstandTesttubeParticles;
    engine::Ref<engine::GameObject> powdwrtesttube;

    void UpstandTesttubeParticlesMet();
    void powderOn();
    void reducepowder();
    engine::Routine powderOnstart();
};

}  // namespace PhysicalAndChemicalChanges
