#pragma once
// The liquid-nitrogen flask's animation events: the vapour, the freezing water and the cap.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Animator;
}  // namespace engine

namespace PhysicalAndChemicalChanges {

class Nitrogen_LiquidController
    : public Lab::Thin<Nitrogen_LiquidController, engine::Behaviour, "Nitrogen_LiquidController"> {
  public:
    engine::Ref<engine::GameObject> niitrogas, beakerparticle;
    engine::Ref<engine::Animator> liquidanimator;
    engine::Ref<engine::Animator> cap;
    void Start() override;
    void gasOn();
    void capdown();
    void capup();
};

}  // namespace PhysicalAndChemicalChanges
