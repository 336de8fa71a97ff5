#pragma once
// The refraction bench's guided mode: from its button, a tour through the whole experiment, one
// hint at a time, every control locked but the one the hint points at. Most hints carry a button
// that does the action for the student. Leaving the mode reloads the scene.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/bending_of_light/LabFrame.h"

namespace engine {
class Collider;
class PostProcessProfile;
class RectTransform;
}  // namespace engine

namespace BendingOfLight {

class InstructionDataScriptBendingOfLight
    : public Lab::Thin<InstructionDataScriptBendingOfLight, engine::Behaviour, "InstructionDataScriptBendingOfLight"> {
  public:
    engine::Ref<engine::GameObject> objectivePanel;
    engine::Ref<engine::RectTransform> objectiveTransform;
    engine::Ref<engine::GameObject> cameraLeftClickI, cameraTopClickI, cameraZoomInOutI, showLabelsI, hideLabelsI,
        setTargetPositionI, dragLaserObjectI, observeIncidentAndRefractedAngleI, observeIncidentAndReflectedAngleI,
        clickWaterI, clickDensarToRareI, criticalAngleClickI, exitCriticalClickI, laserInRarerI, meassureModeI,
        protractorI, protractorNumberI, prortactorRotateI, protractorMoveI, measureAngleValuesI, camPanningI,
        scaleToggleI, scaleMoveI, scaleRotClickI, scaleRotateI, measureLaterShiftI, enterAngleValuesI,
        enterLateralShiftI, checkValuesI, closeInputEnterI, instructionDonePanelI;
    engine::Ref<engine::GameObject> instructionModeImage, instructionButton, exitInstructionModeI;
    bool isInstructionClick = false, isObjectiveClick = false, isLastInstruction = false, isObserveAngleI = false,
         isCamPanInst = false;
    engine::Ref<engine::GameObject> postProcessing;
    std::shared_ptr<engine::PostProcessProfile> instructionMode;
    engine::Ref<engine::Collider> laserCol;
    engine::Ref<engine::GameObject> laserObjectPos_rareM, laserObjectPos_densarM;
    engine::Vector2 objectiveShownAt{0, -1350};

    static bool On();

    void InstructionButtonClick();
    void ObjectiveNextClick();
    void ExitInstructionMode();
    void ClickLeftInstruction();
    void ClickTopInstruction();
    void CameraZoomInOut();
    void ShowLabelInstruction();
    void HideLabelInstruction();
    void SetTargetInstruction();
    void DragLaserInstruction();
    void ObserveIncidentAndRefractedAngle();
    void ObserveIncidentAndReflectedAngle();
    void ClickWaterInstruction();
    void LaserDensarInstruction();
    void MeasureAngleValues();
    void EnterAngleValueClick();
    void MeasureLateralShift();
    void EnterLateralShift();
    void CameraPanning();
    void ProtractorMove();
    void ScaleMove();
    void ScaleRotate();

    // What the bench tells the tour.
    // The emergent ray of rarer to denser reached an obstacle while the laser was being turned.
    void EmergentRayOnTarget();
    // The totally reflected ray reached an obstacle while the laser was being turned.
    void ReflectedRayOnTarget();
    // Water was chosen.
    void WaterChosen();
    // The protractor's printing and turn buttons, each open or locked.
    void ProtractorButtons(bool number, bool turn);

  private:
    engine::GameObject* PanPose() const;
};

// The hints shown and hidden, the buttons locked and unlocked, as the tour's steps do.
void ShowHint(const engine::Ref<engine::GameObject>& hint, bool on);

}  // namespace BendingOfLight
