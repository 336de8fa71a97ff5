/*
 * Walks the student through one worked example as a chain of stages, each left when the bench or a
 * hint's button reports the awaited action. A step checks its stage with At, so reports may come
 * at any time and those out of turn do not advance the chain; it then swaps the hints, frees or
 * locks buttons where needed and calls MoveTo. The caliper and micrometer paths split once the
 * labels are hidden, share the answer, its check and the tablet, and part again for the ending.
 */
#include "experiments/physics/measuring_tools/Guide.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/measuring_tools/Bench.h"
#include "experiments/physics/measuring_tools/Caliper.h"
#include "experiments/physics/measuring_tools/Micrometer.h"
#include "experiments/physics/measuring_tools/Views.h"

namespace MeasuringTools {

namespace {
using kit::FirstVisitGuide;
// The chain's places, in the order the hints come.
enum Stage {
    // The numbers do not measure progress, so stages are to be compared for equality only. The
    // caliper runs from 1 to 20 in order, while the micrometer goes from kHideLabelsAt (8) to
    // kBearing (21), 22 and 23, then back to kSubmit (15), and from kTablet (17) straight to kDone
    // (20).
    kObjective = 1, kTool, kLeft, kFront, kZoom, kTurnView, kShowLabelsAt, kHideLabelsAt, kCentimetres, kLeastCountAt,
    kCoin, kCloseView, kTurnCoin, kSetJaws, kSubmit, kCheck, kTablet, kTape, kTapeModes, kDone, kBearing,
    kMicrometerView, kThimble
};
UIManager* Ui() { return UIManager::instance.get(); }
CameraSwitchVernierCaliper* Views() { return CameraSwitchVernierCaliper::instance.get(); }
// For controls held as objects rather than as Buttons. One without a Button is passed over, and a
// locked one stays in view.
void UsableGo(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go)
        if (auto* b = go->GetComponent<engine::Button>()) b->interactable = on;
}
void ZoomTo(float fov) {
    if (MouseMovement* cam = MouseMovement::instance.get()) cam->SetFieldOfView(fov);
}
void ViewButtons(bool on) {
    if (auto* v = Views())
        for (engine::Button* b : {v->frontButton.get(), v->leftButton.get(), v->topButton.get(), v->rightButton.get()})
            FirstVisitGuide::Usable(b, on);
}
}  // namespace

// The bench's own Reset is preferred because it also puts time back to normal; the kit's reload
// serves when there is no bench.
void InstructionMeasuringTools::ReloadBench() {
    if (UIManager* ui = Ui())
        ui->Reset();
    else
        FirstVisitGuide::ReloadBench();
}

// The steps below free single controls again as their turn comes. None of them frees the freeze,
// Reset, back, top or right buttons, so the chain must not ask for those.
void InstructionMeasuringTools::LockLab() {
    ViewButtons(false);
    if (ToolSelection* t = ToolSelection::instance.get()) {
        Usable(t->vernierCliperButton.get(), false);
        Usable(t->michrometerButton.get(), false);
    }
    CameraSwitchVernierCaliper::Orbit(false);
    if (UIManager* ui = Ui()) {
        UsableGo(ui->showLabelB, false);
        UsableGo(ui->hideLabelB, false);
        Usable(ui->setB.get(), false);
        Usable(ui->resetB.get(), false);
        UsableGo(ui->backB, false);
    }
    if (VernierCaliper* vc = VernierCaliper::instance.get()) {
        UsableGo(vc->freezButton, false);
        UsableGo(vc->zoomInB_Vernier, false);
    }
}

// Outside the guided mode every kind may be chosen. Within it each kind has one stage, so at
// kSetJaws, for example, no click can swap the coin being measured.
bool InstructionMeasuringTools::Allows(Kind kind) {
    InstructionMeasuringTools* g = On();
    if (!g) return true;
    return (kind == Kind::Coin && g->At(kCoin)) || (kind == Kind::DuctTape && g->At(kTape)) ||
           (kind == Kind::BearingBall && g->At(kBearing));
}

// Each step: its hint hidden, the control just used locked, the next one freed and its hint shown.
void InstructionMeasuringTools::ObjectiveNextClick() {
    kit::Show(objectivePanel, false);
    if (!At(kObjective)) return;  // outside the chain the button only closes the objective
    // Both tools are freed and both hints shown, since the student's choice here picks the path.
    if (ToolSelection* t = ToolSelection::instance.get()) {
        Usable(t->vernierCliperButton.get(), true);
        Usable(t->michrometerButton.get(), true);
    }
    kit::Show(clickVernierCaliperI, true);
    kit::Show(micrometerClickI, true);
    MoveTo(kTool);
}

