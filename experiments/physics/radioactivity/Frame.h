#pragma once
// The bench's frame: the screen manager (labels, travel paths, the chain chart's size, reset), the
// guided tour with its chain of hints, and the four fixed views of the camera.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/tour/FirstVisitGuide.h"
#include "experiments/physics/radioactivity/LabFrame.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Radioactivity {

class UIManagerRadioactivity : public Lab::Thin<UIManagerRadioactivity, engine::Behaviour, "UIManagerRadioactivity"> {
  public:
    engine::Ref<engine::GameObject> labelsContainer, powerSupplyLabel, buttonContainer;
    engine::Ref<engine::GameObject> showLabelButton, hideLabelButton;
    engine::Ref<engine::Button> resetButton, backButton, showTravelPath;
    engine::Color buttonColor{0.13f, 0.19f, 0.3f, 0.95f}, buttonClickColor{0.85f, 0.45f, 0.1f, 1};
    bool isRaysEnable = false, isGAraphLArge = false, isLabelShown = false;
    engine::Vector3 multiStageGraph_OriginalScale{1, 1, 1}, multiStagegraph_ChangedScale{1.6f, 1.6f, 1.6f};

    void Awake() override;
    void RaysToggle();
    void ShowLabels();
    void HideLabels();
    void GraphEnlarge();
    void ResetScene();
    // The travel-path toggle's caption and state after the paths were hidden by a new choice.
    void PathsHidden();

    static UIManagerRadioactivity* Get() { return instance.get(); }

  private:
    void Caption(bool paths);
};

kit::FirstVisitProfile TourProfile();

class InstructionDataScriptRadioactivity
    : public Lab::Thin<InstructionDataScriptRadioactivity, kit::FirstVisitGuide, "InstructionDataScriptRadioactivity"> {
  public:
    InstructionDataScriptRadioactivity() { settings = TourProfile(); }
    engine::Ref<engine::GameObject> cameraLeftClickI, cameraFrontClickI, cameraZoomInOutI, cameraOrbitI, showLabels,
        hideLabels, selectcarbonI, showAlphGammaAndBetaPathI, hideAlphaBetaGammaPathI, typeAtomicMassXAndAtomicWightYI,
        resetEnterValueI, clickNitrogenInPeriodicTableI, clickLeadInPeriodicTableI, startDecayI, clickMagneticFieldI,
        multiStageDecayClickI, clickGraphI, instructionDoneMI, clickOkI, unClickGraph;
    bool isObjectiveClick = false, isScrollingFunction = false;

    static InstructionDataScriptRadioactivity* On() {
        return instance && instance->isInstructionClick ? instance.get() : nullptr;
    }

    // The hints' own buttons and the objective's next.
    void ObjectiveNextClick();
    void CameraZoomInOutInstruction();
    void CameraOrbitInstruction();
    void InstructionClick() { EnterClick(); }
    void ExitInstruction() { ExitClick(); }

    // The chain's steps as the bench reports them; each acts only at its place.
    void LeftViewShown();
    void FrontViewShown();
    void Zoomed();
    void OrbitDone();
    void LabelsShown();
    void LabelsHidden();
    void CarbonChosen();
    void PathsOn();
    void PathsOff();
    void Answered(bool right, bool chain);
    void AnswerReset();
    void NitrogenPicked();
    void CarbonDecayed();
    void MagneticChosen();
    void ChainChosen();
    void ChartEnlarged();
    void LeadPicked();
    void ChainEnded();

  protected:
    void LockLab() override;
    void ReloadBench() override;
};

// The four fixed views: the main camera glides to the pose objects over camMoveSpeed seconds and the
// caption names the view; the label buttons are offered only in the front view.
class CameraSwitchRadioactivity
    : public Lab::Thin<CameraSwitchRadioactivity, engine::Behaviour, "CameraSwitchRadioactivity"> {
  public:
    engine::Ref<engine::GameObject> frontCamGO, leftCamGO, rightCamGO, topCamGO, mainCam;
    engine::Ref<engine::Button> frontButton, leftButton, rightButton, topButton;
    engine::Ref<engine::Text> camViewText;
    float camMoveSpeed = 5;

    void FrontCameraView();
    void LeftCameraView();
    void RightCameraView();
    void TopCameraView();
    static CameraSwitchRadioactivity* Get() { return instance.get(); }

  private:
    void Glide(engine::GameObject* pose, const char* caption, bool labelButtons);
};

}  // namespace Radioactivity
