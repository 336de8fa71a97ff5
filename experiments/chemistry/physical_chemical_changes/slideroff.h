#pragma once
// Hides a slider when its object is enabled; records that the burner part was clicked.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace PhysicalAndChemicalChanges {

class slideroff : public engine::Behaviour {
  public:
    static inline engine::Ref<slideroff> instance;
    engine::Ref<engine::GameObject> slider;
    bool burnerclick = false;

    void Awake() override { instance = this; }
    void OnEnable() override;
};

}  // namespace PhysicalAndChemicalChanges
