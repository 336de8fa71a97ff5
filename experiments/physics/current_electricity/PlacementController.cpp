/*
 * Takes the V-I bench from loose pieces to a wired circuit. Presses fill start and end, and
 * ApplyPending turns the pair into a move or, once allPlaced is set, a swap. Recount sets that
 * flag and brings up the check button, whose handler FixPlacement leads on to ConnectWires. The
 * _InstructionMode methods change the scene without reporting a step or showing a card; the button
 * handlers add those around them.
 */
#include "experiments/physics/current_electricity/PlacementController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/current_electricity/OnClickMove.h"
#include "experiments/physics/current_electricity/SwitchTerminals.h"
#include "experiments/physics/current_electricity/Tab_Instruction.h"
#include "framework/instructions/InstructionsManager.h"

namespace CurrentElectricity {

using engine::GameObject;
using engine::Vector3;

namespace {
OnClickMove* Mover(GameObject* go) { return go ? go->GetComponent<OnClickMove>() : nullptr; }
void ShowButton(const engine::Ref<engine::Button>& b, bool on) {
    if (b) kit::Show(b->gameObject(), on);
}
// The piece moved onto `to`, a little short of it toward where it was.
void SetShort(GameObject* piece, Vector3 to, float by) {
    // From 2 units away with by = 0.01, d is scaled by 0.005 and the piece stops 0.01 short. A
    // piece already at `to` has no direction to stand back along, and the check on m avoids
    // dividing by 0.
    Vector3 from = piece->transform()->position();
    Vector3 d = from - to;
    float m = d.magnitude();
    piece->transform()->SetPosition(m > 0 ? to + d * (by / m) : to);
}
}  // namespace

void PlacementController::OnEnable() {
    if (GameObject* board = kit::FindAnyIfAny("BackBoardText"))
        kit::SetText(
            kit::FindTextComponent(board),
            "Objective:\nTo determine resistance per cm of a given wire by plotting a graph of potential "
            "difference versus current.");
    HintTheBenchOpened(kBatteryPlaced);
}

void PlacementController::Start() {
    if (LetsGo) LetsGo->onClick.AddListener([this] { AllCorrectLetGO(); });
    if (ShowPlacement) ShowPlacement->onClick.AddListener([this] { CorrectPlacement(); });
    if (checkBtn) checkBtn->onClick.AddListener([this] { FixPlacement(); });
    if (ConnectWireBtn) ConnectWireBtn->onClick.AddListener([this] { ConnectWires(); });
    counter = 0;
    kit::ShowAll(Terminals, false);
    kit::ReportStepAtGate(kVICurveOpened);
}

bool PlacementController::Guided() const {
    Tab_Instruction* tab = Tab_Instruction::instance.get();
    return tab && tab->isInstruction;
}

void PlacementController::ShowNextCard() {
    if (auto* cards = kit::SceneTour()) cards->ShowNextInstruction();
}

// Does nothing without a selected piece, so it can run every physics step and again before a
// press. Both MoveObject and ReplaceObject clear end, so a pair is acted on once.
void PlacementController::ApplyPending() {
    OnClickMove* s = Mover(start.get());
    if (!s) return;
    // A standing piece cannot move to another stand until all are placed; the stand pressed is
    // forgotten and the piece stays selected.
    if (s->Placed && !allPlaced) {
        end = nullptr;
    } else if (end && !s->Placed) {
        MoveObject(start.get(), end.get());
    } else if (end && s->Placed && allPlaced) {
        ReplaceObject(start.get(), end.get());
    }
}

void PlacementController::MoveObject(GameObject* piece, GameObject* holder) {
    for (auto& p : CorrectObjectOrder) {
        OnClickMove* m = Mover(p.get());
        // Stands are told apart by name, so two stands sharing a name would count as one and the
        // second could not be filled.
        if (m && m->CurrentPlacementHolder && m->CurrentPlacementHolder->gameObject()->name == holder->name) {
            end = nullptr;  // the stand is taken: the piece stays selected
            return;
        }
    }
    SetShort(piece, holder->transform()->position(), 0.01f);
    if (OnClickMove* m = Mover(piece)) {
        // Placed has to be set before Recount below, which counts by it.
        m->Placed = true;
        m->CurrentPlacementHolder = holder->transform();
        m->ReportLanded();
    }
    start = nullptr;
    end = nullptr;
    Recount();
}

void PlacementController::ReplaceObject(GameObject* first, GameObject* second) {
    OnClickMove *a = Mover(first), *b = Mover(second);
    // Pressing the same piece twice, or one that has no stand, cancels the swap and clears the
    // selection.
    if (!a || !b || !a->CurrentPlacementHolder || !b->CurrentPlacementHolder || first == second) {
        start = end = nullptr;
        return;
    }
    // Both stands are saved before either piece's holder is overwritten; otherwise both pieces
    // would end up with the same one.
    target1_ = a->CurrentPlacementHolder;
    target2_ = b->CurrentPlacementHolder;
    SetShort(second, target1_->position(), 0.001f);
    SetShort(first, target2_->position(), 0.001f);
    a->CurrentPlacementHolder = target2_;
    b->CurrentPlacementHolder = target1_;
    start = end = nullptr;
}

// Counts pieces that stand anywhere, not those on their right stand, so a full but wrong
// arrangement also brings up the check button. It sets allPlaced but does not clear it.
void PlacementController::Recount() {
    counter = 0;
    for (auto& p : CorrectObjectOrder)
        if (OnClickMove* m = Mover(p.get()); m && m->Placed) ++counter;
    if (counter == static_cast<int>(CorrectObjectOrder.size())) {
        allPlaced = true;
        ShowButton(checkBtn, true);
    }
}

void PlacementController::PlaceAllInOrder() {
    // Pairs the two lists by index, for three pieces at most, and stops at the shorter list.
    // Unlike MoveObject it sets each piece exactly on its stand and reports no guidance step.
    for (std::size_t i = 0; i < CorrectObjectOrder.size() && i < CorrectPlacementOrder.size() && i < 3; ++i) {
        GameObject* piece = CorrectObjectOrder[i].get();
        GameObject* stand = CorrectPlacementOrder[i].get();
        if (!piece || !stand) continue;
        piece->transform()->SetPosition(stand->transform()->position());
        if (OnClickMove* m = Mover(piece)) {
            m->Placed = true;
            m->CurrentPlacementHolder = stand->transform();
        }
    }
    allPlaced = true;
    ShowButton(checkBtn, true);
}

void PlacementController::FixPlacement_InstructionMode() {
    ShowButton(checkBtn, false);
    kit::ShowAll(Terminals, true);
    if (SetUpHeading) kit::SetText(SetUpHeading.get(), kTerminalsHeading);
    for (std::size_t i = 0; i < CorrectObjectOrder.size(); ++i) {
        // The pieces' colliders go off as the stands disappear, so the arrangement stays as it was
        // fixed.
        if (GameObject* p = CorrectObjectOrder[i].get())
            if (auto* c = p->GetComponent<engine::Collider>()) c->set_enabled(false);
        if (i < CorrectPlacementOrder.size()) kit::Show(CorrectPlacementOrder[i], false);
    }
    ShowButton(ConnectWireBtn, true);
}

void PlacementController::FixPlacement() {
    FixPlacement_InstructionMode();
    kit::ReportStep(kPlacementFixed);
    if (Guided()) {
        ShowNextCard();
        // Has to follow FixPlacement_InstructionMode, which brings the button into view: in the
        // tour it is visible but locked at this point.
        if (ConnectWireBtn) ConnectWireBtn->interactable = false;
    }
}

void PlacementController::ConnectWires_InstructionMode() {
    // All wires come on first and two end pieces are hidden after, since the reverse order would
    // show again any end piece that is also in wires. With isPlusRight L2 and R1 remain, otherwise
    // L1 and R2; a bench without the terminals' component takes the second case.
    kit::ShowAll(wires, true);
    auto* terminals =
        ResistorTerminalCanvas ? ResistorTerminalCanvas->GetComponent<SwitchTerminals>() : nullptr;
    if (terminals && terminals->isPlusRight) {
        kit::Show(ResistorWireL1, false);
        kit::Show(ResistorWireR2, false);
    } else {
        kit::Show(ResistorWireR1, false);
        kit::Show(ResistorWireL2, false);
    }
    ShowButton(ConnectWireBtn, false);
    if (SetUpHeading) kit::SetText(SetUpHeading.get(), kWiredHeading);
    if (GameObject* grip = Key ? kit::Child(Key.get(), 0, this) : nullptr)
        if (auto* c = grip->GetComponent<engine::Collider>()) c->set_enabled(true);
}

void PlacementController::ConnectWires() {
    ConnectWires_InstructionMode();
    // Wired, the terminals stand as they are: terminals that were right from the start are never
    // turned round, and the hint to turn them would stay up over the wired circuit.
    kit::ReportStepAtGate(kTerminalsSwapped);
    if (Guided()) ShowNextCard();
}

// Goes back only as far as the terminals: the wires are hidden and can be connected again, while
// the pieces keep their stands and allPlaced stays set.
void PlacementController::CorrectPlacement() {
    if (Key)
        if (auto* a = Key->GetComponent<engine::Animator>()) a->Play("plug kye_2");
    kit::Show(IncorrectPanel, false);
    kit::Show(SetUpPanel, true);
    if (SetUpHeading) kit::SetText(SetUpHeading.get(), kTerminalsHeading);
    kit::ShowAll(Terminals, true);
    ShowButton(ConnectWireBtn, true);
    kit::ShowAll(wires, false);
}

void PlacementController::AllCorrectLetGO_InstructionMode() {
    kit::Show(CorrectPanel, false);
    kit::Show(MainPanel, true);
}

void PlacementController::AllCorrectLetGO() {
    // In the tour the button only moves the cards on; the panels are not switched here and the
    // readings step is not reported.
    if (Guided()) {
        ShowNextCard();
        return;
    }
    AllCorrectLetGO_InstructionMode();
    kit::ReportStep(kReadingsOpened);
}

}  // namespace CurrentElectricity
