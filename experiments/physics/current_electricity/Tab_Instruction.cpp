/*
 * Leads a student through the V-I activity by placing and wiring the apparatus and then opening
 * the controls in a fixed order. OnEnable reads from the camera controller whether the tour runs;
 * the placement steps act on PlacementController, and KeyIn shuts the activity's controls except
 * the diagram button. From there the click methods use Chain to pass the one open control along
 * until CalculateButtonClick frees the reset button.
 */
#include "experiments/physics/current_electricity/Tab_Instruction.h"

#include "engine/ui/Button.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/current_electricity/InsetKeyCheckCircut.h"
#include "experiments/physics/current_electricity/PlacementController.h"
#include "experiments/physics/current_electricity/VI_CurveUI.h"
#include "framework/instructions/InstructionsManager.h"

namespace CurrentElectricity {

namespace {
void SetInteractable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
}  // namespace

// The counter must be beyond the last camera card, not on it: with that card at index 4, a counter
// of 4 gives false and 5 gives true. A negative index, the card not being found, also gives false.
bool Tab_Instruction::CardsPastCamera(const framework::InstructionsManager* cards) {
    if (!cards) return false;
    int last = kit::CardIndex(kLastCameraCard, cards);
    return last >= 0 && cards->instructionCounter > last;
}

bool Tab_Instruction::InTour() {
    const CameraController* camera = CameraController::instance.get();
    return camera && camera->instructionstart;
}

void Tab_Instruction::TakeController() { Controller = VI_CurveUI::instance; }

// The mode is settled here at each opening, so a tour that starts or ends while the activity is
// open takes effect at the next enabling.
void Tab_Instruction::OnEnable() {
    isInstruction = InTour();
    if (isInstruction) {
        SetInteractable(Resetbutton, false);
        TakeController();
    }
}

// Taken again outside the tour too, and for the case where no VI_CurveUI instance was there yet
// when OnEnable ran.
void Tab_Instruction::Start() { TakeController(); }

void Tab_Instruction::SetAllEquipments() {
    if (!isInstruction) return;
    if (auto* p = PlacementController::instance.get()) p->PlaceAllInOrder();
}

// The wire button stays shut from here until ChangeTerminal, so the terminals step comes before
// the wiring.
void Tab_Instruction::FixPlacements() {
    auto* p = PlacementController::instance.get();
    if (!p) return;
    p->FixPlacement_InstructionMode();
    SetInteractable(p->ConnectWireBtn, false);
}

void Tab_Instruction::ChangeTerminal() {
    if (auto* p = PlacementController::instance.get()) SetInteractable(p->ConnectWireBtn, true);
}

void Tab_Instruction::Connectwires() {
    if (auto* p = PlacementController::instance.get()) p->ConnectWires_InstructionMode();
}

// The circuit check and the release of the pieces do not depend on Controller; without one, only
// the locking of the buttons is left out.
void Tab_Instruction::KeyIn() {
    if (auto* k = InsetKeyCheckCircut::instance.get()) k->ValidateCircutInstruction_Mode();
    if (auto* p = PlacementController::instance.get()) p->AllCorrectLetGO_InstructionMode();
    VI_CurveUI* c = Controller.get();
    if (!c) return;
    SetInteractable(c->CirCutDiagramBtn, true);
    // The temperature control waits its turn too: free, it would let the chain skip the voltage card.
    for (auto* b : {&c->CalculateBtn, &c->TakeReadingBtn, &c->PlotGraphBtn, &c->VoltageBtn, &c->TempratureBtn,
                    &c->ResistanceWireBtn, &c->MaterialBtn, &c->LengthBtn, &c->DiameterBtn,
                    &c->SubmitReadingButton, &c->RehostatButton})
        SetInteractable(*b, false);
}

// Either member may be null, for a step that only locks or only frees. Locking comes first, so a
// step naming the same button twice would leave it free.
void Tab_Instruction::Chain(engine::Ref<engine::Button> VI_CurveUI::*lock,
                            engine::Ref<engine::Button> VI_CurveUI::*unlock) {
    VI_CurveUI* c = Controller.get();
    if (!c) return;
    if (lock) SetInteractable(c->*lock, false);
    if (unlock) SetInteractable(c->*unlock, true);
}

void Tab_Instruction::DiagramClick() { Chain(&VI_CurveUI::CirCutDiagramBtn, &VI_CurveUI::VoltageBtn); }
// This step moves the cards on itself, and only past the camera cards; VI_CurveUI::Bind leaves it
// out of its own card advance so that one press does not skip a card.
void Tab_Instruction::VoltageButtonClick() {
    Chain(&VI_CurveUI::VoltageBtn, &VI_CurveUI::TempratureBtn);
    auto* cards = kit::SceneTour();
    if (CardsPastCamera(cards)) cards->ShowNextInstruction();
}
void Tab_Instruction::TempraturebuttonClick() {
    Chain(&VI_CurveUI::TempratureBtn, &VI_CurveUI::ResistanceWireBtn);
}
void Tab_Instruction::ResistanceWireClick() {
    Chain(&VI_CurveUI::ResistanceWireBtn, &VI_CurveUI::RehostatButton);
}
void Tab_Instruction::RehostatButtonClick() {
    Chain(&VI_CurveUI::RehostatButton, &VI_CurveUI::TakeReadingBtn);
}
void Tab_Instruction::takeReadingBtnClick() { Chain(&VI_CurveUI::TakeReadingBtn, &VI_CurveUI::CalculateBtn); }
// The end of the chain: no further control is freed, and the reset button locked in OnEnable
// opens.
void Tab_Instruction::CalculateButtonClick() {
    Chain(&VI_CurveUI::CalculateBtn, nullptr);
    SetInteractable(Resetbutton, true);
}
void Tab_Instruction::ResetClick() { SetInteractable(Resetbutton, false); }

}  // namespace CurrentElectricity
