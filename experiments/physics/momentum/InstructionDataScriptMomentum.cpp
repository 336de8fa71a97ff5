/*
 * Runs the guided chain as a numbered sequence in which each report from the bench counts at one
 * step. A step method first checks At with its own number, then swaps the hints, changes which
 * controls can be used and calls MoveTo with the next number. Reports that come early, late or
 * twice therefore fall through without effect, and the bench can send them freely.
 * CameraSwitchMotor reports the view changes from ApplyRig, while the bench's objects are looked
 * up afresh through their singletons at each step.
 */
#include "experiments/physics/momentum/InstructionDataScriptMomentum.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/momentum/CameraSwitchMotor.h"
#include "experiments/physics/momentum/UIHandler.h"

namespace Momentum {

namespace {
using kit::FirstVisitGuide;
UIHandler* Ui() { return UIHandler::instance.get(); }
CameraSwitchMotor* Views() { return CameraSwitchMotor::instance.get(); }
MouseMovement* Cam() { return MouseMovement::instance.get(); }
// Gives null for a missing panel, a short list or an empty slot. The numbers used below match
// PHYSICS_STATE: 1 is inelastic and 2 the second law.
engine::Button* ModeButton(size_t i) {
    UIHandler* ui = Ui();
    return ui && i < ui->radiusButtons.size() ? ui->radiusButtons[i].get() : nullptr;
}
engine::Button* FollowButton(size_t i) {
    UIHandler* ui = Ui();
    return ui && i < ui->CarFollowButtons.size() ? ui->CarFollowButtons[i].get() : nullptr;
}
// Points into the panel's own vector, so use it at once and do not keep it across a change to that
// list.
CarUI* FirstCar() {
    UIHandler* ui = Ui();
    return ui && !ui->m_UICars.empty() ? &ui->m_UICars[0] : nullptr;
}
void ZoomTo(float fov) {
    if (MouseMovement* cam = Cam()) {
        cam->SetFieldOfView(fov);
        // The slider is brought level with the new field of view without notifying, so this change
        // is not taken for a user's move of the slider.
        if (cam->cameraZoomInOutSlider) cam->cameraZoomInOutSlider->SetValueWithoutNotify(fov);
    }
}
void ZoomControls(bool on) {
    if (MouseMovement* cam = Cam()) {
        FirstVisitGuide::Usable(cam->cameraZoomInOutSlider.get(), on);
        FirstVisitGuide::Usable(cam->cameraZoomInButton.get(), on);
        FirstVisitGuide::Usable(cam->cameraZoomOutButton.get(), on);
    }
}
}  // namespace

void InstructionDataScriptMomentum::ReloadBench() {
    // Asked for before the base class reloads, so the request is already in place when the scene
    // comes up again.
    kit::LessonPanel::OpenNextOnBench();
    FirstVisitGuide::ReloadBench();
}

void InstructionDataScriptMomentum::LockLab() {
    ZoomControls(false);
    // The camera movement itself is switched off as well as its controls, since dragging needs no
    // button. FrontViewShown switches it back on.
    if (MouseMovement* cam = Cam()) cam->set_enabled(false);
    if (CameraSwitchMotor* v = Views())
        for (engine::Button* b : {v->frontButton.get(), v->leftButton.get(), v->topButton.get(), v->rightButton.get()})
            Usable(b, false);
    UIHandler* ui = Ui();
    // The view buttons and the zoom are locked by now; what follows lives on the panel and is
    // skipped without one.
    if (!ui) return;
    for (auto* b : {ui->playPauseButton.get(), ui->rewindButton.get(), ui->resetButton.get(), ui->upperButton.get(),
                    ui->backButton.get()})
        Usable(b, false);
    for (auto& b : ui->radiusButtons) Usable(b.get(), false);
    for (auto& b : ui->CarFollowButtons) Usable(b.get(), false);
    // Buttons and sliders are cast to their common base because a braced list in a range-for needs
    // one element type.
    for (CarUI& c : ui->m_UICars)
        for (engine::Selectable* s : {static_cast<engine::Selectable*>(c.mass_Minus_btn.get()),
                                      static_cast<engine::Selectable*>(c.mass_Plus_btn.get()),
                                      static_cast<engine::Selectable*>(c.massSliderInput.get()),
                                      static_cast<engine::Selectable*>(c.velocity_Minus_btn.get()),
                                      static_cast<engine::Selectable*>(c.velocity_Plus_btn.get()),
                                      static_cast<engine::Selectable*>(c.velocitySliderInput.get())})
            Usable(s, false);
}

// Each step: its hint hidden, the control just used locked, the next one freed and its hint shown.
void InstructionDataScriptMomentum::ObjectiveNextClick() {
    // Step 1 is the chain's entry: the same button serves the plain objective panel, and only here
    // does it start the hints.
    if (!At(1)) {
        kit::Show(objectivePanel, false);  // outside the chain the button only closes the objective
        return;
    }
    kit::Show(objectivePanel, false);
    if (CameraSwitchMotor* v = Views()) Usable(v->leftButton.get(), true);
    kit::Show(cameraLeftI, true);
    MoveTo(2);
}

// Called by ApplyRig whenever the left car's camera is shown; outside step 2 it changes nothing.
void InstructionDataScriptMomentum::LeftViewShown() {
    if (!At(2)) return;
    kit::Show(cameraLeftI, false);
    if (CameraSwitchMotor* v = Views()) {
        Usable(v->leftButton.get(), false);
        Usable(v->frontButton.get(), true);
    }
    kit::Show(cameraFrontI, true);
    MoveTo(3);
}

void InstructionDataScriptMomentum::FrontViewShown() {
    // A front view that comes up while isOrbiting is set does not count as the user's answer to
    // the hint.
    if (!At(3) || (Cam() && Cam()->isOrbiting)) return;
    kit::Show(cameraFrontI, false);
    if (CameraSwitchMotor* v = Views()) Usable(v->frontButton.get(), false);
    kit::Show(zoomInOutI, true);
    // Movement stays on through steps 4 and 5, because the orbit that follows the zoom needs it
    // too; Orbited turns it off.
    if (MouseMovement* cam = Cam()) cam->set_enabled(true);
    ZoomControls(true);  // the zoom is the step: its controls come free with it
    MoveTo(4);
}

void InstructionDataScriptMomentum::CameraZoomInOutInstruction() {
    if (!At(4)) return;
    isScrollingInstruction = true;
    ZoomTo(50);
    // Advances the chain directly, so the step completes even if the zoom is already at 50. A
    // second report finds the chain at 5 and is ignored.
    Zoomed();
}

void InstructionDataScriptMomentum::Zoomed() {
    if (!At(4)) return;
    kit::Show(zoomInOutI, false);
    kit::Show(cameraOrbitI, true);
    MoveTo(5);
}

void InstructionDataScriptMomentum::CameraOrbitInstruction() { Orbited(); }

void InstructionDataScriptMomentum::Orbited() {
    if (!At(5)) return;
    MouseMovement* cam = Cam();
    // Set before FrontView is asked for below, so the flag is already up if that call reports back
    // through FrontViewShown, which also turns it away because the chain is still at 5.
    if (cam) cam->isOrbiting = true;
    kit::Show(cameraOrbitI, false);
    if (cam) cam->set_enabled(false);
    ZoomControls(false);
    if (CameraSwitchMotor* v = Views()) v->FrontView();
    kit::Show(upperUII, true);
    if (UIHandler* ui = Ui()) Usable(ui->upperButton.get(), true);
    // Sets the field of view to 70 whatever the user's zoom was, so the remaining steps start from
    // the same picture; the zoom controls are already locked.
    ZoomTo(70);
    MoveTo(6);
}

void InstructionDataScriptMomentum::PanelOpened() {
    if (!At(6)) return;
    if (UIHandler* ui = Ui()) Usable(ui->upperButton.get(), false);
    kit::Show(upperUII, false);
    // Only the first car's mass plus is freed, so the user cannot answer the hint on the other
    // car's row.
    if (CarUI* c = FirstCar()) Usable(c->mass_Plus_btn.get(), true);
    kit::Show(massChangeI, true);
    MoveTo(7);
}

// Locked again after one accepted press, so the mass goes up once and the velocity plus takes its
// place.
void InstructionDataScriptMomentum::MassIncreased() {
    if (!At(7)) return;
    if (CarUI* c = FirstCar()) {
        Usable(c->mass_Plus_btn.get(), false);
        Usable(c->velocity_Plus_btn.get(), true);
    }
    kit::Show(massChangeI, false);
    kit::Show(velocityChangeI, true);
    MoveTo(8);
}

void InstructionDataScriptMomentum::VelocityIncreased() {
    if (!At(8)) return;
    if (CarUI* c = FirstCar()) Usable(c->velocity_Plus_btn.get(), false);
    kit::Show(velocityChangeI, false);
    if (UIHandler* ui = Ui()) Usable(ui->playPauseButton.get(), true);
    kit::Show(playSceneI, true);
    MoveTo(9);
}

// Play is locked as soon as it has been used, so the run cannot be paused from that button while
// the next hints are followed.
void InstructionDataScriptMomentum::Played() {
    if (!At(9)) return;
    if (UIHandler* ui = Ui()) Usable(ui->playPauseButton.get(), false);
    kit::Show(playSceneI, false);
    // Index 1 is the right car, the same order as the view point lists in CameraSwitchMotor.
    Usable(FollowButton(1), true);
    kit::Show(followRightCarI, true);
    MoveTo(10);
}

void InstructionDataScriptMomentum::FollowedRight() {
    if (!At(10)) return;
    Usable(FollowButton(1), false);
    kit::Show(followRightCarI, false);
    if (UIHandler* ui = Ui()) Usable(ui->rewindButton.get(), true);
    kit::Show(slowMotionI, true);
    MoveTo(11);
}

// The rewind button is the slow-motion control of this step; it gives way to reset, which ends the
// guided run.
void InstructionDataScriptMomentum::SlowedDown() {
    if (!At(11)) return;
    UIHandler* ui = Ui();
    if (ui) Usable(ui->rewindButton.get(), false);
    kit::Show(slowMotionI, false);
    if (ui) Usable(ui->resetButton.get(), true);
    kit::Show(resetSceneI, true);
    MoveTo(12);
}

void InstructionDataScriptMomentum::BenchReset() {
    if (!At(12)) return;
    if (UIHandler* ui = Ui()) Usable(ui->resetButton.get(), false);
    kit::Show(resetSceneI, false);
    // The other two modes are locked explicitly, so this step does not depend on what state the
    // reset left them in.
    Usable(ModeButton(0), false);
    Usable(ModeButton(2), false);
    Usable(ModeButton(1), true);
    kit::Show(inelasticClickI, true);
    MoveTo(13);
}

void InstructionDataScriptMomentum::InelasticChosen() {
    if (!At(13)) return;
    Usable(ModeButton(1), false);
    kit::Show(inelasticClickI, false);
    Usable(ModeButton(2), true);
    kit::Show(newtonLawClickI, true);
    MoveTo(14);
}

// Frees no button of its own: it locks the last mode button and moves the hint on to the collision
// time.
void InstructionDataScriptMomentum::LawChosen() {
    if (!At(14)) return;
    Usable(ModeButton(2), false);
    kit::Show(newtonLawClickI, false);
    kit::Show(increaseTimeI, true);
    MoveTo(15);
}

void InstructionDataScriptMomentum::TimeIncreased() {
    if (!At(15)) return;
    kit::Show(increaseTimeI, false);
    kit::Show(instructionDoneMI, true);
    // No step method answers to 16, so later reports pass without effect. The locks set along the
    // way are not lifted here.
    MoveTo(16);
}

}  // namespace Momentum
