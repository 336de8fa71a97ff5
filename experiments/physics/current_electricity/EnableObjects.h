#pragma once
// The metre bridge's plug key ("KEY") and jockey ("JOCKEY"): a press puts the key in or takes the
// jockey onto the wire, and reports its guidance step.
#include "engine/core/GameObject.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace CurrentElectricity {

class EnableObjects : public Lab::Thin<EnableObjects, engine::Behaviour, "EnableObjects"> {
  public:
    engine::Ref<engine::GameObject> Object;
    std::string tag;

    void OnMouseDown() override { Press(); }
    void Press();
    // The same without the guidance report (the tour's chain).
    void InstructionClickKey();
    void InstructionClickJockey();
};

}  // namespace CurrentElectricity
