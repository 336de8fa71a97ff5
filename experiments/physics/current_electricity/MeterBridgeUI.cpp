#include "experiments/physics/current_electricity/MeterBridgeUI.h"

#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/current_electricity/Panels.h"

namespace CurrentElectricity {

void MeterBridgeUI::Start() {
    if (ShowCircutDiagran) ShowCircutDiagran->onClick.AddListener([this] { ShowDiagram(); });
    if (JockeyPosition) JockeyPosition->onClick.AddListener([this] { EnablePositionSlider(); });
    if (Calculate) Calculate->onClick.AddListener([this] { EnableCalculatePanel(); });
    kit::ShowAll(AllsubObjects, false);
}

void MeterBridgeUI::GlobalEnableDisable(const engine::Ref<engine::GameObject>& panel) {
    ToggleAmong(panel, AllsubObjects);
}

void MeterBridgeUI::ShowDiagram() { GlobalEnableDisable(CircutImage); }
void MeterBridgeUI::EnablePositionSlider() { GlobalEnableDisable(PositionSlider); }
void MeterBridgeUI::EnableCalculatePanel() {
    kit::ShowAll(AllsubObjects, false);
    kit::Show(ResistancePanel, true);
}

}  // namespace CurrentElectricity
