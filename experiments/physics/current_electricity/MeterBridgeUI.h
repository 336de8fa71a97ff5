#pragma once
// The metre bridge's panel: the circuit diagram, the jockey's slider and the question, each toggled
// among the panel's panels.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace engine {
class Button;
}

namespace CurrentElectricity {

class MeterBridgeUI : public Lab::Thin<MeterBridgeUI, engine::Behaviour, "MeterBridgeUI"> {
  public:
    engine::Ref<engine::Button> ShowCircutDiagran, JockeyPosition, Calculate;
    engine::Ref<engine::GameObject> CircutImage, PositionSlider, ResistancePanel;
    std::vector<engine::Ref<engine::GameObject>> AllsubObjects;

    void Start() override;
    void ShowDiagram();
    void EnablePositionSlider();
    void EnableCalculatePanel();

  private:
    void GlobalEnableDisable(const engine::Ref<engine::GameObject>& panel);
};

}  // namespace CurrentElectricity
