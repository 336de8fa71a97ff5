#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/motor/MotorProfile.h"
#include "experiments/kit/motor/MotorRules.h"

namespace engine {
class PostProcessProfile;
class RectTransform;
}  // namespace engine

namespace kit {

// The guided tour and the first-visit key (InstructionDataScript).
class MotorTour : public engine::Behaviour {
  public:
    MotorProfile settings;
    engine::Ref<engine::GameObject> componentPanel, instructionBackground, instructionModePanel,
        instructionButton;
    engine::Ref<engine::GameObject> exitInstructionModeButton, objectiveCard, instructionDoneMessage;
    engine::Ref<engine::RectTransform> useCaseObjective;
    engine::Ref<engine::GameObject> cameraViewLeftI, cameraViewFrontI, cameraZoomInI, cameraOrbitI, hideFluxI,
        showFluxI, batteryDragI, batteryRotateI, magnetRotateI, buttonCotainerPanelI, horsheoMagnetI,
        batteryClickI, magnetClickI, coilClickI, magnetsDragI, horshoeMagnetDragI;
    engine::Ref<engine::GameObject> coilSpeedIndicator, mainCam;
    engine::Ref<engine::GameObject> frontViewButton, leftViewButton, rightViewButton, topViewButton;
    engine::Ref<engine::GameObject> zoomInButton, zoomOutButton;
    bool isInstructionClick = false, isNextClickBatteryRot = false, isScrollFuntionClick = false;
    bool isFluxIDone = false, isScroll = false;
    // The look of the bench outside and inside the tour: the volume on postProcessVol takes the
    // tour's profile when the tour starts.
    std::shared_ptr<engine::PostProcessProfile> normalProfile, instructionModeProfile;
    engine::Ref<engine::GameObject> postProcessVol;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void InstructionButtonClick();
    void FluxDelay();
    // From the hints.
    void InstructionAfterObjective();
    void InstructionLeftClick();
    void InstructionFrontClick();
    void MouseScrollInstruction();
    void MouseOrbit();
    void DragBattery();
    void BatteryRotate();
    void MagnetRotate();
    void ClickAdditionslControls();
    void ChangeBatteryVoltage();
    void IncreaseMagnetSize();
    void IncreaseCoilSize();
    void DragMagnet();
    void ChangeBarToHorshoeMagnet();
    void DragHorshoeMagnet();
    void ExitInstructionMode();
    void ResetingPlayerPref();
    // The view buttons report here (bound beside the camera's own view call).
    void LeftViewChosen();
    void FrontViewChosen();
    void ZoomedIn();

    // The step a control's handler completes: only while it is the step shown, so a control used
    // twice, or out of order, cannot move the tour on.
    bool Complete(MotorStep step);
    MotorStep current() const;
    bool InStep(MotorStep step) const { return isInstructionClick && current() == step; }

    // Camera views and the orbit camera, through the camera on mainCam.
    void View(const char* method);
    void SetOrbit(bool on);
    void SetFieldOfView(float fov);

  private:
    std::vector<MotorStep> steps_;
    size_t at_ = 0;
    void Enter(MotorStep step);
    void Leave(MotorStep step);
    engine::GameObject* HintOf(MotorStep step) const;
};

}  // namespace kit
