/*
 * Steps the metre bridge's buttons through a guided order by switching their interactable flags.
 * OnEnable decides whether this opening is guided, LockPanel then shuts the panel's controls, and
 * the step methods call Chain to shut the control just used and open the next. The order has two
 * entry points that no button step opens: KeyIn frees the diagram, and JockeyIN frees the jockey
 * control after the voltage step has ended its own run.
 */
#include "experiments/physics/current_electricity/Tab2_Instriction.h"

#include "engine/ui/Button.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/current_electricity/MeterBridgeUI.h"
#include "experiments/physics/current_electricity/Tab_Instruction.h"
#include "framework/instructions/InstructionsManager.h"

namespace CurrentElectricity {

namespace {
void SetInteractable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
}  // namespace

// The flag is set on enabling and is not cleared here on closing, so the object must also be
// active for the mode to count as on.
bool Tab2_Instriction::On() {
    Tab2_Instriction* t = instance.get();
    return t && t->isInstruction && t->gameObject()->activeInHierarchy();
}

void Tab2_Instriction::NextCard() {
    auto* cards = kit::SceneTour();
    if (Tab_Instruction::CardsPastCamera(cards)) cards->ShowNextInstruction();
}

void Tab2_Instriction::OnEnable() {
    isInstruction = Tab_Instruction::InTour();
    if (isInstruction) SetInteractable(Resetbutton, false);
}

void Tab2_Instriction::LockPanel(MeterBridgeUI* ui) {
    if (!ui || !isInstruction) return;
    for (auto* b : {&ui->ShowCircutDiagran, &ui->JockeyPosition, &ui->VoltageSupply, &ui->Calculate, &ui->series,
                    &ui->parallel, &ui->ShiftComponents, &ui->Resistivity})
        SetInteractable(*b, false);
}

// Takes members of MeterBridgeUI rather than buttons, so the panel is looked up at the moment of
// the step; a null member means nothing to lock or nothing to free.
void Tab2_Instriction::Chain(engine::Ref<engine::Button> MeterBridgeUI::*lock,
                             engine::Ref<engine::Button> MeterBridgeUI::*unlock) {
    MeterBridgeUI* ui = MeterBridgeUI::instance.get();
    if (!ui) return;
    if (lock) SetInteractable(ui->*lock, false);
    if (unlock) SetInteractable(ui->*unlock, true);
}

void Tab2_Instriction::KeyIn() { Chain(nullptr, &MeterBridgeUI::ShowCircutDiagran); }
void Tab2_Instriction::DiagramClick() { Chain(&MeterBridgeUI::ShowCircutDiagran, &MeterBridgeUI::VoltageSupply); }
void Tab2_Instriction::VoltageClick() { Chain(&MeterBridgeUI::VoltageSupply, nullptr); }
void Tab2_Instriction::JockeyIN() { Chain(nullptr, &MeterBridgeUI::JockeyPosition); }
void Tab2_Instriction::JockeySlicerClick() { Chain(&MeterBridgeUI::JockeyPosition, &MeterBridgeUI::Calculate); }
void Tab2_Instriction::CalculateClick() { Chain(&MeterBridgeUI::Calculate, &MeterBridgeUI::ShiftComponents); }
void Tab2_Instriction::SwitchComponents() { Chain(&MeterBridgeUI::ShiftComponents, &MeterBridgeUI::series); }
void Tab2_Instriction::SeriesBtnClick() { Chain(&MeterBridgeUI::series, &MeterBridgeUI::parallel); }
// The last step frees the reset button, which belongs to this object and not to the panel, so
// Chain cannot reach it.
void Tab2_Instriction::ParallelBtnClick() {
    Chain(&MeterBridgeUI::parallel, nullptr);
    SetInteractable(Resetbutton, true);
}

}  // namespace CurrentElectricity