void InstructionMeasuringTools::ToolChosen(bool caliper) {
    if (!At(kTool)) return;
    // Remembered now because the paths part only later, in LabelsHidden and again in TabletLeft.
    caliper_ = caliper;
    // The caliper's controls come out with it: all locked but the ones the hints free.
    if (VernierCaliper* vc = VernierCaliper::instance.get()) {
        UsableGo(vc->freezButton, false);
        UsableGo(vc->zoomInB_Vernier, false);
    }
    if (UIManager* ui = Ui()) {
        Usable(ui->setB.get(), false);
        Usable(ui->resetB.get(), false);
    }
    kit::Show(clickVernierCaliperI, false);
    kit::Show(micrometerClickI, false);
    CameraSwitchVernierCaliper::Orbit(false);
    if (auto* v = Views()) Usable(v->leftButton.get(), true);
    kit::Show(cameraLeftClickI, true);
    MoveTo(kLeft);
}

void InstructionMeasuringTools::LeftViewShown() {
    if (!At(kLeft)) return;
    kit::Show(cameraLeftClickI, false);
    CameraSwitchVernierCaliper::Orbit(false);
    if (auto* v = Views()) {
        Usable(v->leftButton.get(), false);
        Usable(v->frontButton.get(), true);
    }
    kit::Show(cameraFrontClickI, true);
    MoveTo(kFront);
}

void InstructionMeasuringTools::FrontViewShown() {
    if (!At(kFront)) {
        CameraSwitchVernierCaliper::Orbit(false);  // the front view keeps the camera still in the chain
        return;
    }
    kit::Show(cameraFrontClickI, false);
    if (auto* v = Views()) Usable(v->frontButton.get(), false);
    kit::Show(cameraZoomI, true);
    // The view may turn from here on, but a turn made before the zoom does not count, as Orbited
    // waits for kTurnView.
    CameraSwitchVernierCaliper::Orbit(true);
    MoveTo(kZoom);
}

void InstructionMeasuringTools::Zoomed() {
    if (!At(kZoom)) return;
    kit::Show(cameraZoomI, false);
    kit::Show(cameraOrbitI, true);
    MoveTo(kTurnView);
}

void InstructionMeasuringTools::CameraZoomInstruction() {
    if (!At(kZoom)) return;
    // Set before the zoom so that Orbited ignores turns of the view from now on: a student who
    // used the zoom hint's button must also use the turn hint's button, which clears the flag. One
    // who zoomed by hand can go on by simply turning the view.
    isScrolligInstruction = true;
    ZoomTo(50);
    // Does nothing if the change of field of view has already reported the zoom, since the stage
    // is then kTurnView.
    Zoomed();
}

void InstructionMeasuringTools::Orbited() {
    if (!At(kTurnView) || isScrolligInstruction) return;
    // LabelsHidden refuses to go on while this flag is false.
    if (MouseMovement* cam = MouseMovement::instance.get()) cam->isOrbit = true;
    kit::Show(cameraOrbitI, false);
    if (UIManager* ui = Ui()) UsableGo(ui->showLabelB, true);
    kit::Show(showLablesI, true);
    MoveTo(kShowLabelsAt);
    if (auto* v = Views()) v->FrontCameraView();
    CameraSwitchVernierCaliper::Orbit(false);
    ZoomTo(70);
}

void InstructionMeasuringTools::CameraOrbitInstruction() {
    if (!At(kTurnView)) return;
    // Must be cleared before the call, or Orbited would return at its first test and the chain
    // would stay here.
    isScrolligInstruction = false;
    Orbited();
    // Comes after Orbited, which leaves the field of view at 70; in the other order the 60 would
    // be overwritten.
    ZoomTo(60);
}

void InstructionMeasuringTools::LabelsShown() {
    if (!At(kShowLabelsAt)) return;
    kit::Show(showLablesI, false);
    kit::Show(hideLablesI, true);
    if (UIManager* ui = Ui()) {
        UsableGo(ui->showLabelB, false);
        UsableGo(ui->hideLabelB, true);
    }
    MoveTo(kHideLabelsAt);
}

void InstructionMeasuringTools::LabelsHidden() {
    if (!At(kHideLabelsAt)) return;
    MouseMovement* cam = MouseMovement::instance.get();
    if (cam && !cam->isOrbit) return;
    kit::Show(hideLablesI, false);
    if (UIManager* ui = Ui()) UsableGo(ui->hideLabelB, false);
    // The paths part here: the caliper still has its scale and least count to go through before an
    // object, while the micrometer goes straight to the bearing ball.
    if (caliper_) {
        kit::Show(clickCmAndMmI, true);
        MoveTo(kCentimetres);
    } else {
        kit::Show(bearingClickI, true);
        MoveTo(kBearing);
    }
}

void InstructionMeasuringTools::CentimetresChosen() {
    if (!At(kCentimetres)) return;
    kit::Show(clickCmAndMmI, false);
    kit::Show(leastCountI, true);
    MoveTo(kLeastCountAt);
}

