/*
 * Walks a first-time student through the bench by hiding one hint, showing the next and changing
 * which buttons can be used. `LockLab` disables the controls, and the step methods then free them
 * one after another as the bench reports what the student did. The self-drive and automatic
 * branches part after the road is chosen and meet again in `GraphsWhenDue`, which also waits for
 * the sixth reading. The steps do not check that the one before has run, so their order rests on
 * which controls are usable.
 */
#include "experiments/physics/time_speed_distance/InstructionDataScriptTimeSpeedDistance.h"

#include "engine/core/ComponentQueries.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/time_speed_distance/UIManager.h"

namespace TimeSpeedDistance {

namespace {
using kit::FirstVisitGuide;
UIManager* Ui() { return UIManager::instance.get(); }
// The `true` asks for inactive children too, so a button is found even while its holder is hidden.
engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& holder) {
    return holder ? holder->GetComponentInChildren<engine::Button>(true) : nullptr;
}
void Free(const engine::Ref<engine::GameObject>& holder, bool on) { FirstVisitGuide::Usable(ButtonOf(holder), on); }
void Swap(const engine::Ref<engine::GameObject>& hide, const engine::Ref<engine::GameObject>& show) {
    kit::Show(hide, false);
    kit::Show(show, true);
}
}  // namespace

void InstructionDataScriptTimeSpeedDistance::Awake() {
    Thin::Awake();
    // The trigger is put away at load and shown again by `LockLab`, so that the zone belongs to
    // the guided mode.
    kit::Show(selfDriveInstructionTrigger, false);
}

void InstructionDataScriptTimeSpeedDistance::ReloadBench() {
    // The kit's own reload serves only a scene without a `UIManager`.
    if (UIManager* ui = Ui())
        ui->TrackSelection();
    else
        FirstVisitGuide::ReloadBench();
}

// Whatever is locked here stays locked until a step frees it. No step in this chain frees the
// slow-speed, reset or back buttons, the tracks after the first, or the constant speeds after the
// first.
void InstructionDataScriptTimeSpeedDistance::LockLab() {
    kit::Show(selfDriveInstructionTrigger, true);
    // Done before the check for the controller, so the track buttons are locked even without one.
    for (auto& b : trackSelectionButton) Free(b, false);
    UIManager* ui = Ui();
    if (!ui) return;
    for (auto* o : {&ui->selfDriveButton, &ui->autoDriveButton, &ui->speedGraphButton, &ui->distanceGraphButton,
                    &ui->fastForwardButton, &ui->pauseButton, &ui->resumeButton, &ui->slowSpeedButton})
        Free(*o, false);
    // These references are to the buttons themselves and not to objects that hold them, so they go
    // to `Usable` without the lookup in `Free`.
    for (auto& b : ui->constantButton) Usable(b.get(), false);
    Usable(ui->resetButton.get(), false);
    Usable(ui->backButton.get(), false);
    // The road choice comes after the objective card: under the card its buttons' tops showed.
    kit::Show(ui->backGroundPanle, false);
}

void InstructionDataScriptTimeSpeedDistance::ObjectiveNextInsstruction() {
    kit::Show(objectivePanel, false);  // outside the guided mode the button only closes the objective
    if (!isInstructionClick) return;
    kit::Show(trackSelectionI, true);
    // Brings back the road panel that `LockLab` hid.
    if (UIManager* ui = Ui()) kit::Show(ui->backGroundPanle, true);
}

void InstructionDataScriptTimeSpeedDistance::TrackSelectionInstruction() {
    if (!isInstructionClick) return;
    Swap(trackSelectionI, straightSelectionI);
    // Entry 0 must be the straight track, since the hint just shown speaks of that one.
    if (!trackSelectionButton.empty()) Free(trackSelectionButton[0], true);
}

void InstructionDataScriptTimeSpeedDistance::ConstantSpeedToggle() {
    UIManager* ui = Ui();
    if (!ui) return;
    // The toggle shows what the hint's button chose.
    if (auto* t = ui->toggleConstantSpeed ? ui->toggleConstantSpeed->GetComponent<engine::Toggle>() : nullptr)
        t->SetIsOnWithoutNotify(true);
    // Called by hand because the toggle was set without notifying its listeners; a notifying set
    // could run this handler a second time.
    ui->ToggleConstantSpeed(true);
}

// Both drives are freed together, and the student's pick decides whether `SelfDriveChosen` or
// `AutoDriveChosen` comes next.
void InstructionDataScriptTimeSpeedDistance::StraightChosen() {
    if (!isInstructionClick) return;
    kit::Show(straightSelectionI, false);
    if (UIManager* ui = Ui()) {
        Free(ui->selfDriveButton, true);
        Free(ui->autoDriveButton, true);
    }
    kit::Show(selfDriveClickI, true);
    kit::Show(autoDriveClickI, true);
}

