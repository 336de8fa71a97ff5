/*
 * Drives the diver scene's guided mode as a chain of hints: LockLab shuts the controls, then each
 * step hides its own hint, shows the next and opens what that step needs. The camera steps share
 * isScrollingDone and the camera's isScrolling with MouseMovement, which can also end the orbit
 * step through FinishOrbitStep. Scene objects are looked up on each call, and a missing camera or
 * UI manager just skips its part.
 */
#include "experiments/physics/peke/InstructionDataScriptPEKE.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/peke/MouseMovement.h"
#include "experiments/physics/peke/UIManager.h"

namespace PEKE {

namespace {
// The flag says whether the control is usable, so false is what locks it.
void Lock(engine::Selectable* s, bool usable) { kit::FirstVisitGuide::Usable(s, usable); }
// The shared instance is used only when no camera object is assigned; an assigned object without a
// MouseMovement gives null, so callers test the result.
MouseMovement* Camera(const engine::Ref<engine::GameObject>& cam) {
    return cam ? cam->GetComponent<MouseMovement>() : MouseMovement::instance.get();
}
}  // namespace

void InstructionDataScriptPEKE::ReloadBench() {
    if (auto* ui = UIManager::instance.get())
        ui->ResetScene();
    else
        kit::FirstVisitGuide::ReloadBench();
}

void InstructionDataScriptPEKE::LockLab() {
    if (MouseMovement* cam = Camera(mainCam)) {
        Lock(cam->cameraZoomInOutSlider.get(), false);
        Lock(cam->cameraZoomInButton.get(), false);
        Lock(cam->cameraZoomOutButton.get(), false);
        cam->set_enabled(false);
    }
    if (UIManager* ui = UIManager::instance.get()) {
        // The casts give pointers to different control types one common element type, which the
        // braced list needs.
        for (engine::Selectable* s : {static_cast<engine::Selectable*>(ui->backButton.get()),
                                      static_cast<engine::Selectable*>(ui->formulaButton.get()),
                                      static_cast<engine::Selectable*>(ui->heightIncreaseButton.get()),
                                      static_cast<engine::Selectable*>(ui->heightDecreaseButton.get()),
                                      static_cast<engine::Selectable*>(ui->slowMotionButton.get()),
                                      static_cast<engine::Selectable*>(ui->playPauseButton.get()),
                                      static_cast<engine::Selectable*>(ui->resestButton.get()),
                                      static_cast<engine::Selectable*>(ui->diveButton.get()),
                                      static_cast<engine::Selectable*>(ui->heightSlider.get())})
            Lock(s, false);
        // Every mass button, the third too: a live one would move the hint chain out of order.
        for (auto& b : ui->massButtons) Lock(b.get(), false);
    }
}

void InstructionDataScriptPEKE::ObjectiveClick() {
    kit::Show(objectivePanel, false);
    kit::Show(cameraZoomInI, true);
    // Only the camera behaviour comes back here; the zoom slider and buttons shut by LockLab are
    // not reopened by this step.
    if (MouseMovement* cam = Camera(mainCam)) cam->set_enabled(true);
}

void InstructionDataScriptPEKE::CameraZoomInOut() {
    // While this is set, MouseMovement::OrbitReleased returns early, so the orbit hint waits for
    // CameraOrbit instead of vanishing at the next release.
    isScrollingDone = true;
    MouseMovement* cam = Camera(mainCam);
    if (cam) cam->isScrolling = false;
    kit::Show(cameraZoomInI, false);
    kit::Show(cameraOrbitI, true);
    if (cam) {
        cam->SetFieldOfView(50);
        if (cam->cameraZoomInOutSlider) cam->cameraZoomInOutSlider->set_value(50);
    }
}

void InstructionDataScriptPEKE::CameraOrbit() {
    isScrollingDone = false;
    FinishOrbitStep(70);
}

void InstructionDataScriptPEKE::FinishOrbitStep(float slider) {
    kit::Show(cameraOrbitI, false);
    MouseMovement* cam = Camera(mainCam);
    // Disabled before the one-second move to the front view, so that dragging does not compete
    // with the tweens.
    if (cam) cam->set_enabled(false);
    kit::Show(toggleFormulaI, true);
    if (auto* ui = UIManager::instance.get())
        if (ui->formulaButton) ui->formulaButton->interactable = true;
    if (mainCam && frontCamPos) {
        // The target is given in local coordinates, so it matches the marker's place only if both
        // hang under equivalent parents.
        engine::DOLocalMove(mainCam->transform(), frontCamPos->localPosition, 1);
        engine::DOLocalRotate(mainCam->transform(), frontCamPos->localEulerAngles(), 1);
    }
    if (cam) {
        cam->SetFieldOfView(60);
        if (cam->cameraZoomInOutSlider) cam->cameraZoomInOutSlider->set_value(slider);
    }
}

void InstructionDataScriptPEKE::PlayGame() {
    if (auto* ui = UIManager::instance.get()) {
        // PlayPause is entered as paused, the counterpart of Character::PauseDelay, which enters
        // it as playing.
        ui->isPaused = true;
        ui->PlayPause();
    }
}

}  // namespace PEKE
