/*
 * Moves the guided tour along by stage number: each public method answers one event of the bench
 * and does its work only when the tour stands at the stage that event belongs to, so events that
 * come early, late or twice leave the chain where it is. Most of them pass their hints and
 * controls to Step, which swaps them and advances by one. The parachute is the exception, since it
 * may open before its turn; a flag then remembers it until the chain gets there. Buttons are
 * looked up through the UIManager instance on each call.
 */
#include "experiments/physics/terminal_velocity/InstructionDoneScriptTerminalVelocity.h"

#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/terminal_velocity/UIManager.h"

namespace TerminalVelocity {

namespace {
UIManager* Ui() { return UIManager::instance.get(); }
// One of the panels manager's buttons, or null without one.
engine::Selectable* Control(engine::Ref<engine::Button> UIManager::*button) {
    UIManager* ui = Ui();
    return ui ? (ui->*button).get() : nullptr;
}
// The first entry of massButtonsB stands for the 60 kg button, so that list's order matters; null
// without a manager or with an empty list.
engine::Selectable* MassButton60() {
    UIManager* ui = Ui();
    return ui && !ui->massButtonsB.empty() ? ui->massButtonsB[0].get() : nullptr;
}
}  // namespace

void InstructionDoneScriptTerminalVelocity::ReloadBench() {
    if (UIManager* ui = Ui())
        ui->ResetScene();
    else
        kit::FirstVisitGuide::ReloadBench();
}

// Locks everything the chain later frees, so a control left out of this list would stay usable
// ahead of its hint.
void InstructionDoneScriptTerminalVelocity::LockLab() {
    UIManager* ui = Ui();
    if (!ui) return;
    for (auto& b : ui->massButtonsB) Usable(b.get(), false);
    for (engine::Button* b : {ui->backButton.get(), ui->resetButton.get(), ui->jumpButton.get(),
                              ui->parachuteButton.get(), ui->playPauseButton.get(), ui->showGraph.get(),
                              ui->graphEnlargeButton.get(), ui->altitudeButton.get(), ui->forceButton.get(),
                              ui->massButton.get(), ui->speedButton.get()})
        Usable(b, false);
}

// The stage test comes first, so a repeated event changes nothing: a second Jumped finds stage 4,
// not 3, and returns false. Callers pass null for a hint or control the step lacks, so Show and
// Usable must accept null.
bool InstructionDoneScriptTerminalVelocity::Step(int stage, engine::GameObject* hide, engine::Selectable* lock,
                                                 engine::GameObject* show, engine::Selectable* unlock) {
    if (!At(stage)) return false;
    kit::Show(hide, false);
    Usable(lock, false);
    kit::Show(show, true);
    Usable(unlock, true);
    MoveTo(stage + 1);
    return true;
}

void InstructionDoneScriptTerminalVelocity::ObjectiveNextClick() {
    // Tested before Step, which moves the stage on to 2.
    if (At(1)) kit::Show(objectivePanel, false);
    Step(1, nullptr, nullptr, weightI.get(), MassButton60());
}

void InstructionDoneScriptTerminalVelocity::MassChosen60() {
    Step(2, weightI.get(), MassButton60(), jumpI.get(), Control(&UIManager::jumpButton));
}

void InstructionDoneScriptTerminalVelocity::Jumped() {
    Step(3, jumpI.get(), Control(&UIManager::jumpButton), altitudeI.get(), Control(&UIManager::altitudeButton));
}

void InstructionDoneScriptTerminalVelocity::AltitudePanel() {
    Step(4, altitudeI.get(), Control(&UIManager::altitudeButton), speedI.get(), Control(&UIManager::speedButton));
}

void InstructionDoneScriptTerminalVelocity::SpeedPanel() {
    Step(5, speedI.get(), Control(&UIManager::speedButton), massI.get(), Control(&UIManager::massButton));
}

void InstructionDoneScriptTerminalVelocity::MassPanel() {
    Step(6, massI.get(), Control(&UIManager::massButton), forceI.get(), Control(&UIManager::forceButton));
}

void InstructionDoneScriptTerminalVelocity::ForcePanel() {
    Step(7, forceI.get(), Control(&UIManager::forceButton), graphI.get(), Control(&UIManager::showGraph));
}

void InstructionDoneScriptTerminalVelocity::GraphEnlarged() {
    // By its place in the chain rather than by the parachute: a parachute that opened by itself
    // below 500 m while the student was still at the panels must not leave the chain waiting here.
    if (Stage() >= 14) kit::Show(graphI, false);  // the second look at the graph: its hint has done
    Step(8, graphI.get(), Control(&UIManager::showGraph), pauseI.get(), Control(&UIManager::playPauseButton));
}

void InstructionDoneScriptTerminalVelocity::Paused(bool paused) {
    if (paused)
        Step(9, pauseI.get(), nullptr, playI.get(), nullptr);
    else
        Step(10, playI.get(), Control(&UIManager::playPauseButton), graphEnlargeI.get(),
             Control(&UIManager::graphEnlargeButton));
}

void InstructionDoneScriptTerminalVelocity::GraphShrunk() {
    // Success leaves the stage at 12, which the ParachuteOpened call below needs in order to act
    // rather than set the flag again.
    if (!Step(11, graphEnlargeI.get(), Control(&UIManager::graphEnlargeButton), nullptr, nullptr)) return;
    // Opened already (by itself below 500 m, or by P): the chain goes on to the graph at once.
    if (parachuteOpenedEarly) ParachuteOpened();
}

// Leaves the stage at 12, so repeated calls only show the same hint again; ParachuteOpened moves
// the chain on.
void InstructionDoneScriptTerminalVelocity::BelowParachuteHeight() {
    if (!At(12)) return;
    kit::Show(parachuteOpenI, true);
    Usable(Control(&UIManager::parachuteButton), true);
}

void InstructionDoneScriptTerminalVelocity::ParachuteOpened() {
    if (!isInstructionClick) return;
    if (!At(12)) {
        parachuteOpenedEarly = true;
        return;
    }
    kit::Show(parachuteOpenI, false);
    kit::Show(graphI, true);
    Usable(Control(&UIManager::showGraph), true);
    // Goes from 12 straight to 14, the stage GraphRanOn waits for.
    MoveTo(14);
}

void InstructionDoneScriptTerminalVelocity::GraphRanOn() { Step(14, nullptr, nullptr, scrollGraphI.get(), nullptr); }

void InstructionDoneScriptTerminalVelocity::GraphScrolled() {
    if (At(14)) return;  // scrolled before the hint came: the hint's step comes first
    // The graph hint shown at stage 14 may still be up if the graph was not enlarged since, so it
    // goes here too.
    if (Step(15, scrollGraphI.get(), nullptr, instructionDoneMI.get(), nullptr)) kit::Show(graphI, false);
}

void InstructionDoneScriptTerminalVelocity::HideScrollHint() {
    if (isInstructionClick) kit::Show(scrollGraphI, false);
}

}  // namespace TerminalVelocity