// Self drive and the automatic modes each take the other's button away, and its hint with it.
void InstructionDataScriptTimeSpeedDistance::SelfDriveChosen() {
    if (!isInstructionClick) return;
    kit::Show(autoDriveClickI, false);
    Swap(selfDriveClickI, selfDriveInstructionI);
}

void InstructionDataScriptTimeSpeedDistance::SelfDriveZoneReached() {
    if (!isInstructionClick) return;
    kit::Show(selfDriveInstructionI, false);
    // Ends the self-drive branch, as `Resumed` ends the automatic one; either is enough for the
    // graphs' hints.
    drivePartDone = true;
    GraphsWhenDue();
}

void InstructionDataScriptTimeSpeedDistance::AutoDriveChosen() {
    if (!isInstructionClick) return;
    kit::Show(selfDriveClickI, false);
    Swap(autoDriveClickI, constantSpeedClickI);
}

void InstructionDataScriptTimeSpeedDistance::ConstantToggled() {
    if (!isInstructionClick) return;
    kit::Show(constantSpeedClickI, false);
    // Only the first constant speed is freed, the one the next hint points at.
    if (UIManager* ui = Ui(); ui && !ui->constantButton.empty()) Usable(ui->constantButton[0].get(), true);
    kit::Show(speedThirtyClickI, true);
}

void InstructionDataScriptTimeSpeedDistance::FirstConstantSpeedChosen() {
    if (!isInstructionClick) return;
    kit::Show(speedThirtyClickI, false);
    if (UIManager* ui = Ui()) Free(ui->fastForwardButton, true);
    kit::Show(fastForwardClickI, true);
}

void InstructionDataScriptTimeSpeedDistance::FastForwarded() {
    if (!isInstructionClick) return;
    kit::Show(fastForwardClickI, false);
    if (UIManager* ui = Ui()) {
        // The button just used is locked as the next is freed, which keeps the student from
        // stepping back in the chain.
        Free(ui->fastForwardButton, false);
        Free(ui->pauseButton, true);
    }
    kit::Show(pauseGameI, true);
}

void InstructionDataScriptTimeSpeedDistance::Paused() {
    if (!isInstructionClick) return;
    kit::Show(pauseGameI, false);
    if (UIManager* ui = Ui()) {
        Free(ui->pauseButton, false);
        Free(ui->resumeButton, true);
    }
    kit::Show(playGameI, true);
}

void InstructionDataScriptTimeSpeedDistance::Resumed() {
    if (!isInstructionClick) return;
    kit::Show(playGameI, false);
    if (UIManager* ui = Ui()) Free(ui->resumeButton, false);
    drivePartDone = true;
    GraphsWhenDue();
}

void InstructionDataScriptTimeSpeedDistance::SixthSample() {
    if (!isInstructionClick) return;
    // The flag stays set, so a reading that comes before the drive part is finished still counts
    // later.
    sixthReadingTaken = true;
    GraphsWhenDue();
}

// The readings are taken from the load, so the sixth can come while the student still reads the
// objective or picks the road: the graph's hint waits for the drive's part of the chain as well.
void InstructionDataScriptTimeSpeedDistance::GraphsWhenDue() {
    // Called from both sides, so either may finish first: a sixth reading taken during the
    // objective card only sets its flag, and `Resumed` later opens the graph step. `graphsShown`
    // keeps a repeated report from bringing the hint back after the chain has moved on.
    if (!sixthReadingTaken || !drivePartDone || graphsShown) return;
    graphsShown = true;
    if (UIManager* ui = Ui()) Free(ui->speedGraphButton, true);
    kit::Show(speedGraphEnlargeI, true);
}

void InstructionDataScriptTimeSpeedDistance::SpeedGraphEnlarged() {
    // The graph's button stays usable here, and is locked only once the graph has been reduced.
    if (isInstructionClick) Swap(speedGraphEnlargeI, speedGraphSmallI);
}

void InstructionDataScriptTimeSpeedDistance::SpeedGraphReduced() {
    if (!isInstructionClick) return;
    kit::Show(speedGraphSmallI, false);
    if (UIManager* ui = Ui()) {
        Free(ui->speedGraphButton, false);
        Free(ui->distanceGraphButton, true);
    }
    kit::Show(distanceGraphEnlargeI, true);
}

void InstructionDataScriptTimeSpeedDistance::DistanceGraphEnlarged() {
    if (isInstructionClick) Swap(distanceGraphEnlargeI, distanceGraphSmallI);
}

// The last step: it locks the distance graph's button, frees nothing further and shows the closing
// message.
void InstructionDataScriptTimeSpeedDistance::DistanceGraphReduced() {
    if (!isInstructionClick) return;
    if (UIManager* ui = Ui()) Free(ui->distanceGraphButton, false);
    Swap(distanceGraphSmallI, instructionDoneMI);
}

}  // namespace TimeSpeedDistance
