#pragma once
// The egg bench's burner: its flame and size slider, the pot's water bubbles and the dancing egg.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/kit/bench/BurnerFlame.h"

namespace PhysicalAndChemicalChanges {

class burnerController : public Lab::Thin<burnerController, kit::BurnerFlame, "burnerController"> {
  public:
    engine::Ref<engine::GameObject> dancingegg;
    std::vector<engine::Ref<engine::GameObject>> waterbubbles;

    burnerController();
    void Start() override { instance = this; }
    void flameOn() { FlameOnLook(); }
    void flameOff();
    void DancingEggandWaterbubbles();
    void DancingEggandWaterbubblesOff();
};

}  // namespace PhysicalAndChemicalChanges