// On the caliper path this is the first point at which Allows lets an object be chosen.
void InstructionMeasuringTools::LeastCountAccepted() {
    if (!At(kLeastCountAt)) return;
    kit::Show(leastCountI, false);
    kit::Show(coinSelectedI, true);
    MoveTo(kCoin);
}

// The pairs of kind and stage match those in Allows and must be changed together with them: a kind
// allowed there but not handled here would be placed without moving the chain on.
void InstructionMeasuringTools::ObjectChosen(Kind kind) {
    if (kind == Kind::Coin && At(kCoin)) {
        kit::Show(coinSelectedI, false);
        if (VernierCaliper* vc = VernierCaliper::instance.get()) UsableGo(vc->zoomInB_Vernier, true);
        kit::Show(vernierCaliperZoomInI, true);
        MoveTo(kCloseView);
    } else if (kind == Kind::DuctTape && At(kTape)) {
        kit::Show(ductTapeSelectedI, false);
        kit::Show(ductTapePositionI, true);
        // The step is about the tape in the jaws, and its close view is locked: the camera comes
        // near the caliper, which the bench's view shows small and far off.
        if (auto* views = CameraSwitchVernierCaliper::instance.get()) views->CaliperObjectView();
        MoveTo(kTapeModes);
    } else if (kind == Kind::BearingBall && At(kBearing)) {
        kit::Show(bearingClickI, false);
        kit::Show(michrometerCloseViewI, true);
        MoveTo(kMicrometerView);
    }
}

void InstructionMeasuringTools::CaliperCloseView() {
    if (!At(kCloseView)) return;
    kit::Show(vernierCaliperZoomInI, false);
    // Locked again at once, as the close view is now showing and the later steps do not need the
    // button.
    if (VernierCaliper* vc = VernierCaliper::instance.get()) UsableGo(vc->zoomInB_Vernier, false);
    kit::Show(coinRotationI, true);
    MoveTo(kTurnCoin);
}

void InstructionMeasuringTools::CoinTurned() {
    if (!At(kTurnCoin)) return;
    kit::Show(coinRotationI, false);
    // Set is freed only after the turn, so that the jaws close on the coin's thickness and not on
    // its other dimension.
    if (UIManager* ui = Ui()) Usable(ui->setB.get(), true);
    kit::Show(setVernierCliaperI, true);
    MoveTo(kSetJaws);
}

// Reported at the press of Set, so the answer's hint can show while the slide is still running.
// Set stays usable until Submitted locks it, which lets the student press it again.
void InstructionMeasuringTools::JawsSet() {
    if (!At(kSetJaws)) return;
    kit::Show(setVernierCliaperI, false);
    kit::Show(submitAnswerI, true);
    MoveTo(kSubmit);
}

void InstructionMeasuringTools::MicrometerCloseView() {
    if (!At(kMicrometerView)) return;
    kit::Show(michrometerCloseViewI, false);
    kit::Show(setMichrometerI, true);
    MoveTo(kThimble);
}

void InstructionMeasuringTools::ThimbleTurned() {
    if (!At(kThimble)) return;
    kit::Show(setMichrometerI, false);
    // From here the micrometer shares the caliper's stages for the answer, the check and the
    // tablet.
    kit::Show(submitAnswerI, true);
    MoveTo(kSubmit);
}

void InstructionMeasuringTools::Submitted() {
    if (!At(kSubmit)) return;
    kit::Show(submitAnswerI, false);
    // Changes nothing on the micrometer path, where Set has stayed locked since the tool was
    // chosen.
    if (UIManager* ui = Ui()) Usable(ui->setB.get(), false);
    kit::Show(checkAnswareI, true);
    MoveTo(kCheck);
}

void InstructionMeasuringTools::CrossChecked() {
    if (!At(kCheck)) return;
    kit::Show(checkAnswareI, false);
    kit::Show(tabletClickI, true);
    MoveTo(kTablet);
}

void InstructionMeasuringTools::TabletLeft() {
    if (!At(kTablet)) return;
    kit::Show(tabletClickI, false);
    // The caliper goes on to a second object, the duct tape, for its three ways of measuring; the
    // micrometer's example ends here.
    if (caliper_) {
        kit::Show(ductTapeSelectedI, true);
        MoveTo(kTape);
    } else {
        kit::Show(instructionDoneMI, true);
        MoveTo(kDone);
    }
}

// Ends the caliper's path. No step tests for kDone, so later reports leave the chain where it is.
void InstructionMeasuringTools::BackTOStartingScreen() {
    if (!At(kTapeModes)) return;
    kit::Show(ductTapePositionI, false);
    kit::Show(resetI, true);
    MoveTo(kDone);
}

}  // namespace MeasuringTools
