#include "experiments/physics/current_electricity/MeterBridgeUI.h"

#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/current_electricity/AddWireinCiircut.h"
#include "experiments/physics/current_electricity/Panels.h"

namespace CurrentElectricity {

void MeterBridgeUI::Start() {
    if (ShowCircutDiagran) ShowCircutDiagran->onClick.AddListener([this] { ShowDiagram(); });
    if (JockeyPosition) JockeyPosition->onClick.AddListener([this] { EnablePositionSlider(); });
    if (Calculate) Calculate->onClick.AddListener([this] { EnableCalculatePanel(); });
    if (VoltageSupply) VoltageSupply->onClick.AddListener([this] { EnableVoltageSlider(); });
    if (series) series->onClick.AddListener([this] { EnableSeries(); });
    if (parallel) parallel->onClick.AddListener([this] { EnableParallel(); });
    if (ShiftComponents) ShiftComponents->onClick.AddListener([this] { ShiftComponentsDisableCurrentPanels(); });
    kit::ShowAll(AllsubObjects, false);
}

void MeterBridgeUI::GlobalEnableDisable(const engine::Ref<engine::GameObject>& panel) {
    ToggleAmong(panel, AllsubObjects);
}

void MeterBridgeUI::ShowDiagram() { GlobalEnableDisable(CircutImage); }
void MeterBridgeUI::EnablePositionSlider() { GlobalEnableDisable(PositionSlider); }
void MeterBridgeUI::EnableVoltageSlider() { GlobalEnableDisable(VoltageSlider); }
void MeterBridgeUI::EnableSeries() { GlobalEnableDisable(SeriesPanel); }
void MeterBridgeUI::EnableParallel() { GlobalEnableDisable(ParallelPanel); }
void MeterBridgeUI::ShiftComponentsDisableCurrentPanels() { kit::ShowAll(AllsubObjects, false); }

void MeterBridgeUI::EnableCalculatePanel() {
    kit::ShowAll(AllsubObjects, false);
    // The question that fits the wires in the gap: series first, then parallel, else the one wire.
    const AddWireinCiircut* w = SeriesParallelController.get();
    if (w && w->AnyOn(w->AllToggleS))
        kit::Show(SeriesResistancePanel, true);
    else if (w && w->AnyOn(w->AllToggleP))
        kit::Show(ParallelResistancePanel, true);
    else
        kit::Show(ResistancePanel, true);
}

}  // namespace CurrentElectricity
