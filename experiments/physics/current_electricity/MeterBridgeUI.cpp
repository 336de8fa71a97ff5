/*
 * Connects the metre bridge's buttons to the panels they open. Most handlers first offer the press
 * to the tour, which consumes it if it is running; otherwise they open, toggle or close panels
 * from a shared list. The resistivity view is a separate mode that swaps out the main buttons
 * until Back restores them, and its handlers do not consult the tour.
 */
#include "experiments/physics/current_electricity/MeterBridgeUI.h"

#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/current_electricity/AddWireinCiircut.h"
#include "experiments/physics/current_electricity/Tab2_Instriction.h"
#include "experiments/physics/current_electricity/Panels.h"

namespace CurrentElectricity {

void MeterBridgeUI::Start() {
    // Each button is optional: one left unset simply gets no listener.
    if (ShowCircutDiagran) ShowCircutDiagran->onClick.AddListener([this] { ShowDiagram(); });
    if (JockeyPosition) JockeyPosition->onClick.AddListener([this] { EnablePositionSlider(); });
    if (Calculate) Calculate->onClick.AddListener([this] { EnableCalculatePanel(); });
    if (VoltageSupply) VoltageSupply->onClick.AddListener([this] { EnableVoltageSlider(); });
    if (series) series->onClick.AddListener([this] { EnableSeries(); });
    if (parallel) parallel->onClick.AddListener([this] { EnableParallel(); });
    if (ShiftComponents) ShiftComponents->onClick.AddListener([this] { ShiftComponentsDisableCurrentPanels(); });
    if (Resistivity) Resistivity->onClick.AddListener([this] { EnableResistivity(); });
    if (Back) Back->onClick.AddListener([this] { BackTONormal(); });
    if (CalculateResistivity)
        CalculateResistivity->onClick.AddListener([this] { CalculateRestivityActivatePanel(); });
    // The bench starts with its sub-panels and the whole resistivity view closed, whatever state
    // the scene left them in.
    kit::ShowAll(AllsubObjects, false);
    if (Tab2_Instriction* chain = Tab2_Instriction::instance.get(); chain && Tab2_Instriction::On())
        chain->LockPanel(this);
    kit::Show(ResistivityExp, false);
    kit::Show(ResistivityPanel, false);
    kit::Show(ResistivityQuestionPanel, false);
}

// The question panel is not opened here; it waits for its own button.
void MeterBridgeUI::EnableResistivity() {
    kit::ShowAll(AllsubObjects, false);
    kit::ShowAll(MainButtons, false);
    kit::Show(ResistivityExp, true);
    kit::Show(ResistivityPanel, true);
}

// Undoes EnableResistivity and also closes the question panel, which the student may have left
// open, so the next visit does not begin with it showing.
void MeterBridgeUI::BackTONormal() {
    kit::ShowAll(AllsubObjects, false);
    kit::Show(ResistivityQuestionPanel, false);
    kit::ShowAll(MainButtons, true);
    kit::Show(ResistivityExp, false);
    kit::Show(ResistivityPanel, false);
}

// Flips the panel's own active flag, so a second press closes the question.
void MeterBridgeUI::CalculateRestivityActivatePanel() {
    if (ResistivityQuestionPanel) ResistivityQuestionPanel->SetActive(!ResistivityQuestionPanel->activeSelf());
}

void MeterBridgeUI::GlobalEnableDisable(const engine::Ref<engine::GameObject>& panel) {
    ToggleAmong(panel, AllsubObjects);
}

namespace {
// In the tour a control moves its chain and the cards on, and opens nothing.
bool InTour(void (Tab2_Instriction::*step)()) {
    // False tells the caller to do its ordinary work. With the tour on, ShowDiagram's press runs
    // DiagramClick, moves one card on and leaves the diagram closed.
    if (!Tab2_Instriction::On()) return false;
    (Tab2_Instriction::instance.get()->*step)();
    Tab2_Instriction::NextCard();
    return true;
}
}  // namespace

void MeterBridgeUI::ShowDiagram() {
    if (!InTour(&Tab2_Instriction::DiagramClick)) GlobalEnableDisable(CircutImage);
}
void MeterBridgeUI::EnablePositionSlider() {
    if (!InTour(&Tab2_Instriction::JockeySlicerClick)) GlobalEnableDisable(PositionSlider);
}
void MeterBridgeUI::EnableVoltageSlider() {
    if (!InTour(&Tab2_Instriction::VoltageClick)) GlobalEnableDisable(VoltageSlider);
}
void MeterBridgeUI::EnableSeries() {
    if (!InTour(&Tab2_Instriction::SeriesBtnClick)) GlobalEnableDisable(SeriesPanel);
}
void MeterBridgeUI::EnableParallel() {
    if (!InTour(&Tab2_Instriction::ParallelBtnClick)) GlobalEnableDisable(ParallelPanel);
}
void MeterBridgeUI::ShiftComponentsDisableCurrentPanels() {
    // Outside the tour this only closes sub-panels; nothing is opened in their place.
    if (!InTour(&Tab2_Instriction::SwitchComponents)) kit::ShowAll(AllsubObjects, false);
}

void MeterBridgeUI::EnableCalculatePanel() {
    if (InTour(&Tab2_Instriction::CalculateClick)) return;
    // Clears the sub-panels before one question is shown, so pressing again leaves that question
    // open or changes it to match the wires now chosen.
    kit::ShowAll(AllsubObjects, false);
    // The question that fits the wires in the gap: series first, then parallel, else the one wire.
    const AddWireinCiircut* w = SeriesParallelController.get();
    // If wires are on in both toggle lists, the series question wins. With no controller set, both
    // tests fail and the single-wire question is shown.
    if (w && w->AnyOn(w->AllToggleS))
        kit::Show(SeriesResistancePanel, true);
    else if (w && w->AnyOn(w->AllToggleP))
        kit::Show(ParallelResistancePanel, true);
    else
        kit::Show(ResistancePanel, true);
}

}  // namespace CurrentElectricity
