#include "experiments/physics/peke/InstructionDataScriptPEKE.h"

#include "engine/render/PostProcessVolume.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/peke/MouseMovement.h"
#include "experiments/physics/peke/UIManager.h"

namespace PEKE {

namespace {
void Lock(engine::Selectable* s, bool usable) {
    if (s) s->interactable = usable;
}
MouseMovement* Camera(const engine::Ref<engine::GameObject>& cam) {
    return cam ? cam->GetComponent<MouseMovement>() : MouseMovement::instance.get();
}
}  // namespace

void InstructionDataScriptPEKE::Start() {
    if (engine::Prefs::GetString(kKey) != "1") return;
    LateInstructions();
    // Consumed here, so a reset or the exit button starts the scene normally.
    engine::Prefs::SetString(kKey, "0");
}

void InstructionDataScriptPEKE::InstructionClick() {
    engine::Prefs::SetString(kKey, "1");
    if (auto* ui = UIManager::instance.get())
        ui->ResetScene();
    else
        engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void InstructionDataScriptPEKE::ExitInstructionMode() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void InstructionDataScriptPEKE::LateInstructions() {
    isInstructionClick = true;
    kit::Show(instrcutionImage, true);
    if (exitInstructionMode) exitInstructionMode->gameObject()->SetActive(true);
    if (instructionButton) instructionButton->gameObject()->SetActive(false);
    if (objectiveTransform) engine::DOAnchorPos(objectiveTransform.get(), {0, -1000}, 1);
    if (postProcessing && instructionMode) postProcessing->set_profile(instructionMode);
    if (MouseMovement* cam = Camera(mainCam)) {
        Lock(cam->cameraZoomInOutSlider.get(), false);
        Lock(cam->cameraZoomInButton.get(), false);
        Lock(cam->cameraZoomOutButton.get(), false);
        cam->set_enabled(false);
    }
    if (UIManager* ui = UIManager::instance.get()) {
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
    if (MouseMovement* cam = Camera(mainCam)) cam->set_enabled(true);
}

void InstructionDataScriptPEKE::CameraZoomInOut() {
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
    if (cam) cam->set_enabled(false);
    kit::Show(toggleFormulaI, true);
    if (auto* ui = UIManager::instance.get())
        if (ui->formulaButton) ui->formulaButton->interactable = true;
    if (mainCam && frontCamPos) {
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
        ui->isPaused = true;
        ui->PlayPause();
    }
}

}  // namespace PEKE
