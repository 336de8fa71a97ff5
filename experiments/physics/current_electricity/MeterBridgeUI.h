#pragma once
// The metre bridge's panel: the circuit diagram, the jockey's slider, the supply's slider, the series
// and parallel wire choices and the question that fits the wires in the gap, each toggled among the
// panel's panels; the swap of the gaps puts them all away.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace engine {
class Button;
}

namespace CurrentElectricity {

class AddWireinCiircut;

class MeterBridgeUI : public Lab::Thin<MeterBridgeUI, engine::Behaviour, "MeterBridgeUI"> {
  public:
    engine::Ref<engine::Button> ShowCircutDiagran, JockeyPosition, VoltageSupply, Calculate, series, parallel,
        ShiftComponents;
    engine::Ref<engine::GameObject> CircutImage, PositionSlider, VoltageSlider, SeriesPanel, ParallelPanel,
        ResistancePanel, SeriesResistancePanel, ParallelResistancePanel;
    std::vector<engine::Ref<engine::GameObject>> AllsubObjects;
    engine::Ref<AddWireinCiircut> SeriesParallelController;
    // The resistivity experiment: its button and the way back, its apparatus on the bench, its
    // buttons on the panel (in place of the bridge's) and its question.
    engine::Ref<engine::Button> Resistivity, Back, CalculateResistivity;
    engine::Ref<engine::GameObject> ResistivityExp, ResistivityPanel, ResistivityQuestionPanel;
    std::vector<engine::Ref<engine::GameObject>> MainButtons;

    void Start() override;
    void ShowDiagram();
    void EnablePositionSlider();
    void EnableVoltageSlider();
    void EnableSeries();
    void EnableParallel();
    void EnableCalculatePanel();
    void ShiftComponentsDisableCurrentPanels();
    void EnableResistivity();
    void BackTONormal();
    void CalculateRestivityActivatePanel();

  private:
    void GlobalEnableDisable(const engine::Ref<engine::GameObject>& panel);
};

}  // namespace CurrentElectricity
