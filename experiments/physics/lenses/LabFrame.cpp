/*
 * Runs a guided lens experiment as a step counter, along with the camera views and orbit settings
 * it relies on. Starting the tour locks the controls; the handlers then react to what the student
 * does. A typical handler tests the current step, swaps the old hint for the next, locks the used
 * control, frees the next one and only then moves step_ on, so repeated or early actions change
 * nothing. The convex lens takes the tour through steps 6 to 17, and objective 7 opens the concave
 * part, which ends at 20.
 */
#include "experiments/physics/lenses/LabFrame.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/lenses/LensesBench.h"
#include "experiments/physics/lenses/UIManagerLenses.h"

namespace Lenses {

using kit::Show;

namespace {
template <class T>
void Usable(const engine::Ref<T>& control, bool on) {
    // An unset control is skipped, so callers can pass scene references without testing them. The
    // control stays visible and only stops reacting.
    if (control) control->interactable = on;
}
// "Object at infinity" is free only at the hints that ask for it (a lens made frees it): locked, it
// looks locked, as the other controls the tour holds do.
void InfinityUsable(bool on) {
    // infinityB has no interactable of its own to set, so the Button is looked up on it; Usable
    // cannot be used here.
    if (UIManagerLenses* ui = UIManagerLenses::instance.get(); ui && ui->infinityB)
        if (auto* b = ui->infinityB->GetComponent<engine::Button>()) b->interactable = on;
}
}  // namespace

// ---- views ----

void CameraSwitchLens::Start() {
    Show(screenWorldCanvas, false);
    Show(lensBlurPlane, false);
}

// The right view hides the rays, their button panel and the scale numbers, and shows the blur
// plane. Front and left turn off the screen canvas and the blur plane; other views leave those two
// as they were.
void CameraSwitchLens::ApplyRig(kit::CameraView view) {
    kit::ViewSwitch::ApplyRig(view);
    isRightView = view == kit::CameraView::Right;
    if (isRightView) {
        if (auto* rays = RayDiagramLineRenderer::instance.get()) rays->Show(false);
        if (auto* ui = UIManagerLenses::instance.get()) Show(ui->rayDiagramButtonPanel, false);
    }
    if (view == kit::CameraView::Front || view == kit::CameraView::Left) {
        Show(screenWorldCanvas, false);
        Show(lensBlurPlane, false);
    }
    if (isRightView) Show(lensBlurPlane, true);
    Show(scaleNumbers, !isRightView);
}

// ---- camera ----

MouseMovement::MouseMovement() {
    kit::CameraProfile p = kit::CameraProfile::FreeOrbit(70);
    // The preset is adjusted before UseProfile receives it, so the three changes are part of the
    // profile that gets applied.
    p.pinchSetsSlider = false;
    p.zoomButtonsMarkScrolling = true;
    p.touchOrbitFactor = 0.01f;
    UseProfile(p);
}

void MouseMovement::FrontViewForTour() {
    if (auto* views = kit::TourStage<kit::TourViews>::Of(bus)) views->TourFrontView();
    TourZoom(60);
    // Calling this outside the tour or a second time does no harm, as CameraLessonsDone acts only
    // in guided mode at step 0.
    if (auto* tour = InstructionDataScriptLenses::instance.get()) tour->CameraLessonsDone();
}

// ---- guided mode ----

InstructionDataScriptLenses::InstructionDataScriptLenses() {
    enterOnLoadKey = "state";
    objectiveOutPosition = {0, -1350};
}

void InstructionDataScriptLenses::AfterTourStarts() {
    step_ = 0;
    Show(objectivePanel, true);  // the card slides in from above the screen
    // The student asked for the guided bench: it opens on the bench, not on the lesson's panel.
    if (auto* lesson = ComponentButtonClickLenses::instance.get()) lesson->SimulationButtonClick();
    // The locks come after the lesson click above, so they have the last word on the state of
    // these controls. From here on, handlers free them as their steps come up.
    if (auto* cam = MouseMovement::instance.get()) {
        Usable(cam->cameraZoomInOutSlider, false);
        Usable(cam->cameraZoomInButton, false);
        Usable(cam->cameraZoomOutButton, false);
    }
    Usable(laserOnButton, false);
    Usable(laserOffButton, false);
    if (UIManagerLenses* ui = UIManagerLenses::instance.get()) {
        Usable(ui->backButton, false);
        Usable(ui->resetButton, false);
        for (auto& b : ui->objectiveButton) Usable(b, false);
        Usable(ui->inputField, false);
        Usable(ui->okfocalLengthB, false);
        Usable(ui->showRayB, false);
        Usable(ui->hideRayB, false);
        Usable(ui->setScreenButton, false);
    }
    InfinityUsable(false);
}

void InstructionDataScriptLenses::CameraZoomInInstruction() {
    // The two camera lessons test guided mode but not step_, which stays 0 until
    // CameraLessonsDone.
    if (!isInstructionClick) return;
    Show(camZoomClickI, false);
    Show(camOrbitClickI, true);
    isscrollInstruction = true;
    if (auto* cam = kit::TourStage<kit::TourCamera>::Of(bus)) cam->TourZoom(50);
}

void InstructionDataScriptLenses::CameraOrbitInstruction() {
    if (!isInstructionClick) return;
    Show(camOrbitClickI, false);
    if (auto* cam = kit::TourStage<kit::TourCamera>::Of(bus)) {
        cam->TourHold();
        cam->TourZoom(60);
    }
    // Called even when no camera stage was found, so the tour still reaches the laser.
    CameraLessonsDone();
}

void InstructionDataScriptLenses::CameraLessonsDone() {
    // Both CameraOrbitInstruction and FrontViewForTour end up here. The first call takes step_
    // from 0 straight to 6, and a later one finds 6 and returns.
    if (!isInstructionClick || step_ != 0) return;
    Show(cubeClickI, true);  // the laser's hint
    Usable(laserOnButton, true);
    step_ = 6;
}

void InstructionDataScriptLenses::LaserSwitchedOn() {
    LensSwitch* lens = LensSwitch::instance.get();
    // With a convex lens already selected the laser does not advance the tour; with no LensSwitch
    // the step test alone decides.
    if (!At(6) || (lens && lens->isConvexLensSelected)) return;
    Show(cubeClickI, false);
    Usable(laserOnButton, false);
    Show(createConvexLensI, true);
    step_ = 7;
}

// Both lenses lead to the same infinity hint, so the step number (8 for convex, 19 for concave) is
// what tells the two passes apart afterwards.
void InstructionDataScriptLenses::LensMade(bool convex) {
    if (convex && At(7)) {
        Show(createConvexLensI, false);
        Show(objectAtInfinityI, true);
        step_ = 8;
    } else if (!convex && At(18)) {
        Show(createConcaveLensI, false);
        Show(objectAtInfinityI, true);
        step_ = 19;
    }
}

void InstructionDataScriptLenses::ObjectSentToInfinity(bool convex) {
    // This must run before the branches below: they change step_, and the same test would then
    // fail.
    if ((convex && At(8)) || (!convex && At(19))) InfinityUsable(false);
    if (convex && At(8)) {
        Show(objectAtInfinityI, false);
        if (auto* views = CameraSwitchLens::instance.get()) Show(views->screenWorldCanvas, true);
        Show(dragScreenI, true);
        Show(setScreenI, true);
        if (auto* ui = UIManagerLenses::instance.get()) Usable(ui->setScreenButton, true);
        step_ = 9;
    } else if (!convex && At(19)) {
        Show(objectAtInfinityI, false);
        Show(instructionDoneMI, true);
        // No handler here waits for step 20, so the tour rests on its closing message.
        step_ = 20;
    }
}

// The screen in its zone: at the focus in objective 1 (step 9), where the image forms in
// objective 2 (step 15).
void InstructionDataScriptLenses::ScreenReachedItsZone(int objective, bool rightView) {
    // Step 9 does not count in the right view, but step 15 counts in any view. At step 9 with
    // objective 2, neither holds and nothing changes.
    const bool first = At(9) && objective == 1 && !rightView, second = At(15) && objective == 2;
    if (!first && !second) return;
    if (auto* views = CameraSwitchLens::instance.get()) {
        Show(views->screenWorldCanvas, false);
        if (second) Usable(views->rightButton, false);
    }
    Show(dragScreenI, false);
    Show(setScreenI, false);
    UIManagerLenses* ui = UIManagerLenses::instance.get();
    if (ui) Usable(ui->setScreenButton, false);
    if (first) {
        if (ui) Usable(ui->showRayB, true);
        Show(showRayDiagramI, true);
        step_ = 10;
    } else {
        Show(observeImageGeneratedI, true);
        step_ = 16;
    }
}

void InstructionDataScriptLenses::ScreenDragInstruction() {
    if (!At(9) && !At(15)) return;
    UIManagerLenses* ui = UIManagerLenses::instance.get();
    const int objective = ui ? ui->Objective() : 0;
    // The tour moves on before the screen is set, so a zone report arriving during SetScreen would
    // find step 10 or 16 and be ignored. Without the UI manager the objective is 0 and the step
    // stays, yet the screen is still set.
    ScreenReachedItsZone(objective, false);
    // Then the screen is set where the image forms, as its button does.
    if (auto* set = SetScreenAndObject::instance.get()) set->SetScreen();
}

void InstructionDataScriptLenses::RayDiagramShown() {
    if (!At(10)) return;
    UIManagerLenses* ui = UIManagerLenses::instance.get();
    if (ui) {
        Usable(ui->showRayB, false);
        Usable(ui->hideRayB, true);
    }
    Show(showRayDiagramI, false);
    Show(hideRayDiagramI, true);
    step_ = 11;
}

void InstructionDataScriptLenses::RayDiagramHidden(int objective, bool screenSet) {
    // Hiding the rays before the screen is set leaves the tour at step 11 with the hide button
    // still usable, so the student can show and hide again.
    if (!At(11) || !screenSet || objective == 2) return;
    UIManagerLenses* ui = UIManagerLenses::instance.get();
    if (ui) {
        Usable(ui->hideRayB, false);
        Usable(ui->inputField, true);
    }
    Show(hideRayDiagramI, false);
    Show(enterFocalLenghtI, true);
    step_ = 12;
}

// A wrong focal length leaves the field open for another try: OK takes only a right one, so
// locking the field after a wrong one would leave the student nothing to do.
void InstructionDataScriptLenses::FocalLengthEntered(bool right) {
    if (!At(12) || !right) return;
    UIManagerLenses* ui = UIManagerLenses::instance.get();
    if (ui) {
        Usable(ui->inputField, false);
        // The field locks as OK opens, so the accepted value cannot be edited before OK is
        // pressed.
        Usable(ui->okfocalLengthB, true);
    }
    Show(enterFocalLenghtI, false);
    Show(pressOkI, true);
    step_ = 13;
}

void InstructionDataScriptLenses::OkPressed() {
    if (!At(13)) return;
    if (UIManagerLenses* ui = UIManagerLenses::instance.get()) {
        Usable(ui->okfocalLengthB, false);
        for (auto& b : ui->objectiveButton) Usable(b, false);
        Usable(ui->setObjectButton, true);
    }
    Show(pressOkI, false);
    Show(dragObjectI, true);
    Show(setObjectI, true);
    step_ = 14;
}

void InstructionDataScriptLenses::ObjectReachedItsZone(int objective, bool convex) {
    if (!At(14) || !convex || objective != 2) return;
    Show(dragObjectI, false);
    Show(setObjectI, false);
    if (auto* views = CameraSwitchLens::instance.get()) Show(views->screenWorldCanvas, true);
    Show(dragScreenI, true);
    Show(setScreenI, true);
    if (UIManagerLenses* ui = UIManagerLenses::instance.get()) Usable(ui->setScreenButton, true);
    step_ = 15;
}

void InstructionDataScriptLenses::ObjectDragInstruction() {
    // The step stays at 14 here. Unlike ScreenDragInstruction, this handler does not report the
    // zone itself; ObjectReachedItsZone makes the move to 15.
    if (!At(14)) return;
    UIManagerLenses* ui = UIManagerLenses::instance.get();
    if (ui) Usable(ui->setObjectButton, false);
    if (auto* set = SetScreenAndObject::instance.get()) set->SetObject();
}

void InstructionDataScriptLenses::ObserveImageGeneretedOnScreen() {
    if (!At(16)) return;
    Show(observeImageGeneratedI, false);
    UIManagerLenses* ui = UIManagerLenses::instance.get();
    // The list counts from 0, so index 6 is the button of objective 7; the size test keeps a
    // shorter list from being read past its end.
    if (ui && ui->objectiveButton.size() > 6) Usable(ui->objectiveButton[6], true);
    Show(caseSevenClickI, true);
    step_ = 17;
}

void InstructionDataScriptLenses::ObjectiveStarted(int objective) {
    if (!At(17) || objective != 7) return;
    UIManagerLenses* ui = UIManagerLenses::instance.get();
    // Locks the button of objective 7 and those after it: with eight buttons, indexes 6 and 7.
    // Earlier ones were already locked in OkPressed.
    if (ui)
        for (size_t i = 6; i < ui->objectiveButton.size(); ++i) Usable(ui->objectiveButton[i], false);
    Show(caseSevenClickI, false);
    Show(createConcaveLensI, true);
    step_ = 18;
}

}  // namespace Lenses
