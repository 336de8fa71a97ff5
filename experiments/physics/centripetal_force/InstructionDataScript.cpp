/*
 * Runs the guided walk as a numbered chain from 1 to 14. A step's method returns unless At says
 * the chain stands at its number, then swaps the hints, locks or unlocks controls and ends in
 * MoveTo. LockLab shuts the controls first, so a step has to open what the next one needs. Steps
 * are reached from hint buttons, from MouseMovement and LabelViewer, and from UIManager's reports.
 * The forwarders at the end run UIManager's operation and do not move the chain themselves.
 */
#include "experiments/physics/centripetal_force/InstructionDataScript.h"

#include "engine/core/Log.h"
#include "engine/ui/Selectable.h"
#include "engine/scene/SceneManager.h"
#include "experiments/kit/lesson/LessonPanel.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/centripetal_force/LabelViewer.h"
#include "experiments/physics/centripetal_force/UIManager.h"

namespace CentripetalForce {

namespace {
MouseMovement* Camera() { return MouseMovement::instance.get(); }
// Sets the view and puts the zoom slider's handle at the same value. SetValueWithoutNotify raises
// no change event, so a zoom made by the walk is not heard as one made by hand.
void ZoomTo(float fov) {
    if (MouseMovement* cam = Camera()) {
        cam->SetFieldOfView(fov);
        if (cam->cameraZoomInOutSlider) cam->cameraZoomInOutSlider->SetValueWithoutNotify(fov);
    }
}
}  // namespace

void InstructionDataScript::ReloadBench() {
    if (auto* ui = UIManager::instance.get())
        ui->ResetScene();
    else
        kit::FirstVisitGuide::ReloadBench();
}

void InstructionDataScript::ReloadToLeave() {
    // Leaving the guided walk goes back to the ride, not to the lesson's panel.
    kit::LessonPanel::OpenNextOnBench();
    // The qualified name skips the override above, so leaving does not go through
    // UIManager::ResetScene.
    kit::FirstVisitGuide::ReloadBench();
}

void InstructionDataScript::LockLab() {
    if (MouseMovement* cam = Camera()) {
        Usable(cam->cameraZoomInOutSlider.get(), false);
        Usable(cam->cameraZoomInButton.get(), false);
        Usable(cam->cameraZoomOutButton.get(), false);
        // The camera component goes off too, since drags and the wheel do not pass through the
        // controls locked above. ObjectiveButtonClick turns it on again.
        cam->set_enabled(false);
    }
    if (UIManager* ui = UIManager::instance.get()) {
        for (engine::Selectable* s : ui->SpeedAndMassControls()) Usable(s, false);
        for (engine::Button* b : {ui->slowMotionButton.get(), ui->toggleButton.get(), ui->playPauseButton.get(),
                                  ui->resetButton.get(), ui->backButton.get()})
            Usable(b, false);
    }
}

void InstructionDataScript::ObjectiveButtonClick() {
    if (!At(1)) return;
    kit::Show(objectivePanel, false);
    kit::Show(cameraZoomINOutI, true);
    if (MouseMovement* cam = Camera()) {
        cam->set_enabled(true);
        // The zoom is the step: its controls come free with it.
        Usable(cam->cameraZoomInOutSlider.get(), true);
        Usable(cam->cameraZoomInButton.get(), true);
        Usable(cam->cameraZoomOutButton.get(), true);
    }
    MoveTo(2);
}

// MouseMovement::ZoomMarked calls this on each zoom while the walk is on. The At test lets the
// first one through, so later zooms do not pull the view back to 40.
void InstructionDataScript::CameraZoomInOut() {
    if (!At(2)) return;
    kit::Show(cameraZoomINOutI, false);
    kit::Show(cameraOrbitI, true);
    // 40 is above the 30 under which MouseMovement reports the zoom step, so this zoom alone does
    // not report it.
    ZoomTo(40);
    // When the hint's button led here, ZoomMarked has not set isScroll, and OrbitStep does not
    // move on without it.
    if (MouseMovement* cam = Camera()) cam->isScroll = true;
    MoveTo(3);
}

// Poses the camera itself and shows the arrows at once, then leaves the end of the step to
// OrbitStep, which widens the view from this 50 to 70.
void InstructionDataScript::CameraOrbit() {
    if (!At(3)) return;
    ZoomTo(50);
    if (mainCam && cameraPositionOrbitClick) {
        mainCam->transform()->localPosition = cameraPositionOrbitClick->localPosition;
        mainCam->transform()->localRotation = cameraPositionOrbitClick->localRotation;
    }
    if (auto* viewer = LabelViewer::instance.get()) viewer->ShowFromAbove();
    OrbitStep();
}

// LabelViewer::Update calls this on each frame the camera is up, so the At test is what makes the
// step happen once.
void InstructionDataScript::OrbitStep() {
    UIManager* ui = UIManager::instance.get();
    if (!At(3) || (ui && ui->isToggleButtonClick)) return;
    MouseMovement* cam = Camera();
    if (cam) cam->isOrbitDone = true;
    kit::Show(cameraOrbitI, false);
    if (!cam || !cam->isScroll) return;
    kit::Show(directionForceI, true);
    if (ui) Usable(ui->toggleButton.get(), true);
    // No later step here turns the camera on again. LabelViewer hides directionForceI on a frame
    // with its camera at 13 or below, so the view has to stay up while this hint is on.
    cam->set_enabled(false);
    ZoomTo(70);
    if (exitControl && exitInstructionPanelPos)
        exitControl->transform()->localPosition = exitInstructionPanelPos->localPosition;
    MoveTo(4);
}

// OrbitStep has already unlocked the toggle button, so no control changes here. FormulaShown locks
// the button after its use.
void InstructionDataScript::DirectionForces() {
    if (!At(4)) return;
    if (UIManager* ui = UIManager::instance.get()) ui->isToggleButtonClick = true;
    engine::Log::Info("hhh");
    kit::Show(directionForceI, false);
    kit::Show(toggleFormulaI, true);
    MoveTo(5);
}

// Each step: its hint hidden, the control just used locked, the next one unlocked and its hint shown.
void InstructionDataScript::FormulaShown() {
    if (!At(5)) return;
    UIManager* ui = UIManager::instance.get();
    kit::Show(toggleFormulaI, false);
    kit::Show(increaseMassI, true);
    if (ui) {
        Usable(ui->toggleButton.get(), false);
        Usable(ui->massIncrement.get(), true);
    }
    MoveTo(6);
}

void InstructionDataScript::MassIncreased() {
    if (!At(6)) return;
    UIManager* ui = UIManager::instance.get();
    kit::Show(increaseMassI, false);
    kit::Show(decreaseMassI, true);
    if (ui) {
        Usable(ui->massIncrement.get(), false);
        Usable(ui->massDecrement.get(), true);
    }
    MoveTo(7);
}

void InstructionDataScript::MassDecreased() {
    if (!At(7)) return;
    UIManager* ui = UIManager::instance.get();
    kit::Show(decreaseMassI, false);
    kit::Show(increaseVelocityI, true);
    if (ui) {
        Usable(ui->massDecrement.get(), false);
        Usable(ui->velocityIncrement.get(), true);
    }
    MoveTo(8);
}

void InstructionDataScript::SpeedIncreased() {
    if (!At(8)) return;
    UIManager* ui = UIManager::instance.get();
    kit::Show(increaseVelocityI, false);
    kit::Show(decreaseVelocityI, true);
    if (ui) {
        Usable(ui->velocityIncrement.get(), false);
        Usable(ui->velocityDecrement.get(), true);
    }
    MoveTo(9);
}

void InstructionDataScript::SpeedDecreased() {
    if (!At(9)) return;
    UIManager* ui = UIManager::instance.get();
    kit::Show(decreaseVelocityI, false);
    kit::Show(changeRadiusI, true);
    if (ui) {
        Usable(ui->velocityDecrement.get(), false);
        // Index 1 is the outer seat, so the order of radiusButtons matters. The size test covers a
        // list with fewer than two buttons.
        if (ui->radiusButtons.size() > 1) Usable(ui->radiusButtons[1].get(), true);
    }
    MoveTo(10);
}

void InstructionDataScript::OuterSeatChosen() {
    if (!At(10)) return;
    UIManager* ui = UIManager::instance.get();
    kit::Show(changeRadiusI, false);
    kit::Show(slowSpeedI, true);
    if (ui) {
        if (ui->radiusButtons.size() > 1) Usable(ui->radiusButtons[1].get(), false);
        Usable(ui->slowMotionButton.get(), true);
    }
    MoveTo(11);
}

void InstructionDataScript::SlowedDown() {
    if (!At(11)) return;
    UIManager* ui = UIManager::instance.get();
    kit::Show(slowSpeedI, false);
    kit::Show(pauseGameI, true);
    if (ui) {
        Usable(ui->playPauseButton.get(), true);
        Usable(ui->slowMotionButton.get(), false);
    }
    MoveTo(12);
}

// One button both pauses and resumes, so the flag and the step are tested together: a pause counts
// at 12 and a resume at 13. A resume at 12 or a pause at 13 changes nothing. The button therefore
// stays unlocked between the two.
void InstructionDataScript::Paused(bool paused) {
    if (paused && At(12)) {
        kit::Show(pauseGameI, false);
        kit::Show(playGameI, true);
        MoveTo(13);
    } else if (!paused && At(13)) {
        kit::Show(playGameI, false);
        if (UIManager* ui = UIManager::instance.get()) Usable(ui->playPauseButton.get(), false);
        // IsOn is false from here, so MouseMovement and LabelViewer stop calling in, and a fall
        // may again send the guidance to its Reset step.
        isInstructionClick = false;
        kit::Show(instructionModeDoneMassege, true);
        MoveTo(14);
    }
}

// 3.5 is the outer seat's radius. The chain moves when OuterSeatChosen is reported, not here.
void InstructionDataScript::ChangeRadiusInstruction() {
    if (UIManager* ui = UIManager::instance.get()) ui->ChangeRadiusTo(3.5f);
}
void InstructionDataScript::IncreaseMass() {
    if (UIManager* ui = UIManager::instance.get()) ui->IncreaseMass();
}
void InstructionDataScript::DecreaseMass() {
    if (UIManager* ui = UIManager::instance.get()) ui->DecreaseMass();
}
void InstructionDataScript::IncreaseVelocity() {
    if (UIManager* ui = UIManager::instance.get()) ui->IncreaseVelocity();
}
void InstructionDataScript::DecreaseVelocity() {
    if (UIManager* ui = UIManager::instance.get()) ui->DecreaseVelocity();
}
void InstructionDataScript::ToggleFormula() {
    if (UIManager* ui = UIManager::instance.get()) ui->ToggleFormula();
}
void InstructionDataScript::SlowSpeed() {
    if (UIManager* ui = UIManager::instance.get()) ui->Rewind();
}
// The pause and play hints run the same toggle; the argument of Paused tells which way it went.
void InstructionDataScript::PauseGameInstruction() {
    if (UIManager* ui = UIManager::instance.get()) ui->PlayPause();
}
void InstructionDataScript::PlayGameInstruction() {
    if (UIManager* ui = UIManager::instance.get()) ui->PlayPause();
}

}  // namespace CentripetalForce
