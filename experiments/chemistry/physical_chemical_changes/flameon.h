#pragma once
// A bench burner flame with its size slider, and the heated liquid's bubbles and vapour.
#include "engine/core/GameObject.h"
#include "experiments/kit/bench/BurnerFlame.h"

namespace PhysicalAndChemicalChanges {

class flameon : public kit::BurnerFlame {
  public:
    engine::Ref<engine::GameObject> bubbles, vapor;

    flameon();
    void Start() override;
    void burnerflameon() { FlameOnLook(); }
    void flameOn();
};

}  // namespace PhysicalAndChemicalChanges
