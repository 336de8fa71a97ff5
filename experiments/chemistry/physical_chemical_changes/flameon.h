#pragma once
// A bench burner flame with its size slider, and the heated liquid's bubbles and vapour.
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/kit/bench/BurnerFlame.h"

namespace PhysicalAndChemicalChanges {

class flameon : public Lab::Thin<flameon, kit::BurnerFlame, "flameon"> {
  public:
    engine::Ref<engine::GameObject> bubbles, vapor;

    flameon();
    void Start() override;
    void burnerflameon() { FlameOnLook(); }
    void flameOn();
};

}  // namespace PhysicalAndChemicalChanges
