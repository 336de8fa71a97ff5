#pragma once
// The metre bridge's instruction mode: opened while the tour's cards are past the frame's camera
// cards, the bridge's controls unlock one at a time (the key frees the diagram, the diagram the
// supply, the jockey its slider, the slider the question, the question the swap, the swap the series
// wires, those the parallel wires, and they the reset); each control pressed in the tour moves the
// cards on once and opens nothing, and the swap changes nothing on the bench.
#include "engine/core/GameObject.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace engine {
class Button;
}
namespace framework {
class InstructionsManager;
}

namespace CurrentElectricity {

class MeterBridgeUI;

class Tab2_Instriction : public Lab::Thin<Tab2_Instriction, engine::Behaviour, "Tab2_Instriction"> {
  public:
    engine::Ref<framework::InstructionsManager> instructionsManager;
    bool isInstruction = false;
    engine::Ref<engine::Button> Resetbutton;

    void OnEnable() override;

    // The bridge's panel has started: in the tour its controls wait their turn.
    void LockPanel(MeterBridgeUI* ui);
    void KeyIn();
    void DiagramClick();
    void VoltageClick();
    void ResistanceBoxClick() {}
    void JockeyIN();
    void JockeySlicerClick();
    void CalculateClick();
    void SwitchComponents();
    void SeriesBtnClick();
    void ParallelBtnClick();

    // The bridge is open in the tour's instruction mode now.
    static bool On();
    // The tour's cards move on by one (from the bridge's controls).
    static void NextCard();

  private:
    void Chain(engine::Ref<engine::Button> MeterBridgeUI::*lock, engine::Ref<engine::Button> MeterBridgeUI::*unlock);
};

}  // namespace CurrentElectricity
