#pragma once
// The resistivity question: the coil's wire's resistivity (in 1e-8 ohm m) from its resistance on the
// bridge, its length and the diameter the screw gauge reads, passing within 0.05; then which
// material the wire is, from the materials' buttons (right green, wrong red).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/current_electricity/AnswerPanel.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace engine {
class Button;
}

namespace CurrentElectricity {

class ResistivityPanelController
    : public Lab::Thin<ResistivityPanelController, AnswerPanel, "ResistivityPanelController"> {
  public:
    engine::Ref<engine::GameObject> MaterialSelectPanel;
    // The materials' buttons, each named after its material.
    std::vector<engine::Ref<engine::Button>> ListofMaterials;

    void Start() override;
    void ChooseMaterial(engine::Button* button);

  protected:
    bool TakeExpected() override;
    const char* Tolerance() const override { return "0.05"; }
    void Opened() override;
    void Answered() override;
};

}  // namespace CurrentElectricity
